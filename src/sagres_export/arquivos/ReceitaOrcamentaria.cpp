/*
 * Builds the records of file 21 from one query that joins gross revenue and deductions through
 * UNION. For each row, linha keeps only the digits of CODRE and writes them back. It sets the
 * movement type from that code and the row's VAREC, and sets the run's competence. consulta passes
 * the period twice because the helper splits the values between the two selects.
 */
#include "sagres_export/arquivos/ReceitaOrcamentaria.h"

#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),    sagres::ABruto("CODRE", 9),       sagres::ABruto("TIPO", 1),
    sagres::V("VAREC"), sagres::ABruto("COMPETENCIA", 6), sagres::zeros(),
};
// Compilation stops if a field change makes the layout anything other than 44 characters wide.
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 44);

} // namespace

ReceitaOrcamentaria::ReceitaOrcamentaria()
    : GeradorArquivo(
          {.arquivo = "ReceitaOrcamentaria.txt", .titulo = u"21. RECEITAORCAMENTARIA", .leiaute = kLeiaute})
{}

ConsultaSql ReceitaOrcamentaria::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The first pair goes to the gross-revenue select and the second pair to the deductions
    // select. Both pairs are the same first and last day of the month.
    return sql::receitaOrcamentaria(c.entidade(), {c.inicio(), c.fim(), c.inicio(), c.fim()});
}

void ReceitaOrcamentaria::linha(LinhaGerador& l)
{
    // The digits-only code is computed once, so the written CODIGO and the type test use the same
    // text.
    const QString CODRE = SoNumeros(l.texto("CODRE"));
    l.define("CODRE", CODRE)
        .define("TIPO", TipoMovimentoReceitaOrcamentaria(CODRE, l.campo("VAREC").decimal()))
        .define("COMPETENCIA", l.contexto().nomes().COMPETENCIA);
}

QString TipoMovimentoReceitaOrcamentaria(const QString& codre, const Decimal& valor)
{
    // The deductions query builds its code as '9' followed by the rest, so every deduction gets
    // type "3" whether its sum is positive or negative. Other codes fall through to TipoMovimento,
    // which decides by the value.
    if (SoNumeros(codre).startsWith(u'9'))
        return QStringLiteral("3");
    return TipoMovimento(valor);
}
