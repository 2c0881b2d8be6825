#include "sagres_export/arquivos/SaldoInicial.h"

namespace {

// O total do caixa vem com a conta '000000000000'.
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::N("CONTA", 12),
    sagres::V("SALDOINICIAL"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 40);

} // namespace

SaldoInicial::SaldoInicial()
    : GeradorArquivo({.arquivo = "SaldoInicial.txt", .titulo = u"31. SALDOINICIAL", .leiaute = kLeiaute})
{}

bool SaldoInicial::pula(const ContextoExecucao& c) const
{
    return c.entrada().chINICIAL;
}

ConsultaSql SaldoInicial::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return sql::saldoInicial(c.entidade(), {c.fim(), c.fim()});
}

void SaldoInicial::linha(LinhaGerador& l)
{
    // A linha do caixa sempre vem; sem conta de caixa a soma é nula e nada é escrito.
    if (l.campo("SALDOINICIAL").nulo())
        l.naoEscreve();
}
