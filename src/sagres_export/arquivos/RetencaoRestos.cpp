/*
 * Builds file 29. The main query gives one summed row per restos-a-pagar commitment with receipts
 * in the month. prepara creates two commands on the run's connection. linha rebinds and opens them
 * for each row to fetch the month's withheld installment and the commitment's first revenue code.
 * conclui releases them, so linha depends on prepara having run first.
 */
#include "sagres_export/arquivos/RetencaoRestos.h"

#include "sagres_export/RestosAPagar.h"
#include "sagres_export/Retencoes.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),    sagres::ABruto("ANO", 4), sagres::N("UNIDADE", 5),   sagres::N("NEMPG", 7),
    sagres::N("ID", 7), sagres::V("VAREC"),       sagres::ABruto("TIPO", 1), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 52);

} // namespace

RetencaoRestos::RetencaoRestos()
    : GeradorArquivo({.arquivo = "RetencaoRestos.txt", .titulo = u"29. RETENCAO RESTOS", .leiaute = kLeiaute})
{}

ConsultaSql RetencaoRestos::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return sql::kRetencaoRestos.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void RetencaoRestos::prepara(QuadroGerador& q)
{
    // The commands are built once per run, so each row only rebinds parameters.
    m_parcela.emplace(q.contexto().conexao(), sql::kParcelaRetidaRestos.texto());
    m_receita.emplace(q.contexto().conexao(), sql::kReceitaRetidaRestos.texto());
}

void RetencaoRestos::linha(LinhaGerador& l)
{
    const ContextoExecucao& c = l.contexto();
    const Valor& PKEMP = l.campo("PKEMP");
    // Sem parcela retida no mês o identificador fica nulo e o campo numérico dá "0000000"; sem receita
    // com ficha, o código vazio dá o tipo "5".
    m_parcela->defineTodos({PKEMP, c.inicio(), c.fim()});
    m_receita->defineTodos({PKEMP});
    // ANO comes from the commitment's date through AnoRestos, not from the run's year.
    l.define("ANO", AnoRestos(l.campo("DATAE").data()))
        .define("NEMPG", c.nempg(l.texto("NEMPG")))
        .define("ID", m_parcela->abre().campo(QStringLiteral("ID")))
        .define("TIPO", TipoRetencao(m_receita->abre().texto(QStringLiteral("CODRE"))));
}

void RetencaoRestos::conclui(QuadroGerador&)
{
    // Releases both commands when the run ends; the next prepara creates them again.
    m_parcela.reset();
    m_receita.reset();
}
