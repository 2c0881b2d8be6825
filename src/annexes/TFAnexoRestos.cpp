#include "annexes/TFAnexoRestos.h"

#include "annexes/ValoresEmpenho.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT R.PKEMP, R.NEMPG, A.DATAE, COALESCE(A.CFPRO_ANT, B.CFPRO) AS CFPRO, "
    "COALESCE(A.CATEC_ANT, A.CATEC) AS CATEC, C.NOME AS FORNECEDOR, A.PROCLIC AS LICITACAO ");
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

Definicao TFAnexoRestos::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const double w = 23.86;
    const std::vector<Coluna> colunas = comValoresEmpenho(
        {
            texto(QStringLiteral("NEMPG"), QStringLiteral("Nº Emp."), 0, 16),
            texto(QStringLiteral("DATAE"), QStringLiteral("Data do\nEmpenho"), 16, 17, QStringLiteral("dd/mm/yyyy")),
            texto(QStringLiteral("CFPRO"), QStringLiteral("Função"), 33, 30),
            texto(QStringLiteral("CATEC"), QStringLiteral("Nat. Despesa"), 63, 22),
            texto(QStringLiteral("FORNECEDOR"), QStringLiteral("Nome do Credor"), 85, 60),
            texto(QStringLiteral("LICITACAO"), QStringLiteral("Nº Licit."), 145, 20)
        },
        165, w, true);
    Definicao def = moldura(selecao, cabecalho, colunas);
    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("Total Geral"), 85, true);
    return def;
}
