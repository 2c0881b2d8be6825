#include "sagres_export/arquivos/CodigoAgrupamentoFolhaPagamento.h"

#include "sagres_export/LeiautesArquivos39a46.h"
#include "sagres_export/RegrasArquivos39a46.h"

namespace {

// O registro não vem da base: a consulta só dá ao quadro a linha única em que ele é escrito.
const QString kLinhaUnica = QStringLiteral("SELECT 1 AS LINHA FROM RDB$DATABASE");

} // namespace

CodigoAgrupamentoFolhaPagamento::CodigoAgrupamentoFolhaPagamento()
    : GeradorArquivo({.arquivo = "CodigoAgrupamentoFolhaPagamento.txt",
                      .titulo = u"46. CÓDIGO AGRUPAMENTO FOLHA PAGAMENTO ",
                      .leiaute = leiaute39a46::kCodigoAgrupamentoFolhaPagamento})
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
