/*
 * Writes file 13 from the month's allotment changes, which the query groups by budget line, decree
 * and IE. The entity condition goes between the WHERE and the GROUP BY. Each row gets the year,
 * the decree number with the year, and a change type.
 */
#include "sagres_export/arquivos/AtualizacaoOrcamentaria.h"

#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("FUNCAO", 2),
    sagres::N("SUBFUNCAO", 3),
    sagres::N("PROGRAMA", 4),
    sagres::N("PROJATIV", 4),
    sagres::fixo("000000"),
    sagres::ABruto("NUMERO_DECRETO", 8),
    sagres::N("TIPO", 2),
    sagres::N("CATEGORIA", 1),
    sagres::N("GRUPO", 1),
    sagres::N("MODALIDADE", 2),
    sagres::N("ELEMENTO", 2),
    sagres::V("VALOR"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 72);

} // namespace

AtualizacaoOrcamentaria::AtualizacaoOrcamentaria()
    : GeradorArquivo({.arquivo = "AtualizacaoOrcamentaria.txt",
                      .titulo = u"13. ATUALIZACAO ORCAMENTARIA ",
                      .leiaute = kLeiaute})
{}

ConsultaSql AtualizacaoOrcamentaria::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The start and end dates bind the BETWEEN; the entity value, if any, is added after them by
    // ComandoEntidade.
    return sql::kAtualizacaoOrcamentaria.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void AtualizacaoOrcamentaria::linha(LinhaGerador& l)
{
    const QString& ano = l.contexto().ano();
    // DOTAC and VALOR are the group's sums, so the type depends on the whole group and not on
    // single entries.
    l.define("ANO", ano)
        .define("NUMERO_DECRETO", NumeroComExercicio(l.texto("DECRETO"), ano))
        .define("TIPO", TipoAlteracaoOrcamentaria(l.texto("IE"), l.campo("DOTAC").decimal(),
                                                  l.campo("VALOR").decimal()));
}

QString TipoAlteracaoOrcamentaria(const QString& IE, const Decimal& DOTAC, const Decimal& VALOR)
{
    // A sum counts as positive only when it is neither zero nor negative, so zero falls with the
    // negatives here.
    const bool comDotacao = !DOTAC.zero();
    const bool positivo = !VALOR.zero() && !VALOR.negativo();
    if (IE == u"1") {
        // Example: IE "1" with a sum of -5 gives "11" whatever the allotment; a sum of 5 with
        // DOTAC 0 gives "8".
        if (!positivo)
            return QStringLiteral("11");
        return comDotacao ? QStringLiteral("4") : QStringLiteral("8");
    }
    if (IE == u"2")
        return comDotacao ? QStringLiteral("3") : QStringLiteral("9");
    if (IE == u"3")
        return comDotacao ? QStringLiteral("2") : QStringLiteral("7");
    if (IE == u"4")
        return comDotacao ? QStringLiteral("1") : QStringLiteral("6");
    if (IE == u"5")
        return QStringLiteral("2");
    // With IE "8" or "9" and a zero sum neither branch matches, so the code falls through to the
    // empty type.
    if (IE == u"8" || IE == u"9") {
        if (positivo)
            return QStringLiteral("13");
        if (VALOR.negativo())
            return QStringLiteral("12");
    }
    // Unknown IE values also end here with an empty text.
    return {};
}
