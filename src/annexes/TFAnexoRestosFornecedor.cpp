#include "annexes/TFAnexoRestosFornecedor.h"

#include "annexes/ValoresEmpenho.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral("SELECT R.PKEMP, C.NOME AS FORNECEDOR, R.NEMPG, A.DATAE ");
const QString kFrom = QStringLiteral(
    "FROM CALCULA_APAGAR(?) R "
    "INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
    "INNER JOIN TABUNIDADE D ON D.PODER = B.PODER AND D.ORGAO = B.ORGAO AND D.UNIDADE = B.UNIDADE "
    "INNER JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV ");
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
    ComandoAnexo cmd;
    cmd << kSelect;
    valores_empenho::colunas(cmd, QStringLiteral("R.VADEM"), selecao.mes());
    cmd.liga(kFrom, selecao.DtFim());
    cmd.liga(kWhere, selecao.mes());
    valores_empenho::filtros(cmd, selecao);
    cmd << kOrder;
    return cmd;
}

Definicao TFAnexoRestosFornecedor::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const double w = 31.66;
    const std::vector<Coluna> colunas{
        texto(QStringLiteral("FORNECEDOR"), QStringLiteral("Nome do Credor"), 0, 90),
        texto(QStringLiteral("NEMPG"), QStringLiteral("Nº Emp."), 90, 18),
        texto(QStringLiteral("DATAE"), QStringLiteral("Data do\nEmpenho"), 108, 18, QStringLiteral("dd/mm/yyyy")),
        dinheiro(QStringLiteral("EMPENHADO"), QStringLiteral("Valor\nEmpenhado"), 126, w, true),
        dinheiro(QStringLiteral("ANULADO"), QStringLiteral("Valor\nAnulado"), 126 + w, w, true),
        dinheiro(QStringLiteral("LIQUIDADO"), QStringLiteral("Valor\nLiquidado"), 126 + 2 * w, w, true),
        dinheiro(QStringLiteral("PAGO"), QStringLiteral("Valor\nPago"), 126 + 3 * w, w, true),
        dinheiro(QStringLiteral("APAGAR"), QStringLiteral("Saldo\nà Pagar"), 126 + 4 * w, w - 0.01, true)};
    Definicao def = moldura(selecao, cabecalho, colunas);
    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("Total Geral"), 0, true);
    return def;
}
