/*
 * Lists commitments dated up to the selected month with positive VADEM on non-extra fichas, one
 * row each. comando hands the select list, filter and sort to valores_empenho::comandoRestos.
 * definicao gives a flat list of detail rows and a grand total, with no groups.
 */
#include "annexes/TFAnexoRestos.h"

#include "annexes/ValoresEmpenho.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT R.PKEMP, R.NEMPG, A.DATAE, COALESCE(A.CFPRO_ANT, B.CFPRO) AS CFPRO, "
    "COALESCE(A.CATEC_ANT, A.CATEC) AS CATEC, C.NOME AS FORNECEDOR, A.PROCLIC AS LICITACAO ");
// Extra-budget fichas are excluded entirely; only fichas with EXTRA 'N' pass.
const QString kWhere = QStringLiteral("WHERE EXTRACT(MONTH FROM A.DATAE) <= ? AND (A.VADEM > 0) AND (B.EXTRA = 'N') ");
const QString kOrder = QStringLiteral(
    "ORDER BY COALESCE(A.CODLO_ANT, B.CODLO), B.PROJATIV, COALESCE(A.CATEC_ANT, A.CATEC), A.DATAE, A.NEMPG");

} // namespace

QString TFAnexoRestos::titulo() const
{
    return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR DO EXERCÍCIO");
}

ComandoAnexo TFAnexoRestos::comando(const SelecaoAnexos& selecao) const
{
    return valores_empenho::comandoRestos(kSelect, kWhere, kOrder, selecao);
}

std::vector<AnexoTCE::Coluna> TFAnexoRestos::colunas() const
{
    return comValoresEmpenho(
        {
            texto(QStringLiteral("NEMPG"), QStringLiteral("Nº Emp."), 16),
            texto(QStringLiteral("DATAE"), QStringLiteral("Data do\nEmpenho"), 17, QStringLiteral("dd/mm/yyyy")),
            texto(QStringLiteral("CFPRO"), QStringLiteral("Função"), 30),
            texto(QStringLiteral("CATEC"), QStringLiteral("Nat. Despesa"), 22),
            texto(QStringLiteral("FORNECEDOR"), QStringLiteral("Nome do Credor"), 60),
            texto(QStringLiteral("LICITACAO"), QStringLiteral("Nº Licit."), 20)
        },
        true);
}

Definicao TFAnexoRestos::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const std::vector<Coluna> colunas = this->colunas();
    Definicao def = moldura(selecao, cabecalho, colunas);
    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    // The label width of 85 is the sum of the first four columns, 16 + 17 + 30 + 22, so the label
    // ends where Nome do Credor begins.
    resumo(def.resumo, colunas, QStringLiteral("Total Geral"), 85, true);
    return def;
}
