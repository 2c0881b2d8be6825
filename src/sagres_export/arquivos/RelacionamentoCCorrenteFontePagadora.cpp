#include "sagres_export/arquivos/RelacionamentoCCorrenteFontePagadora.h"

namespace {

// A fonte é o número inteiro escrito à esquerda ("0 " quando a conta não tem fonte).
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::N("CONTA", 12),
    sagres::ABruto("FONCODIGO", 2),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 26);

constexpr CampoSagres kRegistroFixo[] = {
    sagres::zeros(),
    sagres::fixo("000000000000"),
    sagres::fixo("93"),
    sagres::zeros(),
};
static_assert(sagres::valido(kRegistroFixo) && sagres::largura(kRegistroFixo) == 26);

} // namespace

RelacionamentoCCorrenteFontePagadora::RelacionamentoCCorrenteFontePagadora()
    : GeradorArquivo({.arquivo = "RelacionamentoCCorrenteFontePagadora.txt",
                      .titulo = u"8. RELACIONAMENTO CONTA CORRENTE - FONTE PAGADORA",
                      .leiaute = kLeiaute})
{}

ConsultaSql RelacionamentoCCorrenteFontePagadora::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // Em janeiro todas as contas, sem valores de data; nos outros meses, as do mês.
    if (c.janeiro())
        return sql::kRelacionamentoCCorrenteJaneiro.consulta(c.entidade());
    return sql::kRelacionamentoCCorrenteMes.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void RelacionamentoCCorrenteFontePagadora::prepara(QuadroGerador& q)
{
    q.escreve(RegistroSagres(kRegistroFixo));
}
