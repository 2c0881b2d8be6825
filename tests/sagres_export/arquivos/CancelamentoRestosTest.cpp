#include "sagres_export/arquivos/CancelamentoRestos.h"

#include "TesteArquivos26a32.h"

namespace {

const QString kArquivo = QStringLiteral("CancelamentoRestos.txt");

using CancelamentoRestosDemonstracao = TesteDemonstracao26a32;
using CancelamentoRestosCasos = TesteCasos26a32;

} // namespace

// Em fevereiro a anulação de parte do empenho 450 de 2012, com o histórico limpo e cortado em 120
// caracteres; em janeiro não há anulação de restos.
TEST_F(CancelamentoRestosDemonstracao, AnulacoesDoMes)
{
    executa<CancelamentoRestos>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineMes(1);
    executa<CancelamentoRestos>();
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}

// Histórico nulo, empenho anulado que não existe ("1899", "0000000", "N") e empenho liquidado.
TEST_F(CancelamentoRestosCasos, AnulacoesComEmpenhoAusenteEHistoricoVazio)
{
    executa<CancelamentoRestos>();
    confere(kArquivo, QStringLiteral("casos_06"));
    EXPECT_TRUE(achados().empty());
}
