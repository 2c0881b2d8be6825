/*
 * Turns amounts and unit codes into the movement, entry-nature and unit codes of the exported
 * files, using only the arguments.
 */
#include "sagres_export/RegrasArquivos21a34.h"

#include "sagres_export/FuncoesTce.h"

#include <limits>

namespace regras21a34 {

QString tipoMovimentoReceitaOrcamentaria(const QString& codre, const Decimal& valor)
{
    // Only digits count here, so "9.1.1" and "911" both give "3" whatever the amount.
    if (SoNumeros(codre).startsWith(u'9'))
        return QStringLiteral("3");
    return tipoMovimento(valor);
}

QString tipoMovimento(const Decimal& valor)
{
    // Zero is grouped with negatives: 0 gives "2", 0.01 gives "1".
    return !valor.zero() && !valor.negativo() ? QStringLiteral("1") : QStringLiteral("2");
}

std::optional<qint64> codigoUnidadeTransferencia(const QString& unidade)
{
    if (unidade.isEmpty() || unidade.size() > 10)
        return std::nullopt;
    for (const QChar c : unidade) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const qint64 codigo = unidade.toLongLong();
    // Ten digits always fit qint64, but a larger value such as 9999999999 is rejected.
    if (codigo > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return codigo;
}

QString naturezaLancamento(const Decimal& valor)
{
    if (valor.zero())
        return {};
    return valor.negativo() ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace regras21a34
