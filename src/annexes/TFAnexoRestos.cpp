#include "annexes/TFAnexoRestos.h"

#include "annexes/ValoresEmpenho.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT R.PKEMP, R.NEMPG, A.DATAE, COALESCE(A.CFPRO_ANT, B.CFPRO) AS CFPRO, "
    "COALESCE(A.CATEC_ANT, A.CATEC) AS CATEC, C.NOME AS FORNECEDOR, A.PROCLIC AS LICITACAO ");
const QString kFrom = QStringLiteral(
    "FROM CALCULA_APAGAR(?) R "
    "INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
    "INNER JOIN TABUNIDADE D ON D.PODER = B.PODER AND D.ORGAO = B.ORGAO AND D.UNIDADE = B.UNIDADE "
    "INNER JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV ");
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
    ComandoAnexo cmd;
    cmd << kSelect;
    valores_empenho::colunas(cmd, QStringLiteral("R.VADEM"), selecao.mes());
    cmd.liga(kFrom, selecao.DtFim());
    cmd.liga(kWhere, selecao.mes());
    valores_empenho::filtros(cmd, selecao);
    cmd << kOrder;
    return cmd;
}

Definicao TFAnexoRestos::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const double w = 23.86;
    const std::vector<Coluna> colunas{
        texto(QStringLiteral("NEMPG"), QStringLiteral("Nº Emp."), 0, 16),
        texto(QStringLiteral("DATAE"), QStringLiteral("Data do\nEmpenho"), 16, 17, QStringLiteral("dd/mm/yyyy")),
        texto(QStringLiteral("CFPRO"), QStringLiteral("Função"), 33, 30),
        texto(QStringLiteral("CATEC"), QStringLiteral("Nat. Despesa"), 63, 22),
        texto(QStringLiteral("FORNECEDOR"), QStringLiteral("Nome do Credor"), 85, 60),
        texto(QStringLiteral("LICITACAO"), QStringLiteral("Nº Licit."), 145, 20),
        dinheiro(QStringLiteral("EMPENHADO"), QStringLiteral("Valor\nEmpenhado"), 165, w, true),
        dinheiro(QStringLiteral("ANULADO"), QStringLiteral("Valor\nAnulado"), 165 + w, w, true),
        dinheiro(QStringLiteral("LIQUIDADO"), QStringLiteral("Valor\nLiquidado"), 165 + 2 * w, w, true),
        dinheiro(QStringLiteral("PAGO"), QStringLiteral("Valor\nPago"), 165 + 3 * w, w, true),
        dinheiro(QStringLiteral("APAGAR"), QStringLiteral("Saldo\nà Pagar"), 165 + 4 * w, w - 0.01, true)};
    Definicao def = moldura(selecao, cabecalho, colunas);
    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("Total Geral"), 85, true);
    return def;
}
