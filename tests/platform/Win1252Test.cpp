/*
 * Checks that the win1252 codec maps every byte value back to itself, turns accented and
 * punctuation characters into single bytes and back, and replaces characters it cannot represent.
 */
#include "platform/text/Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, TodosOsBytesVoltamIguais)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(static_cast<char>(b));
    EXPECT_EQ(win1252::codifica(win1252::decodifica(todos)), todos);
}

TEST(Win1252, AcentosEFaixa80)
{
    const QString texto = QStringLiteral("Paraíba ção º € “x” —");
    const QByteArray bytes = win1252::codifica(texto);
    EXPECT_EQ(bytes, QByteArray("Para\xED" "ba \xE7\xE3o \xBA \x80 \x93x\x94 \x97"));
    EXPECT_EQ(win1252::decodifica(bytes), texto);
}

TEST(Win1252, CaractereSemRepresentacaoViraSubstituto)
{
    // A character outside the code page becomes '?' and leaves its neighbours unchanged.
    EXPECT_EQ(win1252::codifica(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_FALSE(win1252::representavel(QChar(0x4E2D)));
}
