/*
 * Builds file 45 from the distinct CPF and name pairs of ordenadores sent in the month. Only the
 * query is overridden; it binds the month's bounds and has no entity condition.
 */
#include "sagres_export/arquivos/Ordenador.h"

namespace {

/// Ordenador.txt.
constexpr CampoSagres kOrdenador[] = {
    sagres::zeros(),
    sagres::N("CODIGO", 11),
    sagres::A("NOME", 50),
    sagres::zeros(),
};
static_assert(sagres::valido(kOrdenador) && sagres::largura(kOrdenador) == 73);

} // namespace

Ordenador::Ordenador()
    : GeradorArquivo({.arquivo = "Ordenador.txt", .titulo = u"45. ORDENADORES ", .leiaute = kOrdenador})
{}

ConsultaSql Ordenador::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return {sql::kOrdenador.texto(), {c.inicio(), c.fim()}};
}
