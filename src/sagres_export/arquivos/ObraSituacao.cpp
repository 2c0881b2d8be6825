/*
 * Builds file 38, the status of every work started by the month's end. The query binds only the
 * month's last day. Each key comes from NUMERO and ANO.
 */
#include "sagres_export/arquivos/ObraSituacao.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("CHAVE", 8),
    sagres::ABruto("SITUACAO", 1),
    sagres::zeros(),
};
// Compilation fails if the fields no longer add up to 21 characters.
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 21);

} // namespace

ObraSituacao::ObraSituacao()
    : GeradorArquivo({.arquivo = "ObraSituacao.txt", .titulo = u"38. OBRASITUACAO", .leiaute = kLeiaute})
{}

ConsultaSql ObraSituacao::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return sql::kObraSituacao.consulta(c.entidade(), {c.fim()});
}

void ObraSituacao::linha(LinhaGerador& l)
{
    l.define("CHAVE", ChaveObra(l.texto("NUMERO"), l.texto("ANO")));
}
