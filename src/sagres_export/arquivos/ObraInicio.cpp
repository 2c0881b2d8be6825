/*
 * Builds file 36 from every work started up to the month's end, writing its estimate and start
 * date. The key comes from NUMERO and ANO.
 */
#include "sagres_export/arquivos/ObraInicio.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(), sagres::ABruto("CHAVE", 8), sagres::N("ESTIMATIVA", 6), sagres::D("DATAINI"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 34);

} // namespace

ObraInicio::ObraInicio()
    : GeradorArquivo({.arquivo = "ObraInicio.txt", .titulo = u"36. OBRAINICIO", .leiaute = kLeiaute})
{}

ConsultaSql ObraInicio::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // Only the month's last day is bound, so works from earlier months keep appearing.
    return sql::kObraInicio.consulta(c.entidade(), {c.fim()});
}

void ObraInicio::linha(LinhaGerador& l)
{
    l.define("CHAVE", ChaveObra(l.texto("NUMERO"), l.texto("ANO")));
}
