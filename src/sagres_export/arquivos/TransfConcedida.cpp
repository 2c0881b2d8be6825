/*
 * Builds file 25 from one query keyed by the numeric unit code. consulta dereferences
 * CodigoUnidadeTransferencia without a check. It therefore relies on pula skipping the run when
 * that conversion gives no value.
 */
#include "sagres_export/arquivos/TransfConcedida.h"

#include "sagres_export/Transferencias.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),    sagres::N("ENT_BENEF", 6), sagres::ABruto("TIPO", 1),
    sagres::V("VALOR"), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 35);

} // namespace

TransfConcedida::TransfConcedida()
    : GeradorArquivo(
          {.arquivo = "TransfConcedida.txt", .titulo = u"25. TRANSFCONCEDIDA", .leiaute = kLeiaute})
{}

// Um código de unidade que nenhuma entidade pode ter não acha transferência: o arquivo fica vazio.
bool TransfConcedida::pula(const ContextoExecucao& c) const
{
    return !CodigoUnidadeTransferencia(c.entrada().unidade).has_value();
}

ConsultaSql TransfConcedida::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    const qint64 unidade = *CodigoUnidadeTransferencia(c.entrada().unidade);
    // The parameters follow the query's order: unit code, first day, last day.
    return {QString::fromUtf8(sql::kTransfConcedida), {Valor(unidade), c.inicio(), c.fim()}};
}
