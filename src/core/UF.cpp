/*
 * Maps a state abbreviation to its ordinal in the TPCASPUF order and gives each state's revenue
 * code length and default subdesdobro. Only PR, RO and TO differ; every other value, including -1,
 * gets the common length and pattern.
 */
#include "core/UF.h"

#include <QStringList>

int indiceUF(const QString& sigla)
{
    // Listed in the same alphabetical order as the enum, so position i is the ordinal; for example
    // "pr" matches at index 17, which is ufPR.
    static const QStringList siglas = {u"AC"_qs, u"AL"_qs, u"AM"_qs, u"AP"_qs, u"BA"_qs, u"CE"_qs, u"DF"_qs,
                                       u"ES"_qs, u"GO"_qs, u"MA"_qs, u"MG"_qs, u"MS"_qs, u"MT"_qs, u"PA"_qs,
                                       u"PB"_qs, u"PE"_qs, u"PI"_qs, u"PR"_qs, u"RJ"_qs, u"RN"_qs, u"RO"_qs,
                                       u"RR"_qs, u"RS"_qs, u"SC"_qs, u"SE"_qs, u"SP"_qs, u"TO"_qs};
    for (qsizetype i = 0; i < siglas.size(); ++i) {
        if (siglas[i].compare(sigla, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int TamanhoCodreUF(int uf)
{
    switch (uf) {
    case ufPR:
        return 12;
    case ufRO:
        return 14;
    case ufTO:
        return 16;
    default:
        return 8;
    }
}

QString SubdesdobroPadraoUF(int uf)
{
    switch (uf) {
    case ufPR:
        return QStringLiteral("0000");
    case ufRO:
        return QStringLiteral("000000");
    case ufTO:
        return QStringLiteral("00000000");
    default:
        return QStringLiteral("00");
    }
}
