/*
 * Checks relatorio::formataValor against Brazilian number and date masks, and MedidorFixo::quebra
 * against line-wrapping cases. In the mask pattern ',' marks grouping and '.' the decimal point,
 * printed as '.' and ',' respectively. Optional ';'-separated sections give the negative and zero
 * forms.
 */
#include "platform/report/FormatoTexto.h"
#include "platform/report/MedidorTexto.h"

#include <gtest/gtest.h>

using relatorio::formataValor;

TEST(FormatoTexto, MascarasBrasileiras)
{
    // -0.004 rounds to zero and prints no sign, while 0.005 rounds up to 0,01. 1.50 under "0000"
    // rounds up to 0002, and 12345 overflows the four places intact. "0.0#" drops an unneeded
    // optional digit, and "R$ " stays as a literal prefix. An empty mask falls back to dd/mm/yyyy
    // for dates and grouped two places for numbers. An empty Valor gives empty text, and text
    // ignores both the mask and brancoSeZero.
    const struct
    {
        Valor valor;
        const char* formato;
        bool brancoSeZero;
        const char* esperado;
    } casos[] = {
        {Decimal(123456789, 2), "#,0.00;-#,0.00", false, "1.234.567,89"},
        {Decimal(-123456789, 2), "#,0.00;-#,0.00", false, "-1.234.567,89"},
        {Decimal(5, 3), "#,0.00;-#,0.00", false, "0,01"},
        {Decimal(-4, 3), "#,0.00;-#,0.00", false, "0,00"},
        {Decimal(-150, 2), "#,0.00", false, "-1,50"},
        {Decimal(-150, 2), "#,0.00;(#,0.00);\"zero\"", false, "(1,50)"},
        {Decimal(), "#,0.00;(#,0.00);\"zero\"", false, "zero"},
        {12, "0000", false, "0012"},
        {Decimal(12345, 0), "0000", false, "12345"},
        {Decimal(150, 2), "0000", false, "0002"},
        {Decimal(12345678900, 2), "###,###,##0.00", false, "123.456.789,00"},
        {Decimal(5, 2), "###,###,##0.00", false, "0,05"},
        {1234.5, "#,0.00", false, "1.234,50"},
        {Decimal(100, 2), "R$ #,0.00", false, "R$ 1,00"},
        {Decimal(1250, 3), "0.0#", false, "1,25"},
        {Decimal(1200, 3), "0.0#", false, "1,2"},
        {QDate(2013, 3, 5), "dd/mm/yyyy", false, "05/03/2013"},
        {QDate(2013, 3, 5), "d 'de' mmmm 'de' yyyy", false, "5 de Março de 2013"},
        {QDate(2013, 3, 5), "", false, "05/03/2013"},
        {Decimal(0, 2), "#,0.00;-#,0.00", true, ""},
        {Decimal(0, 2), "#,0.00;-#,0.00", false, "0,00"},
        {Valor(), "#,0.00;-#,0.00", false, ""},
        {Decimal(-1050, 2), "", false, "-10,50"},
        {QStringLiteral("texto"), "0000", true, "texto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " / " + c.esperado);
        EXPECT_EQ(formataValor(c.valor, QString::fromUtf8(c.formato), c.brancoSeZero), QString::fromUtf8(c.esperado));
    }
}

TEST(FormatoTexto, QuebraDeLinhas)
{
    const relatorio::MedidorFixo medidor(1.0, 4.0); // 1 mm por caractere
    const relatorio::Fonte fonte;
    // At 1 mm per character, "um dois" fills width 7 exactly. A double \r yields one empty line,
    // but trailing breaks add only one, and \r\n counts as a single break. A word wider than the
    // line is cut at the width. Leading spaces stay and trailing ones go, and empty text is one
    // empty line.
    const struct
    {
        const char* texto;
        double largura;
        QStringList esperado;
    } casos[] = {
        {"um dois tres", 7, {"um dois", "tres"}},
        {"um\r\rdois", 10, {"um", "", "dois"}},
        {"Artigo 1o.\r\r", 20, {"Artigo 1o.", ""}},
        {"a\r\nb\nc", 10, {"a", "b", "c"}},
        {"abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},
        {" DECRETA:", 20, {" DECRETA:"}},
        {"", 10, {""}},
        {"texto de CHAR(n)                              ", 10, {"texto de", "CHAR(n)"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(medidor.quebra(QString::fromUtf8(c.texto), c.largura, fonte), c.esperado);
    }
}
