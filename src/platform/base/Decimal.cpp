/*
 * Exact decimals held as a 64-bit integer scaled by 10^escala, with escala from 0 to 18. Addition
 * and comparison first bring both operands to the larger scale. Formatting rounds half away from
 * zero. Arithmetic overflow throws std::overflow_error, while text that cannot be read yields
 * nullopt.
 */
#include "platform/base/Decimal.h"

#include <QStringBuilder>

#include <stdexcept>

namespace {

qint64 potencia10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The builtin detects signed overflow, so an out-of-range product throws instead of wrapping.
qint64 multiplica(qint64 valor, qint64 fator)
{
    qint64 r = 0;
    if (__builtin_mul_overflow(valor, fator, &r))
        throw std::overflow_error("valor decimal fora da faixa");
    return r;
}

} // namespace

Decimal::Decimal(qint64 inteiro, int escala) : m_inteiro(inteiro), m_escala(escala)
{
    if (escala < 0 || escala > 18)
        throw std::invalid_argument("escala decimal fora da faixa");
}

// Trace: "-12,50" gives inteiro 1250 and escala 2, hence -12.50. It returns nullopt for a second
// separator, no digits at all ("-", ","), more than 18 fraction digits, or an integer overflow.
std::optional<Decimal> Decimal::deTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') {
        neg = t[0] == u'-';
        ++i;
    }
    qint64 inteiro = 0;
    int escala = 0;
    bool viuSeparador = false;
    bool viuDigito = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' || c == u',') {
            if (viuSeparador)
                return std::nullopt;
            viuSeparador = true;
            continue;
        }
        // isDigit also accepts non-ASCII digits; the upper bound keeps only '0' to '9', so d stays
        // 0 to 9.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        viuDigito = true;
        const int d = c.unicode() - '0';
        if (__builtin_mul_overflow(inteiro, 10, &inteiro) || __builtin_add_overflow(inteiro, d, &inteiro))
            return std::nullopt;
        if (viuSeparador && ++escala > 18)
            return std::nullopt;
    }
    if (!viuDigito)
        return std::nullopt;
    return Decimal(neg ? -inteiro : inteiro, escala);
}

// Only raises the scale; lower targets return the value unchanged. Example: 1.5 (15, 1) at scale 3
// becomes 1500.
Decimal Decimal::comEscala(int escala) const
{
    if (escala <= m_escala)
        return *this;
    return Decimal(multiplica(m_inteiro, potencia10(escala - m_escala)), escala);
}

Decimal Decimal::arredondado(int casas) const
{
    if (casas >= m_escala)
        return comEscala(casas);
    const qint64 divisor = potencia10(m_escala - casas);
    const qint64 absoluto = m_inteiro < 0 ? -m_inteiro : m_inteiro;
    qint64 q = absoluto / divisor;
    // Rounds the absolute value and then restores the sign, making it half away from zero.
    // Example: -1.25 (-125, 2) to 1 place gives divisor 10, q 12, remainder 5*2 >= 10, so -13,
    // i.e. -1.3.
    if ((absoluto % divisor) * 2 >= divisor)
        ++q;
    return Decimal(m_inteiro < 0 ? -q : q, casas);
}

double Decimal::paraDouble() const
{
    return static_cast<double>(m_inteiro) / static_cast<double>(potencia10(m_escala));
}

QString Decimal::texto(int casas, QChar separadorDecimal, QChar separadorMilhar) const
{
    const Decimal r = arredondado(casas);
    const quint64 absoluto = r.m_inteiro < 0 ? 0 - static_cast<quint64>(r.m_inteiro) : static_cast<quint64>(r.m_inteiro);
    QString digitos = QString::number(absoluto);
    // Pads so at least one integer digit remains. Example: 5 at scale 2 gives "5", then "005",
    // printed "0,05".
    if (digitos.size() <= casas)
        digitos = QString(casas + 1 - digitos.size(), u'0') + digitos;
    QString parteInteira = digitos.left(digitos.size() - casas);
    if (!separadorMilhar.isNull()) {
        // Inserts from the right every three digits: "1234567" becomes "1234.567" and then
        // "1.234.567".
        for (qsizetype p = parteInteira.size() - 3; p > 0; p -= 3)
            parteInteira.insert(p, separadorMilhar);
    }
    // The sign is taken after rounding, so -0.004 at 2 places prints "0,00" with no minus.
    QString saida = r.m_inteiro < 0 ? QStringLiteral("-") : QString();
    saida += parteInteira;
    if (casas > 0)
        saida += separadorDecimal % digitos.right(casas);
    return saida;
}

QString Decimal::textoSql() const
{
    return texto(m_escala, u'.');
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int e = std::max(a.m_escala, b.m_escala);
    qint64 r = 0;
    if (__builtin_add_overflow(a.comEscala(e).m_inteiro, b.comEscala(e).m_inteiro, &r))
        throw std::overflow_error("valor decimal fora da faixa");
    return Decimal(r, e);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + (-b);
}

bool operator==(const Decimal& a, const Decimal& b)
{
    return (a <=> b) == std::strong_ordering::equal;
}

// Aligning scales makes 1.5 equal 1.50. Rescaling a large value can throw overflow_error even in a
// comparison.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    const int e = std::max(a.m_escala, b.m_escala);
    return a.comEscala(e).m_inteiro <=> b.comEscala(e).m_inteiro;
}
