/*
 * Turns a report value into its printed text. A null value gives an empty string. A number goes
 * through the mask when one is given; otherwise a Decimal keeps its own scale, and a double keeps
 * 15 significant digits. A date goes through the date mask, or uses the value's own text when
 * there is no mask.
 */
#include "platform/report/FormatoTexto.h"

#include "platform/regional/Regional.h"

#include <variant>

namespace relatorio {

QString formataValor(const Valor& valor, const QString& formato, bool brancoSeZero)
{
    const auto& dado = valor.dado();
    if (valor.nulo())
        return {};
    const bool numero = std::holds_alternative<qint64>(dado) || std::holds_alternative<Decimal>(dado) ||
                        std::holds_alternative<double>(dado);
    if (numero) {
        const Decimal d = valor.decimal();
        // The zero check comes before the mask, so a zero stays blank even when a format is set.
        if (brancoSeZero && d.zero())
            return {};
        if (!formato.isEmpty())
            return regional::formataMascara(d, formato);
        if (const auto* exato = std::get_if<Decimal>(&dado))
            return regional::formataValor(*exato, exato->escala(), false);
        // The 'g' form keeps at most 15 significant digits, then the point is swapped for the
        // regional decimal separator: 2.5 becomes 2, the separator, then 5.
        if (const auto* real = std::get_if<double>(&dado))
            return QString::number(*real, 'g', 15).replace(u'.', QChar(regional::kSeparadorDecimal));
        // The only numeric alternative left here is qint64, which prints through the value's own
        // text.
        return valor.texto();
    }
    if (std::holds_alternative<QDate>(dado) || std::holds_alternative<QDateTime>(dado))
        return formato.isEmpty() ? valor.texto() : regional::formataDataMascara(valor.data(), formato);
    return valor.texto();
}

} // namespace relatorio
