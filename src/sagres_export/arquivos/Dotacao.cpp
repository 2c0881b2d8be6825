/*
 * Writes Dotacao.txt, file 5, by summing DOTAC per unit and full budget classification over
 * non-extra fichas, with no entity filter. consulta takes the date clause chosen by the context
 * and leaves that clause in the passagem. linha only adds the run's year.
 */
#include "sagres_export/arquivos/Dotacao.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("FUNCAO", 2),
    sagres::N("SUBFUNCAO", 3),
    sagres::N("PROGRAMA", 4),
    sagres::N("PROJATIV", 4),
    sagres::zeros(),
    sagres::ABruto("CATEGORIA", 1),
    sagres::ABruto("GRUPO", 1),
    sagres::N("MODALIDADE", 2),
    sagres::N("ELEMENTO", 2),
    sagres::V("DOTAC"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 62);

// COALESCE makes a null DOTAC count as zero in the sum. The LEFT JOIN keeps fichas without a
// TABUNIDADE match, with UNIDADE null.
const QString kSql = QStringLiteral(
    "SELECT T.CODAUDESP AS UNIDADE, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, "
    "       D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, "
    "       SUM(COALESCE(D.DOTAC,0)) AS DOTAC FROM DESDIS D  LEFT JOIN TABUNIDADE T ON T.CODLO = D.CODLO ");
// This clause has no placeholders, so it takes every non-extra ficha regardless of DT_INSERIR.
// kFiltroMes adds two date parameters on DT_INSERIR.
const QString kFiltroJaneiro = QStringLiteral(" WHERE  D.EXTRA = 'N' ");
const QString kFiltroMes =
    QStringLiteral(" WHERE (D.DT_INSERIR >= ? AND D.DT_INSERIR<= ?) AND D.EXTRA = 'N' ");
const QString kGrupos =
    QStringLiteral(" GROUP BY        T.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, "
                   "       D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO");

} // namespace

Dotacao::Dotacao() : GeradorArquivo({.arquivo = "Dotacao.txt", .titulo = u"5. DOTAÇÃO", .leiaute = kLeiaute})
{}

ConsultaSql Dotacao::consulta(QuadroGerador& q)
{
    const ConsultaSql data = q.contexto().clausulaData(kFiltroJaneiro, kFiltroMes);
    // ElencoContaContabil::pula reads this text. A blank clause there, with chElenco unset, skips
    // file 6.
    q.passagem().clausulaDataDotacao = data.sql;
    // The date clause sits between the SELECT and the GROUP BY, and it alone supplies the
    // parameter values.
    return {kSql + data.sql + kGrupos, data.valores};
}

void Dotacao::linha(LinhaGerador& l)
{
    l.define("ANO", l.contexto().ano());
}
