#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/ConsultaSql.h"

#include <QString>

#include <optional>

/// Cor de pintura de uma célula (vermelho, verde, azul).
struct CorRgb
{
    int r = 0, g = 0, b = 0;
    friend bool operator==(const CorRgb&, const CorRgb&) = default;
};

/// As quatro abas da janela de relacionamento das tabelas (`TFM9`).
enum class AbaRelacionamento { Orcamentaria, Deducao, ReceitaExtra, DespesaExtra };

/// O que a janela de relacionamento mostra ou pergunta por conta da lógica.
class IVisaoRelacionamento
{
public:
    /// Pedido ao seletor de listas do tribunal (`TFLista`).
    struct PedidoLista
    {
        QString lista, titulo, status, codigo;
        bool codigoFixo = false;
    };
    /// Resposta do seletor: ok quando voltou com 1; codigo quando a lista filtrada não estava vazia.
    struct RespostaLista
    {
        bool ok = false;
        std::optional<QString> codigo;
    };

    virtual ~IVisaoRelacionamento() = default;
    virtual void defineTitulo(const QString& titulo) = 0;
    virtual void mostraCorrigido() = 0;
    /// As linhas do dataset da aba mudaram (reabertura, marcação, escolha de código).
    virtual void atualizaGrade() = 0;
    virtual RespostaLista escolheNaLista(const PedidoLista& pedido) = 0;
};

/// Lógica da janela de relacionamento das tabelas: mapeia as fichas de receita (`RECDIS`), de despesa
/// extraorçamentária (`DESDIS`) e as deduções (`RECORC_DEDUCOES`) aos códigos do tribunal em `COD_TCE`,
/// com o sinal de exportação `EXP_TCE`. Cada instância atende a uma aba.
class RelacionamentoTabelas
{
public:
    RelacionamentoTabelas(db::Conexao& conexao, AbaRelacionamento aba, IVisaoRelacionamento& visao);

    AbaRelacionamento aba() const { return m_aba; }

    db::ConsultaSql QRRECDIS;
    db::ConsultaSql QRDESDIS;
    db::ConsultaSql QRDEDUS;
    Dataset cdsXML_RECDIS;
    Dataset cdsXML_RECDIS_EXT;
    Dataset cdsXML_DESDIS;

    /// Dataset e cópia da lista do tribunal da aba.
    db::ConsultaSql& dados();
    const db::ConsultaSql& dados() const { return const_cast<RelacionamentoTabelas*>(this)->dados(); }
    Dataset& listaDaAba();
    const Dataset& listaDaAba() const { return const_cast<RelacionamentoTabelas*>(this)->listaDaAba(); }

    /// Passo de abertura da aba (depois de preenchido o combo de entidades).
    void mostra();
    /// "Filtrar": recarrega a aba para a entidade (0 = consolidado; vazio = nada escolhido).
    void filtra(std::optional<int> entidade);
    /// F2: escolhe no seletor o código do tribunal do registro atual.
    void escolheCodigo();
    /// "Marcar Todos" / "Desmarcar Todos": `EXP_TCE` em todos os registros, sem gravar.
    void marcaTodos(bool marca);
    /// Os itens do menu da grade: marca ou desmarca, vai ao primeiro e grava.
    void marcaTodosEGrava(bool marca);
    /// "Classificação Automática" (aba orçamentária): preenche os códigos vazios pela lista 11.
    void classifica();
    /// "&Salvar": grava as alterações da aba; verdadeiro quando nada foi recusado.
    bool salva();

    /// Texto do painel de situação para o registro atual; vazio: o painel fica como está.
    std::optional<QString> textoStatus() const;
    /// Fundo da célula (só a do código, quando vazio ou fora da lista).
    std::optional<CorRgb> corCelula(int linha, const QString& campo) const;
    /// Cor da célula selecionada.
    CorRgb corSelecao() const;

    /// Registros sem código (abas extraorçamentárias), com a condição de entidade.
    int contaSemCodigo(int entidade) const;

    /// Verdadeiro quando o código (só os algarismos) está na cópia da lista.
    bool codigoValido(const QString& codigo) const;

private:
    void abreDados(int entidade);
    /// A gravação da abertura e do filtro: grava, relê a aba da entidade e então avisa o sucesso.
    void gravaERele(int entidade);
    void avisaSalvo();
    void carregaLista(Dataset& destino, const QString& arquivo);
    bool codigoRuim(int linha) const;
    QString arquivoDaAba() const;

    db::Conexao& m_conexao;
    AbaRelacionamento m_aba;
    IVisaoRelacionamento& m_visao;
    db::GravacaoTabela m_gravacao;
    bool m_listaExiste = false;
};

namespace msgrelacionamento {
inline const QString kSalvo = QStringLiteral("Informações Salvas Com Sucesso!");
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kTituloEntidade = QStringLiteral("ATENÇÃO");
inline const QString kSelecioneEntidade = QStringLiteral("Selecione uma Entidade ...");
inline const QString kCorrigido =
    QStringLiteral("Algumas Receitas foram Corrigidas Automáticamente, Clique em \"Salvar\"");
} // namespace msgrelacionamento
