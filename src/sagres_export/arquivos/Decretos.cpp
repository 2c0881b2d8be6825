/*
 * Writes Decretos.txt, file 14, from the credit decrees whose DTLAN falls in the month. Each row
 * gets the run's year, plus the decree and law numbers joined with that year by
 * NumeroComExercicio. A blank law number is reported as an achado that names the menu where it is
 * fixed.
 */
#include "sagres_export/arquivos/Decretos.h"

#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::ABruto("NUMERO_DECRETO", 8),
    sagres::ABruto("NUMERO_LEI", 8),
    sagres::D("DTLAN"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 40);

} // namespace

Decretos::Decretos()
    : GeradorArquivo({.arquivo = "Decretos.txt",
                      .titulo = u"14. DECRETOS ",
                      .seq = 14,
                      .tipo = u"DECRETOS",
                      .leiaute = kLeiaute})
{}

// Sem condição de entidade: os decretos de todas as entidades.
ConsultaSql Decretos::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return {sql::kDecretos.texto(), {c.inicio(), c.fim()}};
}

void Decretos::linha(LinhaGerador& l)
{
    const QString& ano = l.contexto().ano();
    const QString DECRETO = l.texto("DECRETO");
    const QString LEI = l.texto("LEI");
    // The query already replaces a null LEI with the budget law, so this catches a blank text or a
    // missing law in both places. The row is still written after the achado.
    if (LEI.trimmed().isEmpty())
        l.achado(DECRETO, QStringLiteral("NUMERO DA LEI INVALIDO"),
                 QStringLiteral(
                     "INFORME NO MODULO CONTAS MENU DESPESA, 6-MANUTENCAO DE DOTACAO, 1-SUPLEMENTACAO"));
    l.define("ANO", ano)
        .define("NUMERO_DECRETO", NumeroComExercicio(DECRETO, ano))
        .define("NUMERO_LEI", NumeroComExercicio(LEI, ano));
}
