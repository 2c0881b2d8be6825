/*
 * Lists commitments with positive VADEM dated up to the selected month, sorted by creditor name,
 * with the number and date on each row. comando passes the clauses to
 * valores_empenho::comandoRestos. definicao lays out flat detail rows and a grand total.
 */
#include "annexes/TFAnexoRestosFornecedor.h"

#include "annexes/ValoresEmpenho.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral("SELECT R.PKEMP, C.NOME AS FORNECEDOR, R.NEMPG, A.DATAE ");
// Besides non-extra fichas, this includes extra fichas whose BALCO starts with 3211, which the
// Anexo II filter leaves out.
const QString kWhere = QStringLiteral(
    "WHERE EXTRACT(MONTH FROM A.DATAE) <= ? AND (A.VADEM > 0) "
    "AND ((B.EXTRA = 'N') OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%')) ");
const QString kOrder = QStringLiteral("ORDER BY C.NOME");

} // namespace

QString TFAnexoRestosFornecedor::titulo() const
{
    return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR POR FORNCEDOR");
}

ComandoAnexo TFAnexoRestosFornecedor::comando(const SelecaoAnexos& selecao) const
{
    return valores_empenho::comandoRestos(kSelect, kWhere, kOrder, selecao);
}

std::vector<AnexoTCE::Coluna> TFAnexoRestosFornecedor::colunas() const
{
    return comValoresEmpenho(
        {
            texto(QStringLiteral("FORNECEDOR"), QStringLiteral("Nome do Credor"), 90),
            texto(QStringLiteral("NEMPG"), QStringLiteral("Nº Emp."), 18),
            texto(QStringLiteral("DATAE"), QStringLiteral("Data do\nEmpenho"), 18, QStringLiteral("dd/mm/yyyy"))
        },
        true);
}

Definicao TFAnexoRestosFornecedor::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const std::vector<Coluna> colunas = this->colunas();
    Definicao def = moldura(selecao, cabecalho, colunas);
    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    // Passes 0 here, where the other annexes pass the combined width of their leading text
    // columns.
    resumo(def.resumo, colunas, QStringLiteral("Total Geral"), 0, true);
    return def;
}
