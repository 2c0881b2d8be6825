/*
 * Tests RegistroSagres, which formats values into fixed-width fields described by arrays of
 * CampoSagres and joins them into one record. Layout rules are checked at compile time through
 * sagres::valido, largura and inicio, and the constructor checks them again at run time.
 * formaCampo formats one value for one field, define and defineDaLinha fill fields by name, and
 * linha and bytes return the finished record as text or as encoded bytes with a line ending.
 * colunasDe maps layout fields to Dataset columns once, so many rows can then be filled.
 */
#include "sagres_export/RegistroSagres.h"

#include "platform/dataset/Dataset.h"
#include "sagres_export/ArquivoSagres.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

namespace {

// Registro dos arquivos de transferências (35 caracteres): a checagem de compilação do leiaute.
constexpr CampoSagres kTransferencia[] = {sagres::zeros(), sagres::N("ENT_TRANSF", 6), sagres::ABruto("TIPO", 1),
                                          sagres::V("VALOR"), sagres::zeros()};
static_assert(sagres::valido(kTransferencia));
// The widths add up as 6 + 6 + 1 + 16 + 6 = 35: each zeros field is six characters and V defaults
// to sixteen.
static_assert(sagres::largura(kTransferencia) == 35);
// inicio counts from 1: the value field follows 13 characters and so starts at 14, and the
// trailing zeros start at 14 + 16 = 30.
static_assert(sagres::inicio(kTransferencia, 3) == 14 && sagres::inicio(kTransferencia, 4) == 30);

constexpr CampoSagres kSemZerosNoFim[] = {sagres::zeros(), sagres::A("NOME", 5)};
constexpr CampoSagres kFixoErrado[] = {sagres::zeros(), {"", TipoCampoSagres::Fixo, 3, "00"}, sagres::zeros()};
constexpr CampoSagres kDataLarga[] = {sagres::zeros(), {"DT", TipoCampoSagres::D, 10}, sagres::zeros()};
// Each of these layouts is rejected: one lacks the closing zeros field, one declares width 3 for a
// two-character fixed text, and one gives a date more than eight characters.
static_assert(!sagres::valido(kSemZerosNoFim) && !sagres::valido(kFixoErrado) && !sagres::valido(kDataLarga));

} // namespace

TEST(RegistroSagres, CadaTipoDeCampo)
{
    // A cleans and uppercases, ABruto keeps the text as given, N zero-pads on the left and cuts on
    // the right, Z zero-pads on the right, D writes ddMMyyyy with 30121899 for a null date, and V
    // writes 13 integer digits, a comma and two decimals without sign, rounding exact decimals
    // half up while doubles round by their stored binary value, so 2.675 gives 2,67.
    const struct
    {
        const char* caso;
        CampoSagres campo;
        Valor valor;
        const char* esperado;
    } casos[] = {
        {"A limpa e corta", sagres::A("X", 12), QStringLiteral("Ação - Saúde/Educação"), "ACAO  SAUDE "},
        {"A bruto fica como está", sagres::ABruto("X", 8), QStringLiteral("Ação-1"), "Ação-1  "},
        {"A bruto corta", sagres::ABruto("X", 3), QStringLiteral("abcdef"), "abc"},
        {"A nulo", sagres::A("X", 3), Valor(), "   "},
        {"N completa com zeros", sagres::N("X", 8), QStringLiteral("12.345-6"), "00123456"},
        {"N corta o que passa", sagres::N("X", 5), QStringLiteral("1234567"), "12345"},
        {"N de inteiro", sagres::N("X", 4), 42, "0042"},
        {"N nulo", sagres::N("X", 5), Valor(), "00000"},
        {"Z completa à direita", sagres::Z("X", 9), QStringLiteral("1111"), "111100000"},
        {"Z nulo", sagres::Z("X", 4), Valor(), "0000"},
        {"D", sagres::D("X"), QDate(2013, 3, 1), "01032013"},
        {"D nula", sagres::D("X"), Valor(QDate()), "30121899"},
        {"V", sagres::V("X"), Decimal(123450, 2), "0000000001234,50"},
        {"V negativo perde o sinal", sagres::V("X"), Decimal(-123450, 2), "0000000001234,50"},
        {"V zero", sagres::V("X"), Decimal(), "0000000000000,00"},
        {"V nulo", sagres::V("X"), Valor(), "0000000000000,00"},
        {"V exato 0,125", sagres::V("X"), Decimal(125, 3), "0000000000000,13"},
        {"V exato 2,675", sagres::V("X"), Decimal(2675, 3), "0000000000002,68"},
        {"V exato 1000,005", sagres::V("X"), Decimal(1000005, 3), "0000000001000,01"},
        {"V real 0,125", sagres::V("X"), 0.125, "0000000000000,13"},
        {"V real 2,675 fica abaixo da metade", sagres::V("X"), 2.675, "0000000000002,67"},
        {"V real 1000,005", sagres::V("X"), 1000.005, "0000000001000,01"},
        {"V de texto", sagres::V("X"), QStringLiteral("-98.5"), "0000000000098,50"},
        {"V de texto com vírgula", sagres::V("X"), QStringLiteral("0,005"), "0000000000000,01"},
        {"V de 8", sagres::V("X", 8), 12345678.9, "12345678"},
        {"fixo", sagres::fixo("00000000"), Valor(), "00000000"},
        // Números em campos de texto e de código: como a base os mostra, vírgula e sem zeros finais.
        {"N de decimal", sagres::N("X", 8), Decimal(123450, 2), "001234,5"},
        {"N de decimal inteiro", sagres::N("X", 8), Decimal(1200, 2), "00000012"},
        {"N de decimal negativo", sagres::N("X", 6), Decimal(-75, 1), "0007,5"},
        {"N de real", sagres::N("X", 6), 2.25, "002,25"},
        {"A de decimal", sagres::A("X", 6), Decimal(5, 2), "0,05  "},
        {"A bruto de real inteiro", sagres::ABruto("X", 4), 30.0, "30  "},
        {"Z de decimal", sagres::Z("X", 6), Decimal(1000, 3), "100000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString campo = RegistroSagres::formaCampo(c.campo, c.valor);
        EXPECT_EQ(campo, QString::fromUtf8(c.esperado));
        // Every result must fill exactly the declared width, whatever the input length.
        EXPECT_EQ(campo.size(), c.campo.largura);
    }
    // A V field given text that is not a number throws invalid_argument.
    EXPECT_THROW(RegistroSagres::formaCampo(sagres::V("X"), QStringLiteral("doze")), std::invalid_argument);
}

TEST(RegistroSagres, MontaALinhaPeloLeiaute)
{
    Dataset linha({{.nome = QStringLiteral("ENT_TRANSF")}, {.nome = QStringLiteral("VALOR"), .tipo = TipoCampo::Decimal}});
    linha.adicionaLinha({QStringLiteral("201"), Decimal(-150000, 2)});

    RegistroSagres r(kTransferencia);
    // defineDaLinha takes ENT_TRANSF and VALOR from the current row by column name; TIPO has no
    // column and is set by hand, and define returns the record so the calls chain.
    r.defineDaLinha(linha).define("TIPO", QStringLiteral("8"));
    const QString texto = r.linha();
    // The negative -1500,00 is written without sign, and ENT_TRANSF 201 is zero-padded to six
    // digits.
    EXPECT_EQ(texto, QStringLiteral("000000" "000201" "8" "0000000001500,00" "000000"));
    EXPECT_EQ(texto.size(), sagres::largura(kTransferencia));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("000000")) && texto.endsWith(QStringLiteral("000000")));
}

TEST(RegistroSagres, ErrosDeUsoDoLeiaute)
{
    RegistroSagres r(kTransferencia);
    EXPECT_THROW(r.define("NAO_EXISTE", 1), std::logic_error);
    r.define("ENT_TRANSF", 1).define("VALOR", 1);
    // linha throws while TIPO still has no value.
    EXPECT_THROW((void)r.linha(), std::logic_error) << "TIPO sem valor";
    // The constructor rejects an invalid layout at run time as well.
    EXPECT_THROW(RegistroSagres{kSemZerosNoFim}, std::logic_error);
}

// A linha em bytes (uma passagem por campo, por tabela) tem de dar exatamente o que os auxiliares de
// texto dão campo a campo e a gravação converte depois: textos com tudo o que a limpeza trata.
TEST(RegistroSagres, BytesDaLinhaIguaisAosDosAuxiliares)
{
    // Six fields share the name T, one of each text-bearing type, so a single define sends the
    // same value through every text formatting path.
    static constexpr CampoSagres kTodos[] = {sagres::zeros(),      sagres::A("T", 9),   sagres::ABruto("T", 7),
                                             sagres::N("T", 6),    sagres::Z("T", 5),   sagres::A("T", 1),
                                             sagres::N("T", 1),    sagres::D("DT"),     sagres::V("V", 10),
                                             sagres::fixo("9"),    sagres::zeros()};
    const QString textos[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral(" \t\r\n "),
        QStringLiteral("  ação  "),
        QStringLiteral("\t12.345-6 \n"),
        QStringLiteral("1\n2 3\r4"),
        QStringLiteral("a'b\"c\\d/e-f"),
        QStringLiteral("'\"/\\ x"),
        QStringLiteral("---"),
        QStringLiteral("...."),
        QStringLiteral("ÁÉÍÓÚáéíóúçÇñÑýÿÝªº"),
        QStringLiteral("€ – “aspas” ‘x’"),
        QStringLiteral("Ω\u0081\u0080\u009f"),
        QStringLiteral("a\U0001F600b"),
        QStringLiteral("texto bem mais longo que qualquer campo"),
        QStringLiteral("ab c   \t  d\t"),
        QStringLiteral("- 1 -"),
        QStringLiteral("\x01" "x" "\x1f"),
        QStringLiteral("x\n\n\n\n\n\n\n\n\ny"),
    };
    // Years 9 and 12345 test dates outside the usual four digits.
    const Valor datas[] = {Valor(), QDate(2013, 1, 31), QDate(9, 12, 5), QDate(12345, 1, 2)};
    const Valor valores[] = {Valor(), Decimal(-123456789, 2), 0.125, QStringLiteral("1.5"), Decimal(9999999999LL, 0)};
    std::size_t caso = 0;
    for (const QString& t : textos) {
        for (const Valor& outro : {Valor(t), Valor(Decimal(-7050, 3)), Valor(2.5), Valor(qint64{42})}) {
            RegistroSagres r(kTodos);
            // caso rotates through datas and valores, so each text meets a different date and
            // value.
            r.define("T", outro).define("DT", datas[caso % std::size(datas)]).define("V", valores[caso % std::size(valores)]);
            ++caso;
            SCOPED_TRACE(t.toStdString());
            const QByteArray bytes = r.bytes();
            // The one-pass byte builder must match converting the text from linha with
            // ArquivoSagres::bytes, and the record gains two bytes for the line ending.
            EXPECT_EQ(bytes, ArquivoSagres::bytes(r.linha()));
            EXPECT_EQ(bytes.size(), sagres::largura(kTodos) + 2);
        }
    }
    RegistroSagres r(kTodos);
    r.define("T", QStringLiteral(" Ação-x\nº ")).define("DT", QDate(2013, 3, 1)).define("V", Decimal(-1550, 2));
    // The expected bytes show each T field's treatment side by side, accented letters as one byte
    // each, and the record closing with \r\n.
    EXPECT_EQ(r.bytes(), QByteArray("000000" "ACAOX \xba  " " A\xe7\xe3o-x" "ACAOX " " A\xe7\xe3o" "A" "A"
                                    "01032013" "0000015,50" "9" "000000\r\n"));
}

TEST(RegistroSagres, ColunasResolvidasUmaVezPorConsulta)
{
    Dataset linhas({{.nome = QStringLiteral("valor")}, {.nome = QStringLiteral("Ent_Transf")}, {.nome = QStringLiteral("OUTRA")}});
    linhas.adicionaLinha({QStringLiteral("1,5"), QStringLiteral("201"), QStringLiteral("x")});
    linhas.adicionaLinha({QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("y")});
    // Names match without regard to case; zeros fields and TIPO, which has no column, map to -1,
    // and OUTRA is ignored.
    const std::vector<int> colunas = RegistroSagres::colunasDe(kTransferencia, linhas);
    EXPECT_EQ(colunas, (std::vector<int>{-1, 1, -1, 0, -1}));

    RegistroSagres r(kTransferencia);
    QStringList saida;
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        // limpa must come first on each row; without it TIPO would keep the earlier row's 8.
        r.limpa();
        r.defineDaLinha(linhas, colunas);
        EXPECT_THROW((void)r.bytes(), std::logic_error) << "TIPO não vem da linha anterior";
        r.define("TIPO", QStringLiteral("8"));
        saida << QString::fromLatin1(r.bytes());
    }
    // The VALOR texts 1,5 and 2 become 1,50 and 2,00 in the value field.
    EXPECT_EQ(saida, (QStringList{QStringLiteral("00000000020180000000000001,50000000\r\n"),
                                  QStringLiteral("00000000000780000000000002,00000000\r\n")}));
}
