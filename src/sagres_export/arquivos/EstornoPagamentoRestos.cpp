/*
 * Generates file 28, the month's reversals of leftover-payable commitments. The header command
 * receives the entity condition that file 27 stored in the run and is bound to the month's first
 * and last day. Each row is written with the export year, the context-normalized NEMPG and a fixed
 * history.
 */
#include "sagres_export/arquivos/EstornoPagamentoRestos.h"

namespace {

// O ano é o da exportação, não o do empenho.
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),    sagres::ABruto("ANO", 4), sagres::N("UNIDADE", 5),          sagres::N("NEMPG", 7),
    sagres::N("ID", 7), sagres::D("DTLAN"),       sagres::ABruto("HISTORICO", 120), sagres::fixo("S"),
    sagres::V("VALOR"), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 180);

} // namespace

EstornoPagamentoRestos::EstornoPagamentoRestos()
    : GeradorArquivo({.arquivo = "EstornoPagamentoRestos.txt",
                      .titulo = u"28. ESTORNO PAGAMENTOS RESTO ",
                      .leiaute = kLeiaute})
{}

ConsultaSql EstornoPagamentoRestos::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The two bound dates fill the DTLAN range in order, start then end.
    return sql::kEstornoPagamentoRestos.consulta(c.passagem().entidadePagamentosRestos,
                                                 {c.inicio(), c.fim()});
}

void EstornoPagamentoRestos::linha(LinhaGerador& l)
{
    // The year comes from the context, so reversing an older commitment still reports the export
    // year.
    l.define("ANO", l.contexto().ano())
        .define("NEMPG", l.contexto().nempg(l.texto("NEMPG")))
        .define("HISTORICO", QStringLiteral("NADA INFORMADO"));
}
