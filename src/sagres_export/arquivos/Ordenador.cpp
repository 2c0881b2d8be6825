#include "sagres_export/arquivos/Ordenador.h"

#include "sagres_export/LeiautesArquivos39a46.h"
#include "sagres_export/SqlArquivos39a46.h"

Ordenador::Ordenador()
    : GeradorArquivo(
          {.arquivo = "Ordenador.txt", .titulo = u"45. ORDENADORES ", .leiaute = leiaute39a46::kOrdenador})
{}

ConsultaSql Ordenador::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return {sql39a46::kOrdenador.texto(), {c.inicio(), c.fim()}};
}
