#include "annexes/TFAnexoExtraDetalhes.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT A.EMPRESA, E.NOME AS NEMPRESA, A.EXTRA, A.BALCO, A.TITCO, A.DTLAN, A.NOME, A.SALDO_INICIAL, "
    "A.CREDI, A.DEBIT, A.SALDO "
    "FROM RAZAO_EXTRA('%', '%', ?, ?) A "
    "INNER JOIN TABEMPRESA E ON A.EMPRESA = E.EMPRESA "
    " WHERE (NOT A.EXTRA IS NULL) ");
const QString kEntidade = QStringLiteral("AND (A.EMPRESA = ?) ");
// A entidade vem primeiro: numa impressão consolidada cada entidade forma um grupo só.
const QString kOrder = QStringLiteral("ORDER BY A.EMPRESA, A.BALCO, A.DTLAN");

} // namespace

QString TFAnexoExtraDetalhes::titulo() const
{
    return QStringLiteral(
        "DEMONSTRATIVO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO - DETALHADO");
}

ComandoAnexo TFAnexoExtraDetalhes::comando(const SelecaoAnexos& selecao) const
{
    ComandoAnexo cmd;
    cmd.liga(kSelect, selecao.DtIni(), selecao.DtFim());
    if (!selecao.consolidado())
        cmd.liga(kEntidade, selecao.codigoEntidade());
    cmd << kOrder;
    return cmd;
}

Definicao TFAnexoExtraDetalhes::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const double w = (kLargura - 135) / 4;
    const std::vector<Coluna> colunas{
        texto(QStringLiteral("EXTRA"), QStringLiteral("Ficha"), 0, 15, QStringLiteral("0000")),
        texto(QStringLiteral("DTLAN"), QStringLiteral("Data Lanç"), 15, 18, QStringLiteral("dd/mm/yyyy")),
        texto(QStringLiteral("NOME"), QStringLiteral("Descrição"), 33, 102),
        dinheiro(QStringLiteral("SALDO_INICIAL"), QStringLiteral("Saldo Balanço"), 135, w, false),
        dinheiro(QStringLiteral("CREDI"), QStringLiteral("Receitas"), 135 + w, w, false),
        dinheiro(QStringLiteral("DEBIT"), QStringLiteral("Pagamentos"), 135 + 2 * w, w, false),
        dinheiro(QStringLiteral("SALDO"), QStringLiteral("Saldo Final"), 135 + 3 * w, w, false)};
    Definicao def = moldura(selecao, cabecalho, colunas);

    Banda& entidade = def.grupo(QStringLiteral("EMPRESA")).cabecalho;
    entidade.altura = 5;
    entidade.campo(QStringLiteral("EMPRESA"), {0, 0.5, 15, 4}, QStringLiteral("EMPRESA"), QStringLiteral("0000"))
        .tamanho(7)
        .negrito();
    entidade.campo(QStringLiteral("NEMPRESA"), {15, 0.5, 120, 4}, QStringLiteral("NEMPRESA")).tamanho(7).negrito();
    totais(entidade, colunas, QStringLiteral("totEntidade_"), 0, true, true);

    Grupo& conta = def.grupo(QStringLiteral("BALCO"));
    conta.juntos = true;
    conta.cabecalho.altura = 5;
    conta.cabecalho.campo(QStringLiteral("BALCO"), {0, 0.5, 33, 4}, QStringLiteral("BALCO")).tamanho(7).negrito();
    conta.cabecalho.campo(QStringLiteral("TITCO"), {33, 0.5, 102, 4}, QStringLiteral("TITCO")).tamanho(7).negrito();
    totais(conta.cabecalho, colunas, QStringLiteral("totConta_"), 1, true, true);

    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("TOTAL"), 33, true);
    return def;
}
