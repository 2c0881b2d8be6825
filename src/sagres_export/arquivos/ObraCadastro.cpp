/*
 * Generates file 35, works started in the month. The CADOBRA command, with the run's entity
 * condition on alias A, is bound to the month's first and last day. Each row only needs its CHAVE
 * built from NUMERO and ANO through ChaveObra.
 */
#include "sagres_export/arquivos/ObraCadastro.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("CHAVE", 8),
    sagres::D("DATA"),
    sagres::ABruto("INCORPORAVEL", 1),
    sagres::A("LOCALIZACAO", 150),
    sagres::A("DESCRICAO", 255),
    sagres::ABruto("TIPO", 2),
    sagres::ABruto("CATEGORIA", 1),
    sagres::ABruto("FONTE", 1),
    sagres::V("VALOR"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 454);

} // namespace

ObraCadastro::ObraCadastro()
    : GeradorArquivo({.arquivo = "ObraCadastro.txt", .titulo = u"35. OBRACADASTRO", .leiaute = kLeiaute})
{}

ConsultaSql ObraCadastro::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // Uses the run's own entity condition, not one stored by an earlier file as files 17, 19 and
    // 28 do.
    return sql::kObraCadastro.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void ObraCadastro::linha(LinhaGerador& l)
{
    // CHAVE is an 8-character raw field in the layout.
    l.define("CHAVE", ChaveObra(l.texto("NUMERO"), l.texto("ANO")));
}
