#pragma once

#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/ConsultaSql.h"

#include <QString>

#include <optional>
#include <vector>

class Tdm;

/// Lógica do cadastro de ordenadores de despesa (`TFrmAgPoliticoOrdenador`): o buffer de edição
/// `dm.cdsORDENADOR` (uma linha de `VORER_ORDENADOR` por CPF e unidade), a lista `cdsLista`, a gravação
/// numa transação própria, a procura da unidade digitada e a cópia do ordenador para todas as
/// unidades orçamentárias do exercício. As caixas de mensagem saem pelo ponto único de mensagens.
class CadastroOrdenador
{
public:
    explicit CadastroOrdenador(Tdm& modulo);

    /// A lista da janela: todos os ordenadores, com o nome da unidade, na ordem da base.
    db::ConsultaSql cdsLista;
    /// O buffer de edição (`dm.cdsORDENADOR`).
    db::ConsultaSql& buffer();

    /// Como o buffer grava: `VORER_ORDENADOR` pela chave (`CODIGO`, `UNIDADE`), sem a `DESCRICAO`.
    static db::GravacaoTabela gravacao();
    /// Fecha o buffer e o abre com a linha do CPF e da unidade (vazios: buffer vazio).
    void abreBuffer(const QString& cpf, const QString& unidade);

    void abreLista();
    /// Duplo clique na lista: o buffer passa a mostrar a linha atual da lista (nada com a lista vazia).
    void carregaDaLista();
    /// "&Inserir": buffer vazio com uma linha nova.
    void insere();
    /// "&Alterar": põe a linha do buffer em edição; falso quando o buffer não tem linha.
    bool altera();
    /// "&Excluir": exclui a linha do buffer e grava; falso quando não havia linha.
    bool exclui();
    /// "&Excluir Todos": pergunta e apaga a tabela inteira (o buffer não é relido). Um ordenador travado
    /// ou alterado por outro usuário recusa a exclusão inteira, com a mensagem de registro alterado.
    void excluiTodos();
    /// "&Ok": posta, aplica as alterações numa transação própria e confirma as aceitas; relê a lista. Uma exclusão
    /// recusada volta ao buffer; inclusão ou alteração recusada fica pendente. Cada recusa e cada erro
    /// aparecem pelo tradutor de erros. Verdadeiro quando tudo foi gravado.
    bool salva();
    /// "&Cancelar": desfaz a edição e as alterações pendentes.
    void cancela();

    /// Saída do campo da unidade: procura a unidade (fora do poder 99) pelo código digitado.
    void saiUnidade(const QString& texto);
    /// Resultado da pesquisa de unidades: a unidade escolhida, ou nada (unidade e nome nulos). Sem
    /// efeito quando o buffer não está em edição.
    void escolheUnidade(const std::optional<std::pair<QString, QString>>& unidade);

    /// A cópia do ordenador para todas as unidades: verdadeiro quando chegou às gravações (a janela
    /// volta então ao modo de consulta).
    bool copiaParaTodas(const QString& cpf, const QString& nome, const QString& data);

private:
    /// Grava o buffer pela regra; um erro vai ao tradutor e deixa tudo pendente (vazio).
    std::optional<std::vector<db::Recusa>> grava(db::SeRecusar regra);

    Tdm& m_modulo;
};

namespace msgordenador {
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kVorer = QStringLiteral("VOR-ER");
inline const QString kExcluirTodos = QStringLiteral("Deseja Realmente Excluir Toda a Lista de Ordenadores?");
inline const QString kSucesso = QStringLiteral("Operação Realizada com Sucesso!");
inline const QString kUnidadeNaoEncontrada = QStringLiteral("Unidade Orçamentária não Encontrada!");
inline const QString kSemCpf = QStringLiteral("Preencha o CPF do Ordenador Antes de Continuar!, Operação Cancelada.");
inline const QString kSemNome =
    QStringLiteral("Preencha o Nome do Ordenador Antes de Continuar!, Operação Cancelada.");
inline const QString kDataInvalida = QStringLiteral("Data de Envio Inválida!, Operação Cancelada.");
inline const QString kCopiar = QStringLiteral(
    "Deseja Cadastrar o Mesmo Ordenador de Despesa para Todas a Unidades Orçamentárias?");
inline const QString kSemUnidades =
    QStringLiteral("Nenhuma Unidade Orçamentária Encontrada, Operação Cancelada!");
inline const QString kCopiados = QStringLiteral("Ordenadores de Despesa Cadastrados Com Sucesso!");
} // namespace msgordenador
