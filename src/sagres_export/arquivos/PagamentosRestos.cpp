/*
 * Builds file 27, one line per restos a pagar installment of the month. The query unions bank-paid
 * and cash-paid installments, each with the same entity condition. ANO comes from the commitment
 * date, and NEMPG is reformatted by the context.
 */
#include "sagres_export/arquivos/PagamentosRestos.h"

namespace {

// Os campos fixos do fim ficam onde o arquivo de pagamentos escreve a fonte; "99" no lugar dela.
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("NEMPG", 7),
    sagres::N("ID", 7),
    sagres::D("DTLAN"),
    sagres::V("VALOR"),
    sagres::N("CONTA", 12),
    sagres::N("CHEQN", 6),
    sagres::fixo("00000000000"),
    sagres::fixo("000"),
    sagres::fixo("000000"),
    sagres::fixo("000000000000"),
    sagres::fixo("99"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 111);

} // namespace

PagamentosRestos::PagamentosRestos()
    : GeradorArquivo(
          {.arquivo = "PagamentosRestos.txt", .titulo = u"27. PAGAMENTOSRESTOS", .leiaute = kLeiaute})
{}

ConsultaSql PagamentosRestos::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The entity is kept in the shared passagem so that file 28 can reuse this condition. The
    // query then reads it back from there.
    q.passagem().entidadePagamentosRestos = c.entidade();
    // Four dates: the month's bounds for the bank selection, then again for the cash selection.
    return sql::pagamentosRestos(c.passagem().entidadePagamentosRestos,
                                 {c.inicio(), c.fim(), c.inicio(), c.fim()});
}

void PagamentosRestos::linha(LinhaGerador& l)
{
    // DATAE is the commitment date of B (DESPES), not the payment date.
    l.define("ANO", AnoRestos(l.campo("DATAE").data())).define("NEMPG", l.contexto().nempg(l.texto("NEMPG")));
}
