#pragma once

#include "platform/base/Valor.h"
#include "sagres_export/EntradaExportacao.h"
#include "sagres_export/NomesArquivos.h"
#include "sagres_export/TextoSql.h"

#include <QDate>
#include <QString>

#include <vector>

class IVisaoExportacao;
class ListaStatus;
class LogErros;

namespace db {
class Conexao;
}

/// Lançada pelo quadro quando o usuário cancelou: encerra a execução depois do arquivo em curso.
struct Cancelamento
{
};

/// O que um gerador deixa para um gerador seguinte da execução. Cada membro diz quem o escreve e quem o
/// lê; a execução esvazia todos antes do primeiro gerador. Um gerador que roda sem o seu antecessor
/// (uma execução com outra lista de geradores) lê o membro vazio.
struct PassagemEntreGeradores
{
    /// Escrito pelo arquivo 5 (Dotacao), lido pelo 6 (ElencoContaContabil): a cláusula de data do mês.
    QString clausulaDataDotacao;
    /// Escrito pelo arquivo 16 (Estorno), lido pelo 17 (Liquidacao): a entidade da condição sobre B (DESDIS).
    EntidadeExportada entidadeEstorno;
    /// Escrito pelo arquivo 18 (Pagamentos), lido pelo 19 (EstornoPagamento): a entidade da condição sobre
    /// C (DESDIS).
    EntidadeExportada entidadePagamentos;
    /// Escrito pelo arquivo 27 (PagamentosRestos), lido pelo 28 (EstornoPagamentoRestos): a entidade da
    /// condição sobre C (DESDIS).
    EntidadeExportada entidadePagamentosRestos;
    /// Escrito pelo arquivo 33 (DiarioFinanceiro), lido pelo 34 (LancamentoContabil): um lote da numeração
    /// dos lançamentos não foi gravado, e as suas linhas faltam nos dois arquivos.
    bool lancamentosSemNumero = false;
};

/// A entidade da exportação: nenhuma quando ela é consolidada; senão o código digitado, que precisa ser um
/// número inteiro (lança std::invalid_argument do contrário). A condição vai ao comando ligada a um "?"
/// (ComandoEntidade): nenhum texto digitado entra na consulta.
EntidadeExportada EntidadeDaExportacao(const EntradaExportacao& entrada);

/// O contexto de uma execução da exportação. Os geradores o recebem só para leitura (pelo quadro); o
/// único estado que escrevem é a passagem entre geradores. O driver e o quadro comum mexem no resto.
class ContextoExecucao
{
public:
    ContextoExecucao(db::Conexao& conexao, ListaStatus& status, LogErros& log, IVisaoExportacao& visao);

    /// O que a janela entregou (a pasta de saída já com o separador final).
    const EntradaExportacao& entrada() const { return m_entrada; }
    /// O exercício, em quatro caracteres.
    const QString& ano() const { return m_ano; }
    /// O primeiro e o último dia do mês de referência.
    const QDate& inicio() const { return m_inicio; }
    const QDate& fim() const { return m_fim; }
    bool janeiro() const { return m_inicio.month() == 1; }
    const NomesArquivos& nomes() const { return m_nomes; }
    const PassagemEntreGeradores& passagem() const { return m_passagem; }

    /// EntidadeDaExportacao da entrada desta execução, para os comandos com condição de entidade.
    EntidadeExportada entidade() const { return EntidadeDaExportacao(m_entrada); }
    /// A cláusula de data do mês: em janeiro `clausulaJaneiro`, sem valores (todos os registros); nos
    /// outros meses `clausulaMes`, cujos dois "?" recebem o primeiro e o último dia do mês.
    ConsultaSql clausulaData(const QString& clausulaJaneiro, const QString& clausulaMes) const;

    /// O número de empenho na forma do tribunal para o tipo da entidade (FORMATA_NEMPG com TipoNEMPG).
    QString nempg(const QString& NEMPG) const;

    /// A conexão da base do ano, para as consultas de apoio dos geradores.
    db::Conexao& conexao() const { return *m_conexao; }

    /// ARQUIVOEXPORTAR: algum gerador achou linhas.
    bool arquivoExportar() const { return m_arquivoExportar; }
    /// Parar: o usuário pediu para cancelar.
    bool parar() const { return m_parar; }

private:
    friend class ExportacaoSagres;
    friend class QuadroGerador;

    /// GTodos + 1 e a verificação do cancelamento depois de um arquivo.
    void arquivoConcluido();
    void verificaCancelamento() const;

    db::Conexao* m_conexao;
    ListaStatus& m_status;
    LogErros& m_log;
    IVisaoExportacao& m_visao;

    EntradaExportacao m_entrada;
    QString m_ano;
    QDate m_inicio, m_fim;
    NomesArquivos m_nomes;
    PassagemEntreGeradores m_passagem;
    bool m_arquivoExportar = false;
    bool m_parar = false;
    int m_concluidos = 0;
};
