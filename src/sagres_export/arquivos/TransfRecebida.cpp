/*
 * Builds file 24 from one query on the destination entity's unit code. consulta dereferences the
 * converted code without a check, so it relies on pula skipping codes that have no value.
 */
#include "sagres_export/arquivos/TransfRecebida.h"

#include "sagres_export/Transferencias.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(), sagres::N("ENT_TRANSF", 6), sagres::ABruto("TIPO", 1), sagres::V("VALOR"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 35);

} // namespace

TransfRecebida::TransfRecebida()
    : GeradorArquivo({.arquivo = "TransfRecebida.txt", .titulo = u"24. TRANSFRECEBIDA", .leiaute = kLeiaute})
{}

// Um código de unidade que nenhuma entidade pode ter não acha transferência: o arquivo fica vazio.
bool TransfRecebida::pula(const ContextoExecucao& c) const
{
    return !CodigoUnidadeTransferencia(c.entrada().unidade).has_value();
}

ConsultaSql TransfRecebida::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    const qint64 unidade = *CodigoUnidadeTransferencia(c.entrada().unidade);
    // Bound in the order the WHERE clause expects: destination unit code, then the two BETWEEN
    // bounds.
    return {QString::fromUtf8(sql::kTransfRecebida), {Valor(unidade), c.inicio(), c.fim()}};
}
