/*
 * Builds file 37, one line per work completed in the month. The query puts the entity condition
 * between the month's first and last day. Each row's 8-character key is built from NUMERO and ANO.
 */
#include "sagres_export/arquivos/ObraConclusao.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(), sagres::ABruto("CHAVE", 8), sagres::D("DATACON"), sagres::D("DATAREC"), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 36);

} // namespace

ObraConclusao::ObraConclusao()
    : GeradorArquivo({.arquivo = "ObraConclusao.txt", .titulo = u"37. OBRACONCLUSAO", .leiaute = kLeiaute})
{}

ConsultaSql ObraConclusao::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return sql::kObraConclusao.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void ObraConclusao::linha(LinhaGerador& l)
{
    // The key replaces the raw NUMERO and ANO columns, which have no field of their own in the
    // layout.
    l.define("CHAVE", ChaveObra(l.texto("NUMERO"), l.texto("ANO")));
}
