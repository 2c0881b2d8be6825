#include "sagres_export/arquivos/Aditivos.h"

#include "sagres_export/LeiautesArquivos39a46.h"
#include "sagres_export/RegrasArquivos39a46.h"
#include "sagres_export/SqlArquivos39a46.h"

Aditivos::Aditivos()
    : GeradorArquivo(
          {.arquivo = "Aditivos.txt", .titulo = u"43. ADITIVOS", .leiaute = leiaute39a46::kAditivos})
{}

ConsultaSql Aditivos::consulta(QuadroGerador& q)
{
    return {sql39a46::kAditivos.texto(), {q.contexto().inicio(), q.contexto().fim()}};
}

void Aditivos::linha(LinhaGerador& l)
{
    const QString& ano = l.contexto().ano();
    l.define("NUMERO_CONTRATO", NumeroContratoAditivo(l.texto("CONTRATO"), ano))
        .define("NUMERO_TERMO", NumeroTermoAditivo(l.texto("TERMO"), ano));
}
