/*
 * Writes file 4. The query lists distinct projects and activities that are joined to budget
 * expenses, and TIPO is mapped to '1', '2' or '0'. Each row gets a finding when its name is empty.
 */
#include "sagres_export/arquivos/Acao.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),           sagres::N("PROJATIV", 4), sagres::A("NOME", 70),
    sagres::ABruto("TIPO", 1), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 87);

const QString kSql = QStringLiteral(
    "SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME, "
    " CASE  WHEN TABPROJATIV.TIPO = '1' THEN '1'  WHEN TABPROJATIV.TIPO = '2' THEN '2'  ELSE '0' END AS TIPO "
    " FROM TABPROJATIV  INNER JOIN DESORC ON DESORC.PROJATIV = TABPROJATIV.PROJATIV ");
const QString kFiltroMes =
    QStringLiteral(" WHERE (TABPROJATIV.DT_INSERIR >= ? AND TABPROJATIV.DT_INSERIR<= ?)");

} // namespace

Acao::Acao()
    : GeradorArquivo(
          {.arquivo = "Acao.txt", .titulo = u"4. AÇÃO", .seq = 4, .tipo = u"ACAO", .leiaute = kLeiaute})
{}

ConsultaSql Acao::consulta(QuadroGerador& q)
{
    // The date clause and its values are appended after the base SELECT, so the clause's "?" come
    // last and are bound in order.
    const ConsultaSql data = q.contexto().clausulaData(QString(), kFiltroMes);
    return {kSql + data.sql, data.valores};
}

void Acao::linha(LinhaGerador& l)
{
    // An empty NOME records a finding keyed by the project code, with the cadastre path as the
    // solution.
    if (l.texto("NOME").isEmpty())
        l.achado(l.texto("PROJATIV"), QStringLiteral("DENOMINACAO DA ACAO INVALIDA"),
                 QStringLiteral(
                     "INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE"));
}
