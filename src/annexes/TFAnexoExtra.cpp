#include "annexes/TFAnexoExtra.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT A.EMPRESA, E.NOME, A.EXTRA, A.TITCO AS DESCRICAO, SUM(A.SALDO_INICIAL) AS SALDO_INICIAL, "
    "SUM(A.CREDI) AS CREDIT, SUM(A.DEBIT) AS DEBIT, SUM(A.SALDO) AS SALDO "
    "FROM RAZAO_EXTRA('%', '%', ?, ?) A "
    "INNER JOIN TABEMPRESA E ON A.EMPRESA = E.EMPRESA "
    "WHERE (NOT A.EXTRA IS NULL) ");
const QString kEntidade = QStringLiteral("AND (E.EMPRESA = ?) ");
const QString kGroupOrder = QStringLiteral(
    "GROUP BY A.EMPRESA, E.NOME, A.EXTRA, A.TITCO "
    "ORDER BY A.EMPRESA, A.TITCO");

} // namespace

QString TFAnexoExtra::titulo() const
{
    return QStringLiteral("DEMONSTRATIVO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO");
}

ComandoAnexo TFAnexoExtra::comando(const SelecaoAnexos& selecao) const
{
    ComandoAnexo cmd;
    cmd.liga(kSelect, selecao.DtIni(), selecao.DtFim());
    if (!selecao.consolidado())
        cmd.liga(kEntidade, selecao.codigoEntidade());
    cmd << kGroupOrder;
    return cmd;
}

Definicao TFAnexoExtra::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const double w = (kLargura - 135) / 4;
    const std::vector<Coluna> colunas{
        texto(QStringLiteral("EXTRA"), QStringLiteral("Ficha"), 0, 15, QStringLiteral("0000")),
        texto(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 15, 120),
        dinheiro(QStringLiteral("SALDO_INICIAL"), QStringLiteral("Saldo Balanço"), 135, w, false),
        dinheiro(QStringLiteral("CREDIT"), QStringLiteral("Receitas"), 135 + w, w, false),
        dinheiro(QStringLiteral("DEBIT"), QStringLiteral("Pagamentos"), 135 + 2 * w, w, false),
        dinheiro(QStringLiteral("SALDO"), QStringLiteral("Saldo Final"), 135 + 3 * w, w, false)};
    Definicao def = moldura(selecao, cabecalho, colunas);

    Banda& entidade = def.grupo(QStringLiteral("EMPRESA")).cabecalho;
    entidade.altura = 5;
    entidade.campo(QStringLiteral("EMPRESA"), {0, 0.5, 15, 4}, QStringLiteral("EMPRESA"), QStringLiteral("0000"))
        .tamanho(7)
        .negrito();
    entidade.campo(QStringLiteral("NOME"), {15, 0.5, 120, 4}, QStringLiteral("NOME")).tamanho(7).negrito();
    totais(entidade, colunas, QStringLiteral("totEntidade_"), 0, true, true);

    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("TOTAL"), 15, true);
    return def;
}
