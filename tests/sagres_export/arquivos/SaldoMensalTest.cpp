#include "sagres_export/arquivos/SaldoMensal.h"

#include "TesteRestosEContas.h"

namespace {

const QString kArquivo = QStringLiteral("SaldoMensal.txt");

using SaldoMensalDemonstracao = TesteDemonstracaoRestos;
using SaldoMensalCasos = TesteCasosRestos;

} // namespace

// Fevereiro: o valor do mês de cada conta bancária (zero sem movimento, registro mesmo assim) e o total
// do caixa; o Fundo não tem caixa e fica sem total.
TEST_F(SaldoMensalDemonstracao, ContasDoMesConsolidadoEDoFundo)
{
    executa<SaldoMensal>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineEntidade(2);
    executa<SaldoMensal>();
    confere(kArquivo, QStringLiteral("02_entidade2"));
}

// Conta com apóstrofo (tem o seu registro), total do caixa de sinais misturados sem sinal; o Instituto
// só tem caixa: arquivo vazio, estado "3", sem o total.
TEST_F(SaldoMensalCasos, ContaComApostrofoCaixasEEntidadeSemBanco)
{
    executa<SaldoMensal>();
    confere(kArquivo, QStringLiteral("casos_06"));

    defineEntidade(3);
    executa<SaldoMensal>();
    confere(kArquivo, QStringLiteral("casos_06_entidade3"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}

static_assert(sql::kSaldoMensalBanco.vista().ends_with(sql::kMovimentoConta.vista()));
static_assert(sql::kSaldoMensalCaixa.vista().ends_with(sql::kMovimentoConta.vista()));
