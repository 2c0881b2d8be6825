/*
 * Checks that TextosDecreto::compoe turns one ValoresDecreto into the header, the five memo
 * paragraphs, the dated place line and the signature fields. Each case in the table varies decree
 * versus portaria, the especie text, the date, the amount, the act number and the law. The
 * expected strings show how the fields are laid out: the especie is spliced in verbatim, so its
 * own surrounding spaces separate the words, and the law text is upper-cased in the header
 * ("12a/2013" becomes "12A/2013").
 */
#include "annexes/TextosDecreto.h"

#include <gtest/gtest.h>

namespace {

// Decodes UTF-8 literals so that accented text such as "MARÇO" or "SÃO" compares equal to what
// compoe produces.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(TextosDecreto, ComposicaoPorTipoDeAtoEspecieDataEValor)
{
    // The first case shows the amount format: Decimal(123456, 2) is 1234.56 and is written
    // "1.234,56", right-aligned to 17 characters. Longer amounts, like the 20-character third
    // case, are not cut. Number "-1" and an empty law are echoed as given.
    const struct
    {
        bool decreto;
        const char* especie;
        QDate data;
        Decimal total;
        const char* numero;
        const char* lei;
        const char* cabecalho;
        const char* valor; // o que vem depois de "R$" no artigo 1
        const char* data_local;
    } casos[] = {
        {true, " suplementar ", QDate(2013, 3, 5), Decimal(123456, 2), "5", "1362",
         "DECRETO Nº 5 , DE 05 DE MARÇO DE 2013 - LEI N.1362", "         1.234,56", "05 de março de 2013"},
        {false, " especial ", QDate(2013, 11, 20), Decimal(500, 2), "12", "12a/2013",
         "PORTARIA Nº 12 , DE 20 DE NOVEMBRO DE 2013 - LEI N.12A/2013", "             5,00",
         "20 de novembro de 2013"},
        {true, " extraordinário ", QDate(2013, 1, 2), Decimal(123456789012345, 2), "-1", "",
         "DECRETO Nº -1 , DE 02 DE JANEIRO DE 2013 - LEI N.", "1.234.567.890.123,45",
         "02 de janeiro de 2013"},
        {true, " especial ", QDate(2013, 6, 30), Decimal(0, 2), "0", "7",
         "DECRETO Nº 0 , DE 30 DE JUNHO DE 2013 - LEI N.7", "             0,00", "30 de junho de 2013"},
    };
    for (const auto& c : casos) {
        // Labels any failure with the case's expected header, so the failing row can be found.
        SCOPED_TRACE(c.cabecalho);
        ValoresDecreto v;
        v.EhDecreto = c.decreto;
        v.NumDec = u8(c.numero);
        v.DTLAN = c.data;
        v.lei = u8(c.lei);
        v.TotalCredito = c.total;
        v.especie = u8(c.especie);
        v.cidade = u8("SÃO JOÃO DO CARIRI");
        v.prefeito = u8("MARIA DAS GRAÇAS FERREIRA");
        v.cargo = u8("PREFEITA MUNICIPAL");

        const TextosDecreto t = TextosDecreto::compoe(v);

        // The header writes the month in upper case, while ppdata below uses lower case ("05 de
        // março de 2013").
        EXPECT_EQ(t.PPLABELDECRETO, u8(c.cabecalho));
        EXPECT_EQ(t.ppMemo1, u8("Abre no orçamento vigente crédito adicional") + u8(c.especie) +
                                 u8("e da outras providências\r\r"));
        // Only the closing verb depends on EhDecreto: " DECRETA:" for a decree, " resolve:" for a
        // portaria.
        EXPECT_EQ(
            t.ppMemo2,
            u8("O(A) PREFEITO(A) MUNICIPAL DE SÃO JOÃO DO CARIRI, no uso de suas atribuições legais.\r\r") +
                (c.decreto ? u8(" DECRETA:\r") : u8(" resolve:\r")));
        EXPECT_EQ(t.ppMemo3, u8("Artigo 1o.- Fica aberto no orçamento vigente, um crédito adicional") +
                                 u8(c.especie) + u8("na importância de R$") + u8(c.valor) +
                                 u8(" distribuídos as seguintes dotações:\r\r"));
        EXPECT_EQ(t.ppMemo4,
                  u8("Artigo 2o.- O crédito aberto na forma do artigo anterior será coberto com recursos "
                     "provenientes de: "));
        EXPECT_EQ(t.ppMemo5,
                  c.decreto ? u8("Artigo 3o.- Este decreto entra em vigor na data de sua publicação.\r\r")
                            : u8("Artigo 3o.- Esta portaria entra em vigor na data de sua publicação.\r\r"));
        // The place line joins the city, a comma and the date, with the day always written as two
        // digits ("02 de janeiro").
        EXPECT_EQ(t.ppdata, u8("SÃO JOÃO DO CARIRI, ") + u8(c.data_local));
        EXPECT_EQ(t.pppref, v.prefeito);
        EXPECT_EQ(t.ppcargo, v.cargo);
    }
}
