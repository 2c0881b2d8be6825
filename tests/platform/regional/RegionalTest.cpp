/*
 * Exercises the regional helpers that turn numbers and dates into Brazilian-style text and read
 * them back. Doubles go through pontoFixo, exact Decimal values through formataValor with optional
 * dot grouping, and typed text through Decimal::deTexto or the stricter leValor with
 * pontosDeMilhar. Dates and month names go through formataData, leData and nomeMes.
 */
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
    // Halves round away from zero in both signs, so 2.5 gives 3 and -2.5 gives -3. 1000.005 and
    // 0.1 + 0.2 have no exact double, so their expected text shows the binary value does not throw
    // the rounding off. -0.001 rounds to zero with no minus sign, and 999.995 carries into a new
    // digit.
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
    // From the unscaled integer and scale, -123456789 at scale 2 is -1234567.89, so grouping puts
    // a dot every three integer digits.
    const Decimal d(-123456789, 2);
    EXPECT_EQ(regional::formataValor(d, 2), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(regional::formataValor(d, 2, false), QStringLiteral("-1234567,89"));
    EXPECT_EQ(regional::formataValor(Decimal(5, 3), 2), QStringLiteral("0,01")); // 0,005 sobe
    EXPECT_EQ(regional::formataValor(Decimal(999, 0), 0), QStringLiteral("999"));
}

TEST(Regional, DecimalDeTextoESoma)
{
    // deTexto takes either comma or dot as the decimal mark and yields an empty result on failure.
    // The sum keeps three places, 10.50 + -0.125 = 10.375, which textoSql prints with a dot.
    const auto a = Decimal::deTexto(QStringLiteral("10,50"));
    const auto b = Decimal::deTexto(QStringLiteral("-0.125"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ((*a + *b).textoSql(), QStringLiteral("10.375"));
    EXPECT_FALSE(Decimal::deTexto(QStringLiteral("1.2.3")));
    EXPECT_FALSE(Decimal::deTexto(QStringLiteral("12a")));
    EXPECT_FALSE(Decimal::deTexto(QString()));
}

// O valor digitado: o ponto só separa milhares, em grupos de três contados da vírgula (ou do fim); o ponto
// posto no lugar da vírgula não multiplica o valor, é recusado.
TEST(Regional, ValorDigitadoComPontoSoDeMilhar)
{
    const struct
    {
        const char* texto;
        const char* lido; // textoSql; nullptr: recusado
    } casos[] = {
        {"1500", "1500"},
        {"1.500", "1500"},
        {"1.500,25", "1500.25"},
        {"1.234.567,89", "1234567.89"},
        {"12.500.000", "12500000"},
        {"1,5", "1.5"},
        {" 1.500,25 ", "1500.25"},
        {"-1.500,25", "-1500.25"},
        {"999.999,99", "999999.99"},
        {"12.5", nullptr},
        {"1500.25", nullptr},
        {"1.50", nullptr},
        {"1.5000", nullptr},
        {"1..500", nullptr},
        {".5", nullptr},
        {".500", nullptr},
        {"1.", nullptr},
        {"1234.567", nullptr},
        {"0.500", nullptr},
        {"1.500.25", nullptr},
        {"1,500.25", nullptr},
        {"-12.5", nullptr},
        {"12a", nullptr},
        {"", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromLatin1(c.texto);
        const auto lido = regional::leValor(texto);
        if (!c.lido) {
            // The streamed message is only evaluated when the expectation fails, that is when lido
            // holds a value, so dereferencing it there is sound.
            EXPECT_FALSE(lido) << lido->textoSql().toStdString();
            // Rejected texts that contain a dot must also fail pontosDeMilhar. Rejections such as
            // "12a" or "" come from other rules.
            if (texto.contains(u'.')) {
                EXPECT_FALSE(regional::pontosDeMilhar(texto));
            }
            continue;
        }
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->textoSql(), QString::fromLatin1(c.lido));
        // Every accepted text passes pontosDeMilhar, including "1500" and "1,5", which have no dot
        // at all.
        EXPECT_TRUE(regional::pontosDeMilhar(texto));
    }
}

TEST(Regional, DatasEMeses)
{
    EXPECT_EQ(regional::formataData(QDate(2013, 2, 5)), QStringLiteral("05/02/2013"));
    EXPECT_EQ(regional::formataData(QDate()), QString());
    EXPECT_EQ(regional::leData(QStringLiteral("31/12/2013")), QDate(2013, 12, 31));
    // 31/02 is not a real date, so leData returns an invalid QDate.
    EXPECT_FALSE(regional::leData(QStringLiteral("31/02/2013")).isValid());
    EXPECT_EQ(regional::nomeMes(3), QStringLiteral("Março"));
    // nomeMes counts from 1, so 3 is March, and it gives an empty string for 13.
    EXPECT_EQ(regional::nomeMes(13), QString());
}
