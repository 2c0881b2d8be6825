#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/NumeracaoDiario.h"
#include "sagres_export/TextoSql.h"

#include <QHash>
#include <QString>

#include <vector>

// Nos comandos do diário, DATAE é data e hora: o período vai do primeiro dia (>=) até antes do dia
// seguinte ao último (<), para que uma linha do último dia com hora entre no mês. Tipo do lançamento pelo
// IE: "1" abaixo de 4, "2" de 4 a 31, "3" de 32 em diante, "0" sem IE.
namespace sql {

/// Históricos por número, de todas as entidades, contas e tipos. Entre históricos diferentes de um
/// número vale o primeiro desta ordem (os nulos por último), para o arquivo sair igual a cada geração.
/// Parâmetros: primeiro dia, dia seguinte ao último.
inline constexpr char kHistoricos[] = "SELECT DISTINCT D.SEQ_SAGRES, D.DISCRI "
                                      "FROM CONDIA_TCE D "
                                      "WHERE (NOT D.SEQ_SAGRES IS NULL) AND (D.DATAE >= ?) AND (D.DATAE < ?) "
                                      "ORDER BY D.SEQ_SAGRES, D.DISCRI NULLS LAST";

/// Um registro por lançamento numerado do mês; entidade em A.UG. Em dezembro entram os de tipo "3".
/// Parâmetros: primeiro dia, dia seguinte ao último.
inline constexpr ComandoEntidade kDiarioFinanceiroDezembro{
    "SELECT DISTINCT A.SEQ_SAGRES, A.DATAE, "
    "CAST(CASE WHEN A.IE IS NULL THEN '0' WHEN A.IE < 4 THEN '1' WHEN A.IE < 32 THEN '2' ELSE '3' END "
    "AS CHAR(1)) AS TIPO "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.BALCO IS NULL) AND (NOT A.SEQ_SAGRES IS NULL)",
    "A", "", "UG"};
/// Nos outros meses, sem os lançamentos de IE 32 em diante.
inline constexpr ComandoEntidade kDiarioFinanceiroMes{
    "SELECT DISTINCT A.SEQ_SAGRES, A.DATAE, "
    "CAST(CASE WHEN A.IE IS NULL THEN '0' WHEN A.IE < 4 THEN '1' WHEN A.IE < 32 THEN '2' ELSE '3' END "
    "AS CHAR(1)) AS TIPO "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.BALCO IS NULL) AND (NOT A.SEQ_SAGRES IS NULL) "
    "AND (A.IE < 32)",
    "A", "", "UG"};

} // namespace sql

/// Arquivo 33 (DiarioFinanceiro.txt): numera os lançamentos do mês ainda sem número (todas as
/// entidades, numa conexão própria à mesma base) e escreve um registro por lançamento numerado, com o
/// histórico. Um lote da numeração que não foi gravado vira achado, e o arquivo 34 fica sabendo pela
/// passagem.
class DiarioFinanceiro : public GeradorArquivo
{
public:
    explicit DiarioFinanceiro(int linhasPorLote = NumeracaoDiario::kLinhasPorLote);

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    int m_linhasPorLote;
    std::vector<NumeracaoDiario::LoteRecusado> m_recusados; // da numeração desta execução
    QHash<qint64, QString> m_historicos;                    // número -> o histórico que vale para ele
};
