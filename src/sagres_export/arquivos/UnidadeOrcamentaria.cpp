/*
 * Builds file 2. The query gives a distinct list of units that have DESORC lines, with their name
 * and the first character of CODTCE as TIPO. The date clause is built by the context from
 * kFiltroMes. linha records findings for an empty code, an empty name or an empty type. It then
 * fills the secretary, CPF and the act's first character from the export input.
 */
#include "sagres_export/arquivos/UnidadeOrcamentaria.h"

#include "platform/db/Conexao.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),      sagres::N("UNIDADE", 5),  sagres::A("NOME", 50),     sagres::A("SECRETARIO", 60),
    sagres::N("CPF", 11), sagres::ABruto("ATO", 1), sagres::ABruto("TIPO", 1), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 140);

// DISTINCT keeps one row per unit, even when DESORC has many lines for it.
const QString kSql = QStringLiteral("SELECT DISTINCT TABUNIDADE.CODAUDESP AS UNIDADE, TABUNIDADE.NOME, "
                                    "SUBSTRING(TABUNIDADE.CODTCE FROM 1 FOR 1) AS TIPO "
                                    "FROM TABUNIDADE INNER JOIN DESORC ON DESORC.CODLO = TABUNIDADE.CODLO ");
const QString kFiltroMes =
    QStringLiteral(" WHERE (TABUNIDADE.DT_INSERIR >= ? AND TABUNIDADE.DT_INSERIR<= ?)");

// A chave do achado de unidade sem nome vem da primeira unidade com o código.
const QString kSqlUnidade = QStringLiteral("SELECT PODER, CODLO FROM TABUNIDADE WHERE CODAUDESP = ?");

} // namespace

UnidadeOrcamentaria::UnidadeOrcamentaria()
    : GeradorArquivo({.arquivo = "UnidadeOrcamentaria.txt",
                      .titulo = u"2. UNIDADE ORCAMENTARIA",
                      .seq = 2,
                      .tipo = u"UNIDADE ORCAMENTARIA",
                      .leiaute = kLeiaute})
{}

ConsultaSql UnidadeOrcamentaria::consulta(QuadroGerador& q)
{
    // The context builds the date filter from kFiltroMes. Its SQL is appended to kSql, and its
    // values become the query's only parameters.
    const ConsultaSql data = q.contexto().clausulaData(QString(), kFiltroMes);
    return {kSql + data.sql, data.valores};
}

void UnidadeOrcamentaria::linha(LinhaGerador& l)
{
    const Valor& unidade = l.campo("UNIDADE");
    // The code is checked first. The name check runs only for a unit that has a code, because the
    // cadastre lookup needs it.
    if (unidade.texto().isEmpty()) {
        l.achado(QString(), QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO"),
                 QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA"));
    } else if (l.texto("NOME").isEmpty()) {
        // Only the first matching row is read. For CODLO "1234567" and PODER P, the key becomes
        // "(P) (23) (45)", taking characters two and three, then four and five.
        const Dataset cadastro = l.contexto().conexao().consulta(kSqlUnidade, {unidade});
        const QString codlo = cadastro.texto(QStringLiteral("CODLO"));
        const QString id = u'(' + cadastro.texto(QStringLiteral("PODER")) + QStringLiteral(") (") +
                           codlo.mid(1, 2) + QStringLiteral(") (") + codlo.mid(3, 2) + u')';
        l.achado(id, QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"),
                 QStringLiteral(
                     "INFORME OU CADASTRE-A NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA"));
    }
    // The type check is separate from the others, so one row can log both a code or name finding
    // and a type finding.
    if (l.texto("TIPO").isEmpty())
        l.achado(
            QString(), QStringLiteral("TIPO DA NATUREZA JURÍDICA DA UNIDADE ORCAMENTARIA INVALIDO"),
            QStringLiteral("INFORME NESSE MÓDULO, NO MENU RELACIONAMENTO DAS TABELAS, RELACIONAMENTO DAS "
                           "UNIDADES ORÇAMENTÁRIAS"));

    const EntradaExportacao& e = l.contexto().entrada();
    // These three fields come from the export input and are the same for every row of the run. ATO
    // keeps only its first character.
    l.define("SECRETARIO", e.nome).define("CPF", e.cpf).define("ATO", e.ato.left(1));
}
