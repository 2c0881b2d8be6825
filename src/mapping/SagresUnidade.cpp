/*
 * Backs the window for budget units: it lists the TABUNIDADE rows whose CODLO is used in the
 * fiscal year and saves their NOME, CODAUDESP and CODTCE. mostra reads the year from cdsCli and
 * counts the matching units with the same union wrapped in COUNT. It opens cdsUnidade only when
 * that count is nonzero, binding the first day of the year to the CALCULA_APAGAR parameter. salva
 * writes through gravaAceitas, keyed by PODER, ORGAO and UNIDADE.
 */
#include "mapping/SagresUnidade.h"

#include "platform/app/Mensagem.h"
#include "core/BaseDados.h"
#include "mapping/GravacaoMapeamento.h"

#include <QDate>

namespace {

// As unidades usadas no exercício: as das fichas orçamentárias, as do exercício anterior dos empenhos de
// entidade existente e as dos empenhos ainda a pagar na data (o primeiro dia do exercício).
const QString kSqlUsadas = QStringLiteral(
    "SELECT T.CODLO FROM TABUNIDADE T "
    "INNER JOIN DESDIS D ON D.CODLO = T.CODLO "
    "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
    "WHERE D.EXTRA = 'N' AND T.CODLO IS NOT NULL AND T.CODLO <> '' "
    "UNION "
    "SELECT P.CODLO_ANT FROM DESPES P "
    "INNER JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT "
    "LEFT JOIN DESDIS D ON D.FICHA = P.FICHA "
    "LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
    "WHERE E.EMPRESA IS NOT NULL AND P.CODLO_ANT IS NOT NULL AND P.CODLO_ANT <> '' "
    "UNION "
    "SELECT P.CODLO_ANT FROM CALCULA_APAGAR(?) A "
    "INNER JOIN DESDIS D ON D.FICHA = A.FICHA "
    "INNER JOIN DESPES P ON P.PKEMP = A.PKEMP "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT "
    "LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
    "WHERE SUBSTRING(D.BALCO FROM 1 FOR 4) = '3211' AND A.VADEM > 0 "
    "AND P.CODLO_ANT IS NOT NULL AND P.CODLO_ANT <> ''");

// Both derived queries carry the single ? placeholder of kSqlUsadas, which mostra fills with one
// value, the date.
const QString kSqlContaUsadas = QStringLiteral("SELECT COUNT(*) AS TOT FROM (") + kSqlUsadas + QStringLiteral(")");
const QString kSqlUnidade =
    QStringLiteral("SELECT * FROM TABUNIDADE WHERE CODLO IN (") + kSqlUsadas + QStringLiteral(")");

} // namespace

SagresUnidade::SagresUnidade(Tdm& modulo) : cdsUnidade(modulo.Conexao, kSqlUnidade), m_modulo(modulo)
{
    cdsUnidade.recusaInsercao(true);
    cdsUnidade.recusaExclusao(true);
    m_gravacao.tabela = QStringLiteral("TABUNIDADE");
    m_gravacao.chave = QStringList{QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE")};
    // CODLO fica de fora: os registros da contabilidade apontam para a unidade por ele.
    m_gravacao.campos = QStringList{QStringLiteral("NOME"), QStringLiteral("CODAUDESP"), QStringLiteral("CODTCE")};
}

// The static list is built on the first call and returned by reference, so every caller sees the
// same items in the same order.
const QStringList& SagresUnidade::naturezas()
{
    static const QStringList itens{
        QStringLiteral("1 Câmara Municipal"),
        QStringLiteral("2 Prefeitura Municipal/Secretarias"),
        QStringLiteral("3 Autarquia"),
        QStringLiteral("4 Fundação"),
        QStringLiteral("5 Sociedade de Economia Mista"),
        QStringLiteral("6 Fundos"),
        QStringLiteral("7 Empresas Públicas"),
        QStringLiteral("8 Autarquia Previdenciária"),
        QStringLiteral("9 Fundo Previdenciário"),
    };
    return itens;
}

void SagresUnidade::mostra()
{
    m_modulo.cdsCli.abre();
    // MEXER is taken as the fiscal year. For example, 2024 gives 2024-01-01, the date bound to
    // CALCULA_APAGAR in both queries.
    const int ano = static_cast<int>(m_modulo.cdsCli.campo(QStringLiteral("MEXER")).inteiro());
    const Valor data(QDate(ano, 1, 1));
    // The query is closed before the check, so the early return below leaves it closed instead of
    // holding an earlier result.
    cdsUnidade.fecha();
    if (m_modulo.Conexao.consulta(kSqlContaUsadas, {data}).campo(QStringLiteral("TOT")).inteiro() == 0) {
        mensagem::mostra(msgsagres::kAtencao, msgsagres::kSemUnidade, mensagem::Icone::Informacao);
        return;
    }
    // The parameters must be set before abre, or the placeholder in the IN subquery stays unbound.
    cdsUnidade.parametros() = {data};
    cdsUnidade.abre();
    // Only the key columns PODER, ORGAO and UNIDADE remain required, matched without regard to
    // case. Every other column, including the editable ones, may be left empty.
    for (const Campo& c : std::vector<Campo>(cdsUnidade.campos()))
        cdsUnidade.definicao(c.nome).obrigatorio =
            m_gravacao.chave.contains(c.nome, Qt::CaseInsensitive);
    cdsUnidade.definicao(QStringLiteral("CODTCE")).tamanho = 20;
    cdsUnidade.definicao(QStringLiteral("CODLO")).rotulo = QStringLiteral("Unidade");
    cdsUnidade.definicao(QStringLiteral("NOME")).rotulo = QStringLiteral("Descrição da Unidade Orçamentária");
    cdsUnidade.definicao(QStringLiteral("CODAUDESP")).rotulo = QStringLiteral("Env. SAGRES");
    cdsUnidade.definicao(QStringLiteral("CODTCE")).rotulo = QStringLiteral("Tipo");
    cdsUnidade.primeiro();
}

bool SagresUnidade::salva()
{
    // The success message appears only when gravaAceitas reports that nothing was refused.
    if (!gravaAceitas(m_modulo.Conexao, cdsUnidade, m_gravacao))
        return false;
    mensagem::mostra(msgsagres::kAtencao, msgsagres::kSalvo, mensagem::Icone::Informacao);
    return true;
}
