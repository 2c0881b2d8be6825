#pragma once

#include "platform/base/Decimal.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QString>

// 34. LancamentoContabil: o líquido (crédito menos débito, nulo vale zero) por lançamento e conta; as
// contas do caixa (111110100...) saem como 111119900; a soma que se anula no centavo fica de fora.
// Entidade em A.UG. Parâmetros: primeiro dia, dia seguinte ao último.
// DATAE é data e hora: o período vai do primeiro dia (>=) até antes do dia seguinte ao último (<).
namespace sql {

inline constexpr ComandoEntidade kLancamentoContabilDezembro{
    "SELECT A.SEQ_SAGRES, "
    "CASE WHEN A.BALCO LIKE '111110100%' THEN '111119900' ELSE A.BALCO END AS BALCO, "
    "SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS VALOR "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.SEQ_SAGRES IS NULL)",
    "A", " GROUP BY 1, 2 HAVING CAST(SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS NUMERIC(14,2)) <> 0",
    "UG"};
inline constexpr ComandoEntidade kLancamentoContabilMes{
    "SELECT A.SEQ_SAGRES, "
    "CASE WHEN A.BALCO LIKE '111110100%' THEN '111119900' ELSE A.BALCO END AS BALCO, "
    "SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS VALOR "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.SEQ_SAGRES IS NULL) AND (A.IE < 32)",
    "A", " GROUP BY 1, 2 HAVING CAST(SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS NUMERIC(14,2)) <> 0",
    "UG"};

} // namespace sql

/// Arquivo 34: "2" (crédito) para líquido positivo, "1" (débito) para negativo, vazio para zero
/// (nenhum registro).
QString NaturezaLancamento(const Decimal& valor);

/// Arquivo 34 (LancamentoContabil.txt): o líquido de cada lançamento numerado do mês por conta, com a
/// natureza. Fica com "Dados incorretos" quando a numeração do arquivo 33 deixou lançamentos sem número.
class LancamentoContabil : public GeradorArquivo
{
public:
    LancamentoContabil();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;
};
