/*
 * Lists each extra-budget account entry of the period, without aggregation, grouped by entity and
 * then by account (BALCO). comandoRazao receives the column list and the sort. definicao adds the
 * entity group and an account group whose header carries that account's totals. It then adds dated
 * detail rows and a final total.
 */
#include "annexes/TFAnexoExtraDetalhes.h"

using namespace relatorio;

namespace {

// The entity name is aliased NEMPRESA because A.NOME is the entry description shown in the
// Descrição column.
const QString kColunas = QStringLiteral(
    "A.EMPRESA, E.NOME AS NEMPRESA, A.EXTRA, A.BALCO, A.TITCO, A.DTLAN, A.NOME, A.SALDO_INICIAL, "
    "A.CREDI, A.DEBIT, A.SALDO ");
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
    return comandoRazao(kColunas, kOrder, selecao);
}

std::vector<AnexoTCE::Coluna> TFAnexoExtraDetalhes::colunas() const
{
    return comValoresRazao({texto(QStringLiteral("EXTRA"), QStringLiteral("Ficha"), 15, QStringLiteral("0000")),
                            texto(QStringLiteral("DTLAN"), QStringLiteral("Data Lanç"), 18, QStringLiteral("dd/mm/yyyy")),
                            texto(QStringLiteral("NOME"), QStringLiteral("Descrição"), 102)},
                           QStringLiteral("CREDI"));
}

Definicao TFAnexoExtraDetalhes::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const std::vector<Coluna> colunas = this->colunas();
    Definicao def = moldura(selecao, cabecalho, colunas);
    grupoEntidade(def, colunas, QStringLiteral("NEMPRESA"));

    Grupo& conta = def.grupo(QStringLiteral("BALCO"));
    conta.juntos = true;
    conta.cabecalho.altura = 5;
    // The account code spans x 0 to 33, the Ficha (15) plus Data Lanç (18) widths. TITCO starts at
    // 33 with width 102, matching the Descrição column, and the summary label also uses 33.
    conta.cabecalho.campo(QStringLiteral("BALCO"), {0, 0.5, 33, 4}, QStringLiteral("BALCO")).tamanho(7).negrito();
    conta.cabecalho.campo(QStringLiteral("TITCO"), {33, 0.5, 102, 4}, QStringLiteral("TITCO")).tamanho(7).negrito();
    totais(conta.cabecalho, colunas, QStringLiteral("totConta_"), 1, true, true);

    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("TOTAL"), 33, true);
    return def;
}
