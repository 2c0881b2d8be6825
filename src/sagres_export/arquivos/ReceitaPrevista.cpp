/*
 * Writes file 12 with the initial forecast per revenue code and, in January, the deduction totals.
 * pula stops the file when chINICIAL is marked. consulta chooses between the two commands, and
 * linha adds the run's year and the code reduced to its digits.
 */
#include "sagres_export/arquivos/ReceitaPrevista.h"

#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),    sagres::ABruto("ANO", 4), sagres::ABruto("CODIGO", 9),
    sagres::V("TOTOR"), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 41);

} // namespace

ReceitaPrevista::ReceitaPrevista()
    : GeradorArquivo(
          {.arquivo = "ReceitaPrevista.txt", .titulo = u"12. RECEITA PREVISTA ", .leiaute = kLeiaute})
{}

bool ReceitaPrevista::pula(const ContextoExecucao& c) const
{
    // When pula returns true the generator skips this file.
    return c.entrada().chINICIAL;
}

ConsultaSql ReceitaPrevista::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The two commands share the opening text and the two parameters, so only the tail with the
    // deductions UNION differs.
    const ComandoEntidade& comando = c.janeiro() ? sql::kReceitaPrevistaJaneiro : sql::kReceitaPrevista;
    return comando.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void ReceitaPrevista::linha(LinhaGerador& l)
{
    l.define("ANO", l.contexto().ano()).define("CODIGO", SoNumeros(l.texto("CODRE")));
}
