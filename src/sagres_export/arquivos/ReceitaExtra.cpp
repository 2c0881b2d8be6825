/*
 * Builds file 22 with the extra-budgetary revenues of the month. The query combines the tribunal
 * account rule, the entity and the month's bounds. Each row gets a movement type derived from its
 * amount and the context's competence.
 */
#include "sagres_export/arquivos/ReceitaExtra.h"

#include "sagres_export/Extraorcamentarios.h"
#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),    sagres::Z("BALCO_TCE", 25),       sagres::ABruto("TIPO", 1),
    sagres::V("VAREC"), sagres::ABruto("COMPETENCIA", 6), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 60);

} // namespace

ReceitaExtra::ReceitaExtra()
    : GeradorArquivo({.arquivo = "ReceitaExtra.txt", .titulo = u"22. RECEITAEXTRA", .leiaute = kLeiaute})
{}

ConsultaSql ReceitaExtra::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // A conta do tribunal pela mesma regra do relacionamento do arquivo.
    return sql::receitaExtra(sql::kContaTceReceitaExtra.texto(), c.entidade(), {c.inicio(), c.fim()});
}

void ReceitaExtra::linha(LinhaGerador& l)
{
    // TIPO is derived from VAREC alone, so rows with the same amount always get the same type.
    // COMPETENCIA is the same for every row of the run.
    l.define("TIPO", TipoMovimento(l.campo("VAREC").decimal()))
        .define("COMPETENCIA", l.contexto().nomes().COMPETENCIA);
}
