/*
 * Table-driven checks pin the text, date and number helpers that build fixed-width fields for the
 * TCE export. Each table pairs an input with the exact string expected back. SCOPED_TRACE tags
 * every row with its input, so a failing row can be found in the output.
 */
#include "sagres_export/FuncoesTce.h"

#include "platform/regional/Regional.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

namespace {

// One table row: the input text, the width handed to the helper, and the exact result expected.
struct Caso
{
    const char* entrada;
    int n;
    const char* esperado;
};

// The literals are UTF-8, and fromUtf8 keeps each accented letter as one QChar, so widths count
// characters: "Ação" at width 4 is already full and comes back as is.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(FuncoesTce, CompletaECorta)
{
    // CompletaEspacos pads on the right with spaces and also cuts to n: "AB" at 5 becomes "AB   ",
    // "ABCDE" at 3 becomes "ABC", and width 0 gives an empty string.
    const Caso espacos[] = {
        {"AB", 5, "AB   "}, {"ABCDE", 3, "ABC"}, {"", 4, "    "}, {"Ação", 4, "Ação"}, {"X", 0, ""}};
    for (const Caso& c : espacos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(CompletaEspacos(c.n, u8(c.entrada)), u8(c.esperado));
    }
    const Caso zerosDireita[] = {{"1111", 9, "111100000"}, {"1234567890", 4, "1234"}, {"", 3, "000"}};
    for (const Caso& c : zerosDireita) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(CompletaZerosDireita(c.n, u8(c.entrada)), u8(c.esperado));
    }
    // ZerosEsquerda takes the text first and the width second, the reverse of the two helpers
    // above. It pads on the left but never cuts, so "12345" at width 3 stays whole.
    const Caso zerosEsquerda[] = {{"", 3, "000"}, {"12345", 3, "12345"}, {"7", 4, "0007"}};
    for (const Caso& c : zerosEsquerda) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(ZerosEsquerda(u8(c.entrada), c.n), u8(c.esperado));
    }
}

TEST(FuncoesTce, FormataCodigo)
{
    // FormataCodigo drops dots, dashes, slashes, spaces and the minus sign but keeps the comma,
    // uppercases, and left-pads with zeros without cutting. For example, "1.234.567/0001-89" keeps
    // 13 digits and gets one zero to reach 14.
    const Caso casos[] = {
        {"12.345-6", 8, "00123456"},
        {"ab c", 5, "00ABC"},
        {"1234567", 5, "1234567"}, // nunca corta
        {"", 3, "000"},
        {"-1234,50", 16, "0000000001234,50"},
        {"1.234.567/0001-89", 14, "01234567000189"},
        {" 12 3 ", 5, "00123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(FormataCodigo(u8(c.entrada), c.n), u8(c.esperado));
    }
}

TEST(FuncoesTce, LimpezaDeTexto)
{
    // LimpaTexto removes accents, uppercases only a to z, and trims whitespace at both ends while
    // keeping an inner newline. The slash, apostrophe, double quote and backslash each become one
    // space, but the hyphen disappears, which is why " - " leaves two spaces.
    const struct
    {
        const char* entrada;
        const char* limpo;
    } casos[] = {
        {"Ação - Saúde/Educação", "ACAO  SAUDE EDUCACAO"},
        {"  d'água \"x\" a\\b\r", "D AGUA  X  A B"},
        {"linha1\nlinha2", "LINHA1\nLINHA2"},
        {"\t\n nº 5ª série  ", "Nº 5ª SERIE"}, // só a-z sobem; ª e º ficam
        {"ÿ Ý ñ Ç ü Ō ß", "Y Y N C U Ō ß"},    // Ō e ß não estão na tabela
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(LimpaTexto(u8(c.entrada)), u8(c.limpo));
    }
    EXPECT_EQ(RemoveAcentos(u8("áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝŸ")),
              u8("aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyYŸ"));
    // Fora da tabela nada muda: os demais caracteres do Latin-1 e os de depois dele.
    const QString comAcento = u8("áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝ");
    QString outros;
    // Every code unit below 0x300 that is not one of the mapped accented letters must come back
    // unchanged: ASCII, the rest of Latin-1 and Latin Extended-A and B.
    for (char16_t u = 0; u < 0x300; ++u) {
        if (!comAcento.contains(QChar(u)))
            outros += QChar(u);
    }
    EXPECT_EQ(RemoveAcentos(outros), outros);
    EXPECT_EQ(SoNumeros(u8("1.234-5/6 ab²³١٢ ７")), u8("123456")) << "só os algarismos ASCII";
    EXPECT_EQ(RemoveQuebraLinha(u8("a\r\nb\rc\nd")), u8("abcd"));
}

TEST(FuncoesTce, Datas)
{
    EXPECT_EQ(DataDDMMAAAA(QDate(2013, 1, 5)), u8("05012013"));
    EXPECT_EQ(DataDDMMAAAA(QDate()), u8("30121899")) << "data nula";
    EXPECT_TRUE(DataValida(QDate(2013, 2, 28)));
    EXPECT_TRUE(DataValida(QDate(1, 1, 1)));
    EXPECT_FALSE(DataValida(QDate()));
    EXPECT_FALSE(DataValida(QDate(1899, 12, 30))) << "o dia zero";
    EXPECT_FALSE(DataValida(QDate(10000, 1, 1)));
}

TEST(FuncoesTce, FormataNumeroDeEmpenho)
{
    // Under types "P" and empty the number passes through unchanged. Under "D" and "M" a six-digit
    // result gets one leading zero; for example, "123/456" loses the slash and becomes "0123456".
    // Shorter values such as "12" and "12345" are left as they are.
    const struct
    {
        const char* nempg;
        const char* tipo;
        const char* esperado;
    } casos[] = {
        {"123/456", "P", "123/456"}, {"123/456", "D", "0123456"}, {"0123/456", "D", "0123456"},
        {"12", "D", "12"},           {"123456", "M", "0123456"},  {"12345", "M", "12345"},
        {"123456", "", "123456"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nempg << " " << c.tipo);
        EXPECT_EQ(FORMATA_NEMPG(u8(c.nempg), u8(c.tipo)), u8(c.esperado));
    }
}

// As datas saem algarismo por algarismo: o mesmo texto que o formato de datas do Qt dá, em anos de um a
// quatro algarismos, e também fora deles.
TEST(FuncoesTce, DatasSemAFormatacaoDoQt)
{
    for (const QDate d : {QDate(1, 1, 1), QDate(9, 12, 31), QDate(99, 2, 28), QDate(999, 10, 9),
                          QDate(1899, 12, 30), QDate(2012, 2, 29), QDate(2013, 12, 31), QDate(9999, 12, 31),
                          QDate(10000, 1, 2), QDate(-5, 3, 4)}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DataDDMMAAAA(d), d.toString(QStringLiteral("ddMMyyyy")));
        EXPECT_EQ(regional::formataData(d), d.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

namespace {

Decimal d(const char* texto)
{
    return *Decimal::deTexto(QString::fromUtf8(texto));
}

} // namespace

TEST(FuncoesTce, TipoMovimentoDaReceitaEDaDespesaExtra)
{
    // Only a strictly positive amount gives "1"; zero, a default-built Decimal and a negative
    // amount all give "2".
    EXPECT_EQ(TipoMovimento(d("0.01")), "1");
    EXPECT_EQ(TipoMovimento(d("0")), "2");
    EXPECT_EQ(TipoMovimento(Decimal()), "2");
    EXPECT_EQ(TipoMovimento(d("-350")), "2");
}

TEST(FuncoesTce, NumeroDeDecretoOuLeiComOExercicio)
{
    const struct
    {
        const char* numero;
        const char* campo; // A(8)
    } casos[] = {
        {"12", "00122013"},    {"1", "00012013"}, {"1350", "13502013"},
        {"12345", "12345201"}, {"", "00002013"},  {"1.350", "13502013"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // NumeroComExercicio keeps the digits, left-pads them to four, and appends the year.
        // CompletaEspacos(8) then cuts the result, so "12345" becomes "123452013", which is cut to
        // "12345201".
        EXPECT_EQ(CompletaEspacos(8, NumeroComExercicio(u8(c.numero), u8("2013"))), u8(c.campo));
    }
}
