/*
 * Writes Estorno.txt, file 16, from the negative empenhos of non-extra fichas dated in the period.
 * consulta stores the run's entity in the passagem and builds its entity condition from that
 * stored value. linha fills the year, the formatted NEMPG, a history with line breaks removed and
 * whether the empenho has a valid liquidation date.
 */
#include "sagres_export/arquivos/Estorno.h"

#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("NUMEST", 7),
    sagres::N("NEMPG", 7),
    sagres::D("DATAE"),
    sagres::V("VADEM"),
    sagres::ABruto("HISTORICO", 120),
    sagres::ABruto("LIQUIDADO", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 180);

// NUMEST: o número do empenho anulado, que vai como está (sem FORMATA_NEMPG).
const QString kSql = QStringLiteral(
    "SELECT T.CODAUDESP AS UNIDADE, (SELECT D.NEMPG FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS NUMEST, "
    "A.NEMPG, A.DATAE, A.VADEM, A.PRODU, A.DTLIQ "
    "FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO "
    "WHERE A.VADEM < 0 AND B.EXTRA = 'N' AND A.DATAE BETWEEN ? AND ?");

// A condição de entidade sobre B (DESDIS), no fim; a liquidação usa a mesma.
constexpr ComandoEntidade kEntidade{{}, "B"};

} // namespace

Estorno::Estorno()
    : GeradorArquivo({.arquivo = "Estorno.txt", .titulo = u"16. ESTORNO ", .leiaute = kLeiaute})
{}

ConsultaSql Estorno::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The condition is read back from the passagem, so this file is filtered by exactly the entity
    // it leaves there.
    q.passagem().entidadeEstorno = c.entidade();
    return ConsultaSql{kSql, {c.inicio(), c.fim()}} + kEntidade.consulta(c.passagem().entidadeEstorno);
}

void Estorno::linha(LinhaGerador& l)
{
    const QString PRODU = l.texto("PRODU");
    // Only NEMPG goes through contexto().nempg. An empty PRODU becomes "NAO INFORMADO". LIQUIDADO
    // is "S" only when DataValida accepts DTLIQ, so a null or invalid liquidation date gives "N".
    l.define("ANO", l.contexto().ano())
        .define("NEMPG", l.contexto().nempg(l.texto("NEMPG")))
        .define("HISTORICO",
                PRODU.isEmpty() ? QStringLiteral("NAO INFORMADO") : LimpaTexto(RemoveQuebraLinha(PRODU)))
        .define("LIQUIDADO", DataValida(l.campo("DTLIQ").data()) ? QStringLiteral("S") : QStringLiteral("N"));
}
