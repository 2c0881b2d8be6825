#include "sagres_export/arquivos/AtualizacaoOrcamentaria.h"

#include "sagres_export/RegrasArquivos8a14.h"
#include "sagres_export/SqlArquivos8a14.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("FUNCAO", 2),
    sagres::N("SUBFUNCAO", 3),
    sagres::N("PROGRAMA", 4),
    sagres::N("PROJATIV", 4),
    sagres::fixo("000000"),
    sagres::ABruto("NUMERO_DECRETO", 8),
    sagres::N("TIPO", 2),
    sagres::N("CATEGORIA", 1),
    sagres::N("GRUPO", 1),
    sagres::N("MODALIDADE", 2),
    sagres::N("ELEMENTO", 2),
    sagres::V("VALOR"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 72);

} // namespace

AtualizacaoOrcamentaria::AtualizacaoOrcamentaria()
    : GeradorArquivo({.arquivo = "AtualizacaoOrcamentaria.txt",
                      .titulo = u"13. ATUALIZACAO ORCAMENTARIA ",
                      .leiaute = kLeiaute})
{}

ConsultaSql AtualizacaoOrcamentaria::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return {sql8a14::kAtualizacaoOrcamentaria.monta(c.entidade(u"C")), {c.inicio(), c.fim()}};
}

void AtualizacaoOrcamentaria::linha(LinhaGerador& l)
{
    const QString& ano = l.contexto().ano();
    l.define("ANO", ano)
        .define("NUMERO_DECRETO", NumeroComExercicio(l.texto("DECRETO"), ano))
        .define("TIPO", TipoAlteracaoOrcamentaria(l.texto("IE"), l.campo("DOTAC").decimal(), l.campo("VALOR").decimal()));
}
