/*
 * Builds the SQL shared by the commitment annexes. colunas appends the value columns, filtros adds
 * the vínculo and entity conditions, and comandoRestos joins them around the CALCULA_APAGAR
 * balance source. Every '?' is positional, so each fragment is appended with liga together with
 * its own value, in the order the placeholders appear. Reordering the calls would bind the month,
 * the end date and the filter values to the wrong places.
 */
#include "annexes/ValoresEmpenho.h"

namespace valores_empenho {

namespace {

const QString kFromRestos = QStringLiteral(
    "FROM CALCULA_APAGAR(?) R "
    "INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
    "INNER JOIN TABUNIDADE D ON D.PODER = B.PODER AND D.ORGAO = B.ORGAO AND D.UNIDADE = B.UNIDADE "
    "INNER JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV ");
// Annulments are the negative VADEM of child rows (PKEMPA pointing at this commitment), negated so
// ANULADO comes out positive: child rows of -100 and -50 give 150.
const QString kAnulado = QStringLiteral(
    "COALESCE((SELECT -SUM(X.VADEM) FROM DESPES X "
    "WHERE X.PKEMPA = A.PKEMP AND X.VADEM < 0 AND EXTRACT(MONTH FROM X.DATAE) <= ?), 0)");
const QString kLiquidadoProprio = QStringLiteral(
    "COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L INNER JOIN DESPES Y ON Y.PKEMP = L.PKEMP "
    "WHERE Y.PKEMP = A.PKEMP AND EXTRACT(MONTH FROM L.DATAE) <= ?), 0)");
const QString kLiquidadoFilhos = QStringLiteral(
    "COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L INNER JOIN DESPES Y ON Y.PKEMP = L.PKEMP "
    "WHERE Y.PKEMPA = A.PKEMP AND EXTRACT(MONTH FROM L.DATAE) <= ?), 0)");
const QString kPagoProprio = QStringLiteral(
    "COALESCE((SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P INNER JOIN DESPES Y ON Y.PKEMP = P.PKEMP "
    "WHERE Y.PKEMP = A.PKEMP AND EXTRACT(MONTH FROM P.DTLAN) <= ?), 0)");
const QString kPagoFilhos = QStringLiteral(
    "COALESCE((SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P INNER JOIN DESPES Y ON Y.PKEMP = P.PKEMP "
    "WHERE Y.PKEMPA = A.PKEMP AND EXTRACT(MONTH FROM P.DTLAN) <= ?), 0)");
// Reinforcements are child rows flagged REFORCO = 'S'; their amounts add to the commitment's own
// VADEM in APAGAR.
const QString kReforcos = QStringLiteral(
    "COALESCE((SELECT SUM(Z.VADEM) FROM DESPES Z "
    "WHERE Z.PKEMPA = A.PKEMP AND Z.REFORCO = 'S' AND EXTRACT(MONTH FROM Z.DATAE) <= ?), 0)");

} // namespace

void colunas(ComandoAnexo& cmd, const QString& empenhado, int mes)
{
    // Every subquery receives this same month, so all movements count up to and including it.
    const Valor m(mes);
    cmd << QStringLiteral(", COALESCE(") + empenhado + QStringLiteral(", 0) AS EMPENHADO ");
    cmd.liga(QStringLiteral(", ") + kAnulado, m) << QStringLiteral(" AS ANULADO ");
    cmd.liga(QStringLiteral(", CAST(") + kLiquidadoProprio, m)
        .liga(QStringLiteral(" + ") + kLiquidadoFilhos, m) << QStringLiteral(" AS NUMERIC(18,2)) AS LIQUIDADO ");
    cmd.liga(QStringLiteral(", CAST(") + kPagoProprio, m)
        .liga(QStringLiteral(" + ") + kPagoFilhos, m) << QStringLiteral(" AS NUMERIC(18,2)) AS PAGO ");
    // APAGAR = VADEM + reinforcements − annulled − paid (own and children): 1000 + 200 − 100 − 600
    // − 0 gives 500. Liquidated amounts do not enter it.
    cmd.liga(QStringLiteral(", CAST(COALESCE(A.VADEM, 0) + ") + kReforcos, m)
        .liga(QStringLiteral(" - ") + kAnulado, m)
        .liga(QStringLiteral(" - ") + kPagoProprio, m)
        .liga(QStringLiteral(" - ") + kPagoFilhos, m) << QStringLiteral(" AS NUMERIC(18,2)) AS APAGAR ");
}

ComandoAnexo comandoRestos(const QString& select, const QString& where, const QString& ordem,
                           const SelecaoAnexos& selecao)
{
    ComandoAnexo cmd;
    cmd << select;
    colunas(cmd, QStringLiteral("R.VADEM"), selecao.mes());
    // CALCULA_APAGAR takes the final date of the selection; the where fragment that follows
    // receives the month.
    cmd.liga(kFromRestos, selecao.DtFim());
    cmd.liga(where, selecao.mes());
    filtros(cmd, selecao);
    cmd << ordem;
    return cmd;
}

void filtros(ComandoAnexo& cmd, const SelecaoAnexos& selecao)
{
    // Blank or all-space fields add no condition; otherwise the trimmed text is a prefix, so "1"
    // matches groups "1", "100" and "123".
    const QString grupo = selecao.VGRUPO.trimmed();
    const QString codigo = selecao.VCODIGO.trimmed();
    if (!grupo.isEmpty())
        cmd.liga(QStringLiteral(" AND (A.VINGRUPO STARTING WITH ?) "), grupo);
    if (!codigo.isEmpty())
        cmd.liga(QStringLiteral(" AND (A.VINCODIGO STARTING WITH ?) "), codigo);
    // A consolidated selection spans every entity; otherwise rows are restricted to the entity of
    // ficha B.
    if (!selecao.consolidado())
        cmd.liga(QStringLiteral(" AND (B.EMPRESA = ?) "), selecao.codigoEntidade());
}

} // namespace valores_empenho
