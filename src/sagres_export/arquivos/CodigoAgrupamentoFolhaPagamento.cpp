#include "sagres_export/arquivos/CodigoAgrupamentoFolhaPagamento.h"

namespace {

// O registro não vem da base: a consulta só dá ao quadro a linha única em que ele é escrito.
const QString kLinhaUnica = QStringLiteral("SELECT 1 AS LINHA FROM RDB$DATABASE");

} // namespace

CodigoAgrupamentoFolhaPagamento::CodigoAgrupamentoFolhaPagamento()
    : GeradorArquivo({.arquivo = "CodigoAgrupamentoFolhaPagamento.txt",
                      .titulo = u"46. CÓDIGO AGRUPAMENTO FOLHA PAGAMENTO ",
                      .leiaute = leiaute::kCodigoAgrupamentoFolhaPagamento})
{}

bool CodigoAgrupamentoFolhaPagamento::pula(const ContextoExecucao& c) const
{
    return !AgrupamentoFolhaNoMes(c.inicio().month());
}

ConsultaSql CodigoAgrupamentoFolhaPagamento::consulta(QuadroGerador&)
{
    return {kLinhaUnica, {}};
}

void CodigoAgrupamentoFolhaPagamento::linha(LinhaGerador& l)
{
    l.define("CODIGO", kCodigoAgrupamentoFolha).define("NOME", kNomeAgrupamentoFolha);
}

bool AgrupamentoFolhaNoMes(int mes)
{
    return mes == 1;
}
