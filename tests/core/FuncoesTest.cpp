/*
 * Table-driven checks of the text helpers. FiltroLike builds an uppercase LIKE condition for each
 * ';'-separated term, and PadroesFiltroLike gives the same patterns unquoted so they can be passed
 * as parameters. The trimming, padding, digit and blank helpers are pinned on their edge cases.
 */
#include "core/Funcoes.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

TEST(Funcoes, FiltroLike)
{
    const struct
    {
        const char* texto;
        const char* condicao;
    } casos[] = {
        {"ab; cd", " (Upper(NOME) like 'AB%') AND  (Upper(NOME) like '% CD%')"},
        {"", " (Upper(NOME) like '%')"},
        {"ab;", " (Upper(NOME) like 'AB%') AND  (Upper(NOME) like '%%')"},
        // termos que um ";" fecha são aparados; o último fica como foi digitado
        {" joão \t; silva ", " (Upper(NOME) like 'JOãO%') AND  (Upper(NOME) like '% SILVA %')"},
        {"d'avila", " (Upper(NOME) like 'D''AVILA%')"},
        {"x;o'; '",
         " (Upper(NOME) like 'X%') AND  (Upper(NOME) like '%O''%') AND  (Upper(NOME) like '% ''%')"},
    };
    // The first term only gets a trailing '%'. Each later term is written as '%'+term+'%', so the
    // last term keeps its own spaces (" cd" gives '% CD%'). Only a–z are uppercased, so ã stays
    // lowercase, and a single quote is doubled in the SQL text.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FiltroLike(QStringLiteral("NOME"), QString::fromUtf8(c.texto)),
                  QString::fromUtf8(c.condicao));
    }
    // Os mesmos padrões, sem as aspas dobradas, para irem como parâmetros.
    EXPECT_EQ(PadroesFiltroLike(QStringLiteral("x;o'; '")),
              QStringList({QStringLiteral("X%"), QStringLiteral("%O'%"), QStringLiteral("% '%")}));
    EXPECT_EQ(PadroesFiltroLike(QStringLiteral(" ab ; cd ")),
              QStringList({QStringLiteral("AB%"), QStringLiteral("% CD %")}));
}

TEST(Funcoes, AuxiliaresDeTexto)
{
    EXPECT_TRUE(EmBranco(QString()));
    EXPECT_TRUE(EmBranco(QStringLiteral("   ")));
    EXPECT_TRUE(EmBranco(QString(299, u' ') + u'x')) << "só os 255 primeiros contam";
    // With 254 spaces the x is the 255th character, inside the checked range. A tab is not treated
    // as blank.
    EXPECT_FALSE(EmBranco(QString(254, u' ') + u'x'));
    EXPECT_FALSE(EmBranco(QStringLiteral("\t")));

    // EspacosEsquerda pads on the left up to the width, here 17 - 5 = 12 spaces, and never
    // truncates a longer string.
    EXPECT_EQ(EspacosEsquerda(QStringLiteral("abcde"), 17), QString(12, u' ') + QStringLiteral("abcde"));
    EXPECT_EQ(EspacosEsquerda(QString(20, u'x'), 17), QString(20, u'x'));

    EXPECT_EQ(ApenasNumeros(QStringLiteral("1.234-5/6")), QStringLiteral("123456"));
    EXPECT_EQ(ApenasNumeros(QStringLiteral("abc")), QString());
    EXPECT_EQ(RemovePontos(QStringLiteral("01.01.2013")), QStringLiteral("01012013"));
    EXPECT_EQ(Apara(QStringLiteral(" \t a b \r\n")), QStringLiteral("a b"));
    // Apara strips control characters below space at both ends, not only whitespace.
    EXPECT_EQ(Apara(QStringLiteral("\x01x\x1f")), QStringLiteral("x"));
    EXPECT_EQ(Apara(QString(3, u' ')), QString());
    EXPECT_EQ(MaiusculasAZ(QStringLiteral("ação é Já")), QStringLiteral("AçãO é Já"));
}
