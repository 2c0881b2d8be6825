/*
 * Generates file 19, the month's payment reversals. The SQL is built from the column list, the
 * payment joins from Pagamentos, the WHERE clause, and then the entity condition that file 18
 * stored in the run, followed by the GROUP BY. Only negative rateio values are selected. They are
 * summed with the sign flipped, so each reversal comes out positive. Each row then gets its year
 * from the commitment date, a context-normalized NEMPG and a fixed history.
 */
#include "sagres_export/arquivos/EstornoPagamento.h"

#include "sagres_export/FuncoesTce.h"
#include "sagres_export/arquivos/Pagamentos.h"

namespace {

// Aqui o histórico e o indicador vêm antes do valor (no Estorno.txt vêm depois).
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),        sagres::ABruto("ANO", 4), sagres::N("UNIDADE", 5),          sagres::N("NEMPG", 7),
    sagres::N("NUMSUB", 7), sagres::D("DTLAN"),       sagres::ABruto("HISTORICO", 120), sagres::fixo("S"),
    sagres::V("VALOR"),     sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 180);

// A.VALOR < 0 in kOnde, combined with SUM(A.VALOR*-1), gives a positive sum per commitment,
// sub-commitment and date.
const QString kColunas = QStringLiteral("SELECT DISTINCT B.DATAE AS DTEMP, T.CODAUDESP AS UNIDADE, A.NEMPG, "
                                        "A.NUMSUB, A.DTLAN, SUM(A.VALOR*-1) AS VALOR ");
// A condição de entidade é a do arquivo 18 (C = DESDIS).
const QString kOnde = QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (A.VALOR < 0) "
                                     "AND (NOT C.BALCO LIKE '3211%' OR C.BALCO IS NULL)");
constexpr ComandoEntidade kEntidadeEGrupos{
    {}, "C", " GROUP BY B.DATAE, T.CODAUDESP, A.NEMPG, A.NUMSUB, A.DTLAN"};

} // namespace

EstornoPagamento::EstornoPagamento()
    : GeradorArquivo(
          {.arquivo = "EstornoPagamento.txt", .titulo = u"19. ESTORNO DE PAGAMENTO", .leiaute = kLeiaute})
{}

ConsultaSql EstornoPagamento::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // Order matters: columns, joins, WHERE, then the entity condition and GROUP BY, so the GROUP
    // BY lands after every condition.
    return ConsultaSql{kColunas + Pagamentos::juncoes() + kOnde, {c.inicio(), c.fim()}} +
           kEntidadeEGrupos.consulta(c.passagem().entidadePagamentos);
}

void EstornoPagamento::linha(LinhaGerador& l)
{
    // ANO is the last four characters of the DDMMAAAA text of DTEMP, the commitment date, not of
    // the reversal's DTLAN.
    l.define("ANO", DataDDMMAAAA(l.campo("DTEMP").data()).right(4))
        .define("NEMPG", l.contexto().nempg(l.texto("NEMPG")))
        .define("HISTORICO", QStringLiteral("NADA INFORMADO"));
}
