/*
 * Writes file 26 from the month's negative VADEM entries on restos accounts (BALCO 3211%). Each
 * row takes its year and liquidation from the annulled commitment's DATAE and DTLIQ, its number
 * from the context's nempg, and a cleaned history.
 */
#include "sagres_export/arquivos/CancelamentoRestos.h"

#include "sagres_export/FuncoesTce.h"
#include "sagres_export/RestosAPagar.h"

namespace {

// NUMEST é o número do empenho anulado como está na base (sem o formato do número de empenho).
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),        sagres::ABruto("ANO", 4),    sagres::N("UNIDADE", 5),
    sagres::N("NUMEST", 7), sagres::N("NEMPG", 7),       sagres::D("DATAEST"),
    sagres::V("VADEM"),     sagres::A("HISTORICO", 120), sagres::ABruto("LIQUIDADO", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 180);

} // namespace

CancelamentoRestos::CancelamentoRestos()
    : GeradorArquivo(
          {.arquivo = "CancelamentoRestos.txt", .titulo = u"26. CANCELAMENTORESTO", .leiaute = kLeiaute})
{}

ConsultaSql CancelamentoRestos::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The two dates bind the DATAE range in `antes`; the entity value follows, before the BALCO
    // filter in `depois`.
    return sql::kCancelamentoRestos.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void CancelamentoRestos::linha(LinhaGerador& l)
{
    // DATAE and DTLIQ come from subqueries on the annulled commitment, so they are null when that
    // commitment does not exist.
    l.define("ANO", AnoRestos(l.campo("DATAE").data()))
        .define("NEMPG", l.contexto().nempg(l.texto("NEMPG")))
        .define("HISTORICO", HistoricoCancelamentoRestos(l.texto("PRODU")))
        .define("LIQUIDADO", LiquidadoRestos(l.campo("DTLIQ").data()));
}

QString HistoricoCancelamentoRestos(const QString& PRODU)
{
    if (PRODU.isEmpty())
        return QStringLiteral("NAO INFORMADO");
    // Line breaks are removed before cleaning, and the cut keeps the text within the 120-character
    // field.
    return LimpaTexto(RemoveQuebraLinha(PRODU)).left(120);
}

QString LiquidadoRestos(const QDate& DTLIQ)
{
    // An invalid date, a null one included, gives "N".
    return DataValida(DTLIQ) ? QStringLiteral("S") : QStringLiteral("N");
}
