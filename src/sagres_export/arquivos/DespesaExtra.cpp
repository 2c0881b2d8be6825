/*
 * Writes DespesaExtra.txt, file 23, from the extra-budget payments of the run's entity and period,
 * summed per tribunal account. Each row then gets a movement type derived from VAPAG and the run's
 * competence name.
 */
#include "sagres_export/arquivos/DespesaExtra.h"

#include "sagres_export/Extraorcamentarios.h"
#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),    sagres::Z("BALCO_TCE", 25),       sagres::ABruto("TIPO", 1),
    sagres::V("VAPAG"), sagres::ABruto("COMPETENCIA", 6), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 60);

} // namespace

DespesaExtra::DespesaExtra()
    : GeradorArquivo({.arquivo = "DespesaExtra.txt", .titulo = u"23. DESPESAEXTRA", .leiaute = kLeiaute})
{}

ConsultaSql DespesaExtra::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // A conta do tribunal pela mesma regra do relacionamento do arquivo.
    return sql::despesaExtra(sql::kContaTceDespesaExtra.texto(), c.entidade(), {c.inicio(), c.fim()});
}

void DespesaExtra::linha(LinhaGerador& l)
{
    // The query's HAVING SUM(A.VAPAG) <> 0 drops accounts that sum to zero, so VAPAG is never zero
    // here.
    l.define("TIPO", TipoMovimento(l.campo("VAPAG").decimal()))
        .define("COMPETENCIA", l.contexto().nomes().COMPETENCIA);
}
