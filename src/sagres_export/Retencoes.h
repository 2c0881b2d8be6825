#pragma once

#include <QString>

/// Tipo da retenção (arquivos 20 e 29) pelos sete primeiros caracteres do código da receita: "1113.05" dá
/// "1", "1112.04" dá "2", "1210.29" dá "4"; outro código, também o vazio, dá "5".
inline QString TipoRetencao(const QString& CODRE)
{
    const QString inicio = CODRE.left(7);
    if (inicio == u"1113.05")
        return QStringLiteral("1");
    if (inicio == u"1112.04")
        return QStringLiteral("2");
    if (inicio == u"1210.29")
        return QStringLiteral("4");
    return QStringLiteral("5");
}
