/*
 * Converts whatever Valor holds into text, integer, Decimal, double, date, date-time or boolean by
 * visiting each alternative. Types with no sensible conversion give an empty, invalid or zero
 * result, while a double that no Decimal can hold throws.
 */
#include "platform/base/Valor.h"

#include <cmath>
#include <stdexcept>

namespace {
// Overload set that merges the lambdas below into one visitor; the deduction guide lets
// Visitante{...} deduce its bases.
template <class... F> struct Visitante : F... {
    using F::operator()...;
};
template <class... F> Visitante(F...) -> Visitante<F...>;

/// O real com seis casas; o que é grande demais para elas no inteiro de 64 bits do Decimal (de uns 9,2
/// trilhões para cima) fica com as casas que ainda cabem, que o real nessa grandeza já não distingue. O
/// que nem sem casas cabe, ou não é número, é erro: nunca um zero no lugar do valor.
Decimal decimalDeReal(double v)
{
    if (std::isfinite(v)) {
        // Example: 1e13 with 6 places is "10000000000000.000000", which overflows at 20 digits, so
        // 5 places are used, giving an inteiro of 10^18 at scale 5.
        for (int casas = 6; casas >= 0; --casas) {
            if (const auto d = Decimal::deTexto(QString::number(v, 'f', casas)))
                return *d;
        }
    }
    throw std::overflow_error("valor real fora da faixa de um decimal: " +
                              QString::number(v, 'g', 17).toStdString());
}
} // namespace

QString Valor::texto() const
{
    // Booleans print as True/False, doubles with 15 significant digits, Decimals in their own
    // scale with a dot, dates as dd/MM/yyyy, and bytes as Latin-1.
    return std::visit(Visitante{
                          [](std::monostate) { return QString(); },
                          [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](qint64 v) { return QString::number(v); },
                          [](const Decimal& v) { return v.textoSql(); },
                          [](double v) { return QString::number(v, 'g', 15); },
                          [](const QString& v) { return v; },
                          [](const QDate& v) { return v.toString(QStringLiteral("dd/MM/yyyy")); },
                          [](const QTime& v) { return v.toString(QStringLiteral("HH:mm:ss")); },
                          [](const QDateTime& v) { return v.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); },
                          [](const QByteArray& v) { return QString::fromLatin1(v); },
                      },
                      m_dado);
}

qint64 Valor::inteiro() const
{
    // Decimals and doubles both round half away from zero (2.5 gives 3). Strings go through
    // toLongLong after trimming, so "12.5" or "abc" gives 0.
    return std::visit(Visitante{
                          [](std::monostate) { return qint64{0}; },
                          [](bool v) { return qint64{v ? 1 : 0}; },
                          [](qint64 v) { return v; },
                          [](const Decimal& v) { return v.arredondado(0).inteiro(); },
                          [](double v) { return static_cast<qint64>(std::llround(v)); },
                          [](const QString& v) { return v.trimmed().toLongLong(); },
                          [](const QDate&) { return qint64{0}; },
                          [](const QTime&) { return qint64{0}; },
                          [](const QDateTime&) { return qint64{0}; },
                          [](const QByteArray&) { return qint64{0}; },
                      },
                      m_dado);
}

Decimal Valor::decimal() const
{
    // A string that does not parse becomes a zero Decimal; a double goes through decimalDeReal and
    // may throw.
    return std::visit(Visitante{
                          [](std::monostate) { return Decimal(); },
                          [](bool v) { return Decimal::deInteiro(v ? 1 : 0); },
                          [](qint64 v) { return Decimal::deInteiro(v); },
                          [](const Decimal& v) { return v; },
                          [](double v) { return decimalDeReal(v); },
                          [](const QString& v) { return Decimal::deTexto(v).value_or(Decimal()); },
                          [](const QDate&) { return Decimal(); },
                          [](const QTime&) { return Decimal(); },
                          [](const QDateTime&) { return Decimal(); },
                          [](const QByteArray&) { return Decimal(); },
                      },
                      m_dado);
}

double Valor::real() const
{
    // Checked in order: double, Decimal, then text parsed as a Decimal; anything else goes through
    // inteiro, so true gives 1.0 and dates give 0.
    if (const auto* d = std::get_if<double>(&m_dado))
        return *d;
    if (const auto* d = std::get_if<Decimal>(&m_dado))
        return d->paraDouble();
    if (const auto* s = std::get_if<QString>(&m_dado))
        return Decimal::deTexto(*s).value_or(Decimal()).paraDouble();
    return static_cast<double>(inteiro());
}

QDate Valor::data() const
{
    if (const auto* d = std::get_if<QDate>(&m_dado))
        return *d;
    if (const auto* d = std::get_if<QDateTime>(&m_dado))
        return d->date();
    // Text is read only in dd/MM/yyyy form; other shapes and types give an invalid QDate.
    if (const auto* s = std::get_if<QString>(&m_dado))
        return QDate::fromString(s->trimmed(), QStringLiteral("dd/MM/yyyy"));
    return {};
}

QDateTime Valor::dataHora() const
{
    // A date becomes midnight UTC; text and other types give an invalid QDateTime.
    if (const auto* d = std::get_if<QDateTime>(&m_dado))
        return *d;
    if (const auto* d = std::get_if<QDate>(&m_dado))
        return QDateTime(*d, QTime(0, 0), Qt::UTC); // sem fuso: meia-noite sempre existe
    return {};
}

bool Valor::logico() const
{
    if (const auto* b = std::get_if<bool>(&m_dado))
        return *b;
    // Non-boolean values go through inteiro: "0" and "abc" are false, while "2" and 0.6 are true.
    return inteiro() != 0;
}
