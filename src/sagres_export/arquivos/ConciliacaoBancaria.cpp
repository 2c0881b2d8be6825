/*
 * Writes file 30 from the CONCILIA procedure's items for the month, leaving out the cash account.
 * Each row's amount is chosen by its group, rows whose amount is zero are not written, and
 * surviving rows carry a running sequence number.
 */
#include "sagres_export/arquivos/ConciliacaoBancaria.h"

#include "sagres_export/FuncoesTce.h"

#include <optional>

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::N("CONTA", 12),
    sagres::N("SEQUENCIA", 8),
    sagres::ABruto("GRUPO", 1),
    sagres::ABruto("DESCRICAO", 150),
    sagres::ABruto("DATA", 8),
    sagres::N("CHEQN", 6),
    sagres::fixo("00000000000"),
    sagres::V("VALOR"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 224);

// Keeps null apart from zero, so that ValorConciliacao decides the substitute.
std::optional<Decimal> decimalOuNulo(const Valor& v)
{
    return v.nulo() ? std::nullopt : std::optional<Decimal>(v.decimal());
}

} // namespace

ConciliacaoBancaria::ConciliacaoBancaria()
    : GeradorArquivo(
          {.arquivo = "ConciliacaoBancaria.txt", .titulo = u"30. CONCILIACAOBANCARIA", .leiaute = kLeiaute})
{}

ConsultaSql ConciliacaoBancaria::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // Resets the numbering on each query, so every generation starts again at 1.
    m_sequencia = 0;
    // The values bind CONCILIA(?) with the last day, then the DTLAN range; all three "?" are in
    // `antes`, so the entity value stays last.
    return sql::kConciliacaoBancaria.consulta(c.entidade(), {c.fim(), c.inicio(), c.fim()});
}

void ConciliacaoBancaria::linha(LinhaGerador& l)
{
    // Counts before the zero check, so skipped items use up a number: items worth 0 and 5 write
    // only the second, with SEQUENCIA 2.
    ++m_sequencia;
    const QString GRUPO = l.texto("GRUPO");
    const Decimal valor =
        ValorConciliacao(GRUPO, decimalOuNulo(l.campo("SALDO")), decimalOuNulo(l.campo("VALOR")));
    if (!ConciliacaoComValor(valor)) {
        l.naoEscreve();
        return;
    }
    const QDate DTLAN = l.campo("DTLAN").data();
    const QString descricao = LimpaTexto(l.texto("NOME"));
    l.define("SEQUENCIA", m_sequencia)
        .define("DESCRICAO", descricao.trimmed().isEmpty() ? QStringLiteral("SEM DESCRICAO") : descricao)
        .define("DATA", DataDDMMAAAA(DataValida(DTLAN) ? DTLAN : l.contexto().fim()))
        .define("VALOR", valor);
}

Decimal ValorConciliacao(const QString& GRUPO, const std::optional<Decimal>& SALDO,
                         const std::optional<Decimal>& VALOR)
{
    // A blank or non-numeric GRUPO gives 0 with toInt, so the item takes VALOR.
    const std::optional<Decimal>& v = GRUPO.trimmed().toInt() == 1 ? SALDO : VALOR;
    return v.value_or(Decimal(0, 2));
}

bool ConciliacaoComValor(const Decimal& valor)
{
    // Compares after rounding, so an amount that rounds to zero at two places is not written.
    return !valor.arredondado(2).zero();
}
