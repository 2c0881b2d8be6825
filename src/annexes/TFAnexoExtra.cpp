/*
 * Summarizes each extra-budget account per entity over the period. comandoRazao receives the
 * summed column list and the GROUP BY/ORDER BY tail. definicao groups rows by entity name, prints
 * one line per account and ends with a total.
 */
#include "annexes/TFAnexoExtra.h"

using namespace relatorio;

namespace {

// Every column that is not summed is repeated in kGroupOrder. CREDI is aliased CREDIT, which is
// the name that colunas passes to comValoresRazao.
const QString kColunas = QStringLiteral(
    "A.EMPRESA, E.NOME, A.EXTRA, A.TITCO AS DESCRICAO, SUM(A.SALDO_INICIAL) AS SALDO_INICIAL, "
    "SUM(A.CREDI) AS CREDIT, SUM(A.DEBIT) AS DEBIT, SUM(A.SALDO) AS SALDO ");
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
    return comandoRazao(kColunas, kGroupOrder, selecao);
}

std::vector<AnexoTCE::Coluna> TFAnexoExtra::colunas() const
{
    return comValoresRazao({texto(QStringLiteral("EXTRA"), QStringLiteral("Ficha"), 15, QStringLiteral("0000")),
                            texto(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 120)},
                           QStringLiteral("CREDIT"));
}

Definicao TFAnexoExtra::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const std::vector<Coluna> colunas = this->colunas();
    Definicao def = moldura(selecao, cabecalho, colunas);
    // NOME here is the entity name E.NOME. The query sorts by A.EMPRESA first, which keeps each
    // entity's rows together.
    grupoEntidade(def, colunas, QStringLiteral("NOME"));

    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("TOTAL"), 15, true);
    return def;
}
