/*
 * Turns a bid number into its numeric form, remembering the last year seen in m_ano between calls.
 * A second function maps a modality text to a two-digit code by the first keyword it contains.
 */
#include "sagres_export/NumeroLicitacao.h"

#include "sagres_export/FuncoesTce.h"

namespace {

bool anoDeQuatroAlgarismos(const QString& ano)
{
    return ano.size() == 4 && SoNumeros(ano) == ano;
}

} // namespace

QString NumeroLicitacao::numero(const QString& NUMLIC)
{
    if (NUMLIC.isEmpty())
        return QStringLiteral("000000000");

    const qsizetype barra = NUMLIC.indexOf(u'/');
    if (barra < 0)
        return ZerosEsquerda(NUMLIC, 5) + m_ano;

    // Only the last five characters before the slash are kept.
    const QString numero = NUMLIC.left(barra).right(5);
    const QString ano = NUMLIC.mid(barra + 1, 10).trimmed();
    // O ano já escrito com quatro algarismos ("7/2013") vale como está.
    if (anoDeQuatroAlgarismos(ano))
        m_ano = ano;
    else if (ano.startsWith(u'0') || ano.startsWith(u'1'))
        m_ano = QStringLiteral("20") + ano;
    else if (ano.startsWith(u'9'))
        m_ano = QStringLiteral("19") + ano;
    else {
        // A year that is none of the known forms sets m_ano to "9999" for later calls, and only
        // the number part is returned.
        m_ano = QStringLiteral("9999");
        return numero;
    }
    return ZerosEsquerda(numero + m_ano, 9);
}

QString CodigoModalidadeLicitacao(const QString& LICIT)
{
    static const struct
    {
        const char16_t* palavra;
        const char16_t* codigo;
    } kModalidades[] = {{u"PREG", u"00"},    {u"CONCORR", u"01"},  {u"TOMADA", u"02"},
                        {u"CONVITE", u"03"}, {u"CONCURSO", u"04"}, {u"LEIL", u"05"}};
    // The first keyword found wins; the comparison is case-sensitive, and a text with no keyword
    // gives "09".
    for (const auto& m : kModalidades) {
        if (LICIT.contains(QString::fromUtf16(m.palavra)))
            return QString::fromUtf16(m.codigo);
    }
    return QStringLiteral("09");
}
