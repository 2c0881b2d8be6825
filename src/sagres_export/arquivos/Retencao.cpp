/*
 * Builds file 20 (Retencao.txt). A SQL query joins each receipt to its commitment, supplier,
 * expense line and revenue line, and keeps only the month's dates. The entity condition is added
 * on the DESDIS alias. linha then fills the year, the commitment number, a default sub-number and
 * the retention type taken from the revenue code.
 */
#include "sagres_export/arquivos/Retencao.h"

#include "sagres_export/FuncoesTce.h"
#include "sagres_export/Retencoes.h"

namespace {

// The fields are in output order. The static_assert below fails the build if a change breaks the
// layout or its 52-character width.
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("NEMPG", 7),
    sagres::N("NUMSUB", 7),
    sagres::V("VAREC"),
    sagres::ABruto("TIPO_RETENCAO", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 52);

// D é a ficha de receita em que a retenção foi arrecadada.
const QString kSql = QStringLiteral("SELECT T.CODAUDESP AS UNIDADE, B.NEMPG, A.NUMSUB, A.VAREC, D.CODRE "
                                    "FROM RECEIT A "
                                    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                                    "INNER JOIN DESFOR E ON E.CODIF = B.CODIF "
                                    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                                    "INNER JOIN RECDIS D ON D.FICHA = A.FICHA "
                                    "LEFT JOIN TABUNIDADE T ON T.CODLO = C.CODLO "
                                    "WHERE A.DTLAN BETWEEN ? AND ? AND C.EXTRA = 'N'");

// A condição de entidade sobre C (DESDIS), no fim.
constexpr ComandoEntidade kEntidade{{}, "C"};

} // namespace

Retencao::Retencao()
    : GeradorArquivo({.arquivo = "Retencao.txt", .titulo = u"20. RETENCAO ", .leiaute = kLeiaute})
{}

ConsultaSql Retencao::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // c.inicio() and c.fim() fill the two BETWEEN placeholders of kSql, in that order.
    return ConsultaSql{kSql, {c.inicio(), c.fim()}} + kEntidade.consulta(c.entidade());
}

void Retencao::linha(LinhaGerador& l)
{
    // NUMSUB is read once, so the empty check and the written value use the same text. Empty text
    // becomes "1"; any other value is written as read.
    const QString NUMSUB = l.texto("NUMSUB");
    // ANO comes from the run's context, not the row. NEMPG goes through the context's nempg before
    // it is written. CODRE is read only to derive TIPO_RETENCAO.
    l.define("ANO", l.contexto().ano())
        .define("NEMPG", l.contexto().nempg(l.texto("NEMPG")))
        .define("NUMSUB", NUMSUB.isEmpty() ? QStringLiteral("1") : NUMSUB)
        .define("TIPO_RETENCAO", TipoRetencao(l.texto("CODRE")));
}
