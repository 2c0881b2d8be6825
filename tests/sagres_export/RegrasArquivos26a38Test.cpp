/*
 * Checks the pure rules behind files 26 to 38 with table-driven gtest cases. The rules covered are
 * the retention type from a revenue code, the history, liquidation flag and year of cancelled
 * restos, the conciliation item value with its write decision, and the works key. Compile-time
 * static_asserts pin shared SQL fragments inside the commands that use them, so moving or editing
 * a fragment breaks the build instead of a query. Each table row runs under SCOPED_TRACE so a
 * failure names its input.
 */
#include "sagres_export/RegrasArquivos26a38.h"

#include "sagres_export/FuncoesTce.h"
#include "sagres_export/SqlArquivos26a38.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

std::optional<Decimal> dec(const char* s)
{
    // Returns whatever optional Decimal::deTexto gives; the tables pass only well-formed texts,
    // and null inputs are turned into std::nullopt by the caller instead.
    return Decimal::deTexto(QString::fromLatin1(s));
}

/// O campo V(16) do valor, com vírgula decimal.
QString campoValor(const Decimal& v)
{
    // Builds the 16-wide field as the export does: two places with a comma, zero-padded by
    // FormataCodigo, then blank-filled to 16, e.g. 85.30 becomes 0000000000085,30. The expected
    // strings carry no sign even for negative inputs.
    return CompletaEspacos(16, FormataCodigo(v.texto(2, u','), 16));
}

// Os arquivos 27 e 28 pedem as mesmas restrições de restos a pagar e o mesmo número de documento.
static_assert(sql26a38::kPagamentosRestosAntes.vista().find(sql26a38::kNumeroNota.vista()) !=
              std::string_view::npos);
// Same compile-time check for the reversal command: string_view::find must locate kNumeroNota
// verbatim inside it.
static_assert(sql26a38::kEstornoPagamentoRestosAntes.vista().find(sql26a38::kNumeroNota.vista()) !=
              std::string_view::npos);
static_assert(sql26a38::kConciliacaoBancariaAntes.vista().find(sql26a38::kGrupoConciliacao.vista()) !=
              std::string_view::npos);
// ends_with makes both monthly balance commands, bank and cash, close with the shared account
// movement fragment, so adding text after it fails to compile.
static_assert(sql26a38::kSaldoMensalBanco.vista().ends_with(sql26a38::kMovimentoConta.vista()));
static_assert(sql26a38::kSaldoMensalCaixa.vista().ends_with(sql26a38::kMovimentoConta.vista()));

} // namespace

// The dotted prefix decides: 1113.05 gives 1, 1112.04 gives 2, 1210.29 gives 4. Anything else
// falls to 5, including the undotted 111305, the short 1113.0, a leading blank and the empty code.
TEST(RegrasArquivos26a38, TipoDaRetencaoPeloCodigoDaReceita)
{
    const struct
    {
        const char* CODRE;
        const char* tipo;
    } casos[] = {
        {"1113.05.00.00", "1"}, {"1113.05.01", "1"},    {"1113.05", "1"},       {"1112.04.31.00", "2"},
        {"1112.04.10", "2"},    {"1210.29.00.00", "4"}, {"1112.02.00.00", "5"}, {"2188.01.01.00", "5"},
        {"1113.0", "5"},        {"111305", "5"},        {" 1113.05", "5"},      {"", "5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CODRE);
        EXPECT_EQ(TipoRetencao(u8(c.CODRE)), u8(c.tipo));
    }
}

TEST(RegrasArquivos26a38, HistoricoELiquidacaoDaAnulacao)
{
    // A null history becomes the fixed text NAO INFORMADO, and the next check shows it fills the
    // 120-wide field exactly.
    EXPECT_EQ(HistoricoCancelamentoRestos(QString()), u8("NAO INFORMADO"));
    EXPECT_EQ(CompletaEspacos(120, HistoricoCancelamentoRestos(QString())).size(), 120);
    // A quebra de linha some sem virar branco; o resto segue LimpaTexto.
    EXPECT_EQ(HistoricoCancelamentoRestos(u8("Anulação,\r\nsaldo - não usado")),
              u8("ANULACAO,SALDO  NAO USADO"));
    EXPECT_EQ(HistoricoCancelamentoRestos(u8("obra\nda escola")), u8("OBRADA ESCOLA"));
    // Só brancos: não é vazio, e o campo fica em branco.
    EXPECT_EQ(HistoricoCancelamentoRestos(u8("   ")), QString());
    // 200 caracteres: ficam os 120 primeiros depois da limpeza (as quebras já removidas).
    const QString longo = QString(u'a').repeated(100) + u8("\r\n") + QString(u'é').repeated(98);
    // Trace: 100 'a', CR LF, 98 'é' clean to 100 'A' and 98 'E' with no blank between them, so the
    // cut at 120 keeps 100 A and 20 E.
    EXPECT_EQ(HistoricoCancelamentoRestos(longo), QString(u'A').repeated(100) + QString(u'E').repeated(20));

    EXPECT_EQ(LiquidadoRestos(QDate(2012, 12, 20)), u8("S"));
    EXPECT_EQ(LiquidadoRestos(QDate()), u8("N"));
    // 1899-12-30 is treated like the null date, so only a real date counts as liquidated.
    EXPECT_EQ(LiquidadoRestos(QDate(1899, 12, 30)), u8("N"));

    EXPECT_EQ(AnoRestos(QDate(2011, 6, 14)), u8("2011"));
    // A null date gives 1899, the same zero date that LiquidadoRestos rejects above.
    EXPECT_EQ(AnoRestos(QDate()), u8("1899"));
}

// The table expects the field to show the value without sign at two places. 0.004 shows 0,00 and
// is not written, while 0.005 and -0.005 both show 0,01 and are written, so the write decision
// follows the shown value.
TEST(RegrasArquivos26a38, ValorDoItemDaConciliacao)
{
    const struct
    {
        const char* grupo;
        const char* SALDO;
        const char* VALOR;
        const char* campo; // V(16)
        bool escreve;
    } casos[] = {
        // O saldo contábil (grupo "1") vem de SALDO, os outros de CREDI + DEBIT.
        {"1", "1049150.00", "0.00", "0000001049150,00", true},
        {"1", "-3920.00", "0.00", "0000000003920,00", true},
        {"1", "0.00", "500.00", "0000000000000,00", false},
        {"2", "0.00", "4000.00", "0000000004000,00", true},
        {"2", "0.00", "-80.00", "0000000000080,00", true},
        {"3", "999.00", "85.30", "0000000000085,30", true},
        {"4", "0.00", "300.00", "0000000000300,00", true},
        {"5", "0.00", "0.00", "0000000000000,00", false},
        {"5", "0.00", "0.004", "0000000000000,00", false},
        {"5", "0.00", "0.005", "0000000000000,01", true},
        {"5", "0.00", "-0.005", "0000000000000,01", true},
        // Nulo vale zero.
        {"1", nullptr, "10.00", "0000000000000,00", false},
        {"2", "10.00", nullptr, "0000000000000,00", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + " " + (c.SALDO ? c.SALDO : "nulo") + " " +
                     (c.VALOR ? c.VALOR : "nulo"));
        // The same Decimal feeds both the field text and ConciliacaoComValor, so each row checks
        // that the two agree.
        const Decimal v = ValorConciliacao(u8(c.grupo), c.SALDO ? dec(c.SALDO) : std::nullopt,
                                           c.VALOR ? dec(c.VALOR) : std::nullopt);
        EXPECT_EQ(campoValor(v), u8(c.campo));
        EXPECT_EQ(ConciliacaoComValor(v), c.escreve);
    }
}

// The number keeps only letters and digits, upper-cased and zero-padded to 4 (12-3 gives 0123,
// 1.234 gives 1234, ab gives 00AB). The year is padded to 4 and appended, and the whole is cut at
// 8, so 12345 with 2013 gives 12345201.
TEST(RegrasArquivos26a38, ChaveDaObra)
{
    const struct
    {
        const char* NUMERO;
        const char* ANO;
        const char* chave;
    } casos[] = {
        {"7", "2013", "00072013"},     {"1", "2013", "00012013"},     {"0003", "2012", "00032012"},
        {"12345", "2013", "12345201"}, {"1.234", "2013", "12342013"}, {"12-3", "2013", "01232013"},
        {"", "2013", "00002013"},      {"7", "", "00070000"},         {"", "", "00000000"},
        {"ab", "13", "00AB0013"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.NUMERO) + "/" + c.ANO);
        EXPECT_EQ(ChaveObra(u8(c.NUMERO), u8(c.ANO)), u8(c.chave));
    }
}
