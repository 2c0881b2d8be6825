#include "sagres_export/arquivos/RetencaoRestos.h"

#include "TesteRestosEContas.h"

namespace {

const QString kArquivo = QStringLiteral("RetencaoRestos.txt");

using RetencaoRestosDemonstracao = TesteDemonstracaoRestos;
using RetencaoRestosCasos = TesteCasosRestos;

} // namespace

// ISS e IRRF do empenho 1234 somados, com a parcela retida do mês e o tipo da primeira receita.
TEST_F(RetencaoRestosDemonstracao, RetencoesDoMes)
{
    executa<RetencaoRestos>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// Tipos "4" (receita mais antiga de outro mês), "2" e "5" (sem ficha de receita); sem parcela retida,
// "0000000"; soma nula vale zero.
TEST_F(RetencaoRestosCasos, TiposEParcelasRetidas)
{
    executa<RetencaoRestos>();
    confere(kArquivo, QStringLiteral("casos_06"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}
