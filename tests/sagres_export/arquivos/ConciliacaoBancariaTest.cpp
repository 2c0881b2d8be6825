#include "sagres_export/arquivos/ConciliacaoBancaria.h"
#include "sagres_export/FuncoesTce.h"

#include "TesteRestosEContas.h"

namespace {

const QString kArquivo = QStringLiteral("ConciliacaoBancaria.txt");

using ConciliacaoBancariaDemonstracao = TesteDemonstracaoRestos;
using ConciliacaoBancariaCasos = TesteCasosRestos;

} // namespace

// Fevereiro: saldo contábil e pendências de cada grupo da 12345-6, saldo da 54321-0; as contas de saldo
// zero não são escritas mas contam na sequência; o caixa fica de fora. Na exportação do Fundo só as
// contas dele, numeradas de novo.
TEST_F(ConciliacaoBancariaDemonstracao, ItensDoMesConsolidadoEDoFundo)
{
    executa<ConciliacaoBancaria>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineEntidade(2);
    executa<ConciliacaoBancaria>();
    confere(kArquivo, QStringLiteral("02_entidade2"));
}

// Um item de valor nulo entre dois escritos não é escrito e a sequência pula o seu número; saldo
// negativo sem sinal; grupo "5" (entrada não creditada).
TEST_F(ConciliacaoBancariaCasos, SequenciaPulaItemSemValor)
{
    executa<ConciliacaoBancaria>();
    confere(kArquivo, QStringLiteral("casos_06"));
    EXPECT_TRUE(achados().empty());
}

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

std::optional<Decimal> dec(const char* s)
{
    return Decimal::deTexto(QString::fromLatin1(s));
}

/// O campo V(16) do valor, com vírgula decimal.
QString campoValor(const Decimal& v)
{
    return CompletaEspacos(16, FormataCodigo(v.texto(2, u','), 16));
}

} // namespace

TEST(RegrasConciliacaoBancaria, ValorDoItemDaConciliacao)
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
        const Decimal v = ValorConciliacao(u8(c.grupo), c.SALDO ? dec(c.SALDO) : std::nullopt,
                                           c.VALOR ? dec(c.VALOR) : std::nullopt);
        EXPECT_EQ(campoValor(v), u8(c.campo));
        EXPECT_EQ(ConciliacaoComValor(v), c.escreve);
    }
}

static_assert(sql::kConciliacaoBancariaAntes.contem(sql::kGrupoConciliacao));
