#include "sagres_export/arquivos/DespesaExtra.h"

#include "sagres_export/RegrasArquivos21a34.h"
#include "sagres_export/SqlArquivos21a34.h"
#include "sagres_export/SqlArquivos8a14.h"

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
    return {sql21a34::kDespesaExtra.montaPara(sql8a14::kContaTceDespesaExtra.texto(), c),
            {c.inicio(), c.fim()}};
}

void DespesaExtra::linha(LinhaGerador& l)
{
    l.define("TIPO", regras21a34::tipoMovimento(l.campo("VAPAG").decimal()))
        .define("COMPETENCIA", l.contexto().nomes().COMPETENCIA);
}
