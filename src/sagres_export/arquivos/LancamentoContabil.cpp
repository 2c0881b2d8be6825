/*
 * Generates file 34: each numbered entry's net per account. December uses the command without the
 * IE < 32 filter; other months keep it. Zero nets are dropped, the rest get a nature code and an
 * unsigned value. The file is marked incomplete when file 33 left entries unnumbered.
 */
#include "sagres_export/arquivos/LancamentoContabil.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),        sagres::N("SEQ_SAGRES", 8),
    sagres::Z("BALCO", 25), sagres::ABruto("NATUREZA", 1),
    sagres::V("VALOR"),     sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 62);

} // namespace

LancamentoContabil::LancamentoContabil()
    : GeradorArquivo(
          {.arquivo = "LancamentoContabil.txt", .titulo = u"34. LANCAMENTO CONTABIL", .leiaute = kLeiaute})
{}

ConsultaSql LancamentoContabil::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    const auto& comando =
        c.inicio().month() == 12 ? sql::kLancamentoContabilDezembro : sql::kLancamentoContabilMes;
    // DATAE carries a time, so the end bound is the day after the last, matched with < in the SQL.
    return comando.consulta(c.entidade(), {c.inicio(), c.fim().addDays(1)});
}

void LancamentoContabil::linha(LinhaGerador& l)
{
    const Decimal valor = l.campo("VALOR").decimal();
    const QString natureza = NaturezaLancamento(valor);
    // An empty nature means the net is exactly zero; the row is suppressed instead of written.
    if (natureza.isEmpty()) {
        l.naoEscreve();
        return;
    }
    // The sign moves into NATUREZA: -10.50 gives "1" and 10.50, while 10.50 gives "2" and 10.50.
    l.define("NATUREZA", natureza).define("VALOR", valor.absoluto());
}

void LancamentoContabil::conclui(QuadroGerador& q)
{
    // As linhas do lote recusado faltam também aqui; o achado está no log do arquivo 33.
    if (q.passagem().lancamentosSemNumero)
        q.incompleto();
}

QString NaturezaLancamento(const Decimal& valor)
{
    if (valor.zero())
        return {};
    return valor.negativo() ? QStringLiteral("1") : QStringLiteral("2");
}
