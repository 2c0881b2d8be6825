#include "platform/base/Decimal.h"
#include "platform/regional/Regional.h"

#include <gtest/gtest.h>

TEST(Regional, PontoFixoArredondaMetadeParaLongeDoZero)
{
    struct Caso
    {
        double valor;
        int casas;
        const char* esperado;
    };
    const Caso casos[] = {
        {1000.005, 2, "1000,01"}, {0.125, 2, "0,13"},    {-0.125, 2, "-0,13"},      {1234.5, 2, "1234,50"},
        {1234567.891, 2, "1234567,89"}, {2.5, 0, "3"},   {-2.5, 0, "-3"},           {0.0, 2, "0,00"},
        {-0.001, 2, "0,00"},      {999.995, 2, "1000,00"}, {0.1 + 0.2, 2, "0,30"},  {123.0, 0, "123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(regional::pontoFixo(c.valor, c.casas), QString::fromUtf8(c.esperado));
    }
}

TEST(Regional, DecimalExatoFormatadoComMilhar)
{
    const Decimal d(-123456789, 2);
    EXPECT_EQ(regional::formataValor(d, 2), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(regional::formataValor(d, 2, false), QStringLiteral("-1234567,89"));
    EXPECT_EQ(regional::formataValor(Decimal(5, 3), 2), QStringLiteral("0,01")); // 0,005 sobe
    EXPECT_EQ(regional::formataValor(Decimal(999, 0), 0), QStringLiteral("999"));
}

TEST(Regional, DecimalDeTextoESoma)
{
    const auto a = Decimal::deTexto(QStringLiteral("10,50"));
    const auto b = Decimal::deTexto(QStringLiteral("-0.125"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ((*a + *b).textoSql(), QStringLiteral("10.375"));
    EXPECT_FALSE(Decimal::deTexto(QStringLiteral("1.2.3")));
    EXPECT_FALSE(Decimal::deTexto(QStringLiteral("12a")));
    EXPECT_FALSE(Decimal::deTexto(QString()));
}

TEST(Regional, DatasEMeses)
{
    EXPECT_EQ(regional::formataData(QDate(2013, 2, 5)), QStringLiteral("05/02/2013"));
    EXPECT_EQ(regional::formataData(QDate()), QString());
    EXPECT_EQ(regional::leData(QStringLiteral("31/12/2013")), QDate(2013, 12, 31));
    EXPECT_FALSE(regional::leData(QStringLiteral("31/02/2013")).isValid());
    EXPECT_EQ(regional::nomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(regional::nomeMes(13), QString());
}
