/*
 * Tests the rules of files 8 to 14. They cover the budget change type by IE, dotation and sign,
 * the revenue name padded with dashes, the deduction code test, the decree or law number with the
 * year, and the three forms of the no-relationship message. Static asserts check at compile time
 * that shared SQL fragments sit inside, or at the start of, the commands that use them.
 */
#include "sagres_export/RegrasArquivos8a14.h"

#include "sagres_export/FuncoesTce.h"
#include "sagres_export/SqlArquivos8a14.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

/// O campo N(2) em que o tipo da alteração é escrito.
QString campoTipo(const QString& tipo)
{
    // Formats like the export's N(2) field, so the table compares padded codes such as 00 and 03,
    // while the direct checks below see raw results such as 3.
    return CompletaEspacos(2, FormataCodigo(tipo, 2));
}

// Os pedaços comuns estão dentro dos comandos que os usam.
static_assert(sql8a14::kReceitaExtraAntes.vista().find(sql8a14::kContaTceReceitaExtra.vista()) !=
              std::string_view::npos);
static_assert(sql8a14::kDespesaExtraAntes.vista().find(sql8a14::kContaTceDespesaExtra.vista()) !=
              std::string_view::npos);
static_assert(sql8a14::kReceitaPrevistaDepoisJaneiro.vista().find(sql8a14::kCodigoDeducao.vista()) !=
              std::string_view::npos);
static_assert(sql8a14::kReceitaOrcamentariaDepoisJaneiro.vista().starts_with(
    sql8a14::kReceitaOrcamentariaDepois.vista()));

} // namespace

// IE 1 gives 11 for any negative sum and otherwise splits on dotation. IE 2 to 4 split on dotation
// only, 5 is always 02, and 8 and 9 split on sign only. Every other code, including ' 1' with a
// leading blank, gives no type, shown as 00.
TEST(RegrasArquivos8a14, TipoAlteracaoPorIEDotacaoESinal)
{
    const Decimal comDotacao(12000000, 2), semDotacao(0, 2);
    const Decimal positivo(150000, 2), negativo(-150000, 2);
    // Por IE: com dotação e soma positiva, com dotação e negativa, sem dotação e positiva, sem e negativa.
    const struct
    {
        const char* IE;
        const char* tipos[4];
    } casos[] = {
        {"1", {"04", "11", "08", "11"}},  {"2", {"03", "03", "09", "09"}}, {"3", {"02", "02", "07", "07"}},
        {"4", {"01", "01", "06", "06"}},  {"5", {"02", "02", "02", "02"}}, {"8", {"13", "12", "13", "12"}},
        {"9", {"13", "12", "13", "12"}},  {"6", {"00", "00", "00", "00"}}, {"7", {"00", "00", "00", "00"}},
        {"0", {"00", "00", "00", "00"}},  {"", {"00", "00", "00", "00"}},  {"A", {"00", "00", "00", "00"}},
        {" 1", {"00", "00", "00", "00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.IE);
        const QString IE = u8(c.IE);
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, comDotacao, positivo)), u8(c.tipos[0]));
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, comDotacao, negativo)), u8(c.tipos[1]));
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, semDotacao, positivo)), u8(c.tipos[2]));
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, semDotacao, negativo)), u8(c.tipos[3]));
    }
    // Só o zero conta como "sem dotação"; uma dotação negativa é uma dotação.
    EXPECT_EQ(TipoAlteracaoOrcamentaria(u8("2"), Decimal(-1, 2), positivo), u8("3"));
    // Soma zero: "11" com IE "1", nenhum tipo com "8" e "9".
    EXPECT_EQ(TipoAlteracaoOrcamentaria(u8("1"), comDotacao, Decimal(0, 2)), u8("11"));
    // A zero sum counts as negative for IE 1 but as neither sign for IE 9, which then returns an
    // empty string.
    EXPECT_EQ(TipoAlteracaoOrcamentaria(u8("9"), comDotacao, Decimal(0, 2)), QString());
}

// The name is trimmed, upper-cased, stripped of accents and of its dashes. Names under 5
// characters then get five dashes appended: TAXAS stays, ITR becomes ITR-----, empty becomes
// -----.
TEST(RegrasArquivos8a14, NomeDaReceitaComTracosQuandoCurto)
{
    const struct
    {
        const char* nome;
        const char* esperado;
    } casos[] = {
        {"IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA", "IMPOSTO SOBRE SERVICOS DE QUALQUER NATUREZA"},
        {"COTA-PARTE DO FPM", "COTAPARTE DO FPM"},
        {"TAXAS", "TAXAS"},
        {"Ação", "ACAO-----"},
        {"ITR", "ITR-----"},
        {"  iss  ", "ISS-----"},
        {"A-B-C", "ABC-----"},
        {"", "-----"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(NomeRelacionamentoReceita(u8(c.nome)), u8(c.esperado));
    }
}

TEST(RegrasArquivos8a14, CodigoDeDeducaoComecaPorNove)
{
    // Only the leading 9 decides, and an empty code is not a deduction.
    EXPECT_TRUE(CodigoDeducao(u8("9721.01.02")));
    EXPECT_FALSE(CodigoDeducao(u8("1721.01.02")));
    EXPECT_FALSE(CodigoDeducao(QString()));
}

// The A(8) field is the number's digits zero-padded to 4 followed by the year, cut at 8: 12345
// gives 12345201, and the dot in 1.350 is dropped.
TEST(RegrasArquivos8a14, NumeroDeDecretoOuLeiComOExercicio)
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
        EXPECT_EQ(CompletaEspacos(8, NumeroComExercicio(u8(c.numero), u8("2013"))), u8(c.campo));
    }
}

TEST(RegrasArquivos8a14, MensagemSemRelacionamentoNasTresFormas)
{
    // The orçamentária form is pinned in full with its bare CR separators. The other two subjects
    // are checked only where the subject is inserted, and for not carrying the orçamentária text.
    EXPECT_EQ(
        MensagemSemRelacionamento(kAssuntoReceitaOrcamentaria),
        u8("Existem Registro Sem Relacionamento de Receita Orçamentária \r\rCaso tenha Efetuado o "
           "Relacionamento Anteriormente basta acessar o Menu >>\rRelacionamento das Tabelas >>\r"
           "        Relacionamento Receita Orçamentária\rentão Será Exibido a Mensagem: \r"
           "        Informações Salvas Com Sucesso!\r\rCaso não tenha Relacionado Ainda Será Necessário "
           "Relacionar..."));
    for (const QString& assunto : {kAssuntoReceitaExtra, kAssuntoDespesaExtra}) {
        SCOPED_TRACE(assunto.toStdString());
        const QString m = MensagemSemRelacionamento(assunto);
        EXPECT_TRUE(m.startsWith(u8("Existem Registro Sem Relacionamento de ") + assunto + u8(" \r\r")));
        EXPECT_TRUE(m.contains(u8(">>\r        Relacionamento ") + assunto + u8("\rentão")));
        EXPECT_FALSE(m.contains(kAssuntoReceitaOrcamentaria));
    }
}
