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
    EXPECT_EQ(win1252::codifica(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_FALSE(win1252::representavel(QChar(0x4E2D)));
}

// Um acento combinante compõe com a letra (NFC) antes de virar byte; o que nem composto cabe vira o
// substituto, e naoRepresentaveis diz quais são (o emoji inteiro, uma vez).
TEST(Win1252, TextoCompostoEForaDaTabela)
{
    EXPECT_EQ(win1252::composto(QStringLiteral("JOSE\u0301")), QStringLiteral("JOSÉ"));
    EXPECT_EQ(win1252::codifica(QStringLiteral("JOSE\u0301 c\u0327a\u0303o")),
              QByteArray("JOS\xC9 \xE7\xE3o"));
    EXPECT_EQ(win1252::codifica(QStringLiteral("e\u0323")), QByteArray("?")) << "ẹ não está na tabela";
    EXPECT_EQ(win1252::naoRepresentaveis(QStringLiteral("a\u4E2Db\U0001F600\u4E2D€")),
              QStringLiteral("\u4E2D\U0001F600"));
    EXPECT_TRUE(win1252::naoRepresentaveis(QStringLiteral("Paraíba ção º € “x” —")).isEmpty());
}
