#include "sagres_export/arquivos/RelacionamentoCCorrenteFontePagadora.h"

#include "TesteOrcamentoERelacionamentos.h"

namespace {

using RelacionamentoCCorrenteFontePagadoraTest = TesteOrcamentoERelacionamentos;
using RelacionamentoCCorrenteFontePagadoraCasos = TesteCasosOrcamentoERelacionamentos;
const QString kArquivo = QStringLiteral("RelacionamentoCCorrenteFontePagadora.txt");

} // namespace

// Janeiro leva todas as contas (menos o caixa), março só as de data de referência no mês.
TEST_F(RelacionamentoCCorrenteFontePagadoraTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(8, kArquivo, {1});
}

// Fontes vazia, de um e de dois algarismos; fora do mês, caixa e conta sem conta do tribunal não saem.
TEST_F(RelacionamentoCCorrenteFontePagadoraCasos, FontesEContasDoMes)
{
    executaArquivos({8});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// Um mês sem contas dá o arquivo vazio, sem o registro fixo.
TEST_F(RelacionamentoCCorrenteFontePagadoraCasos, MesSemContasSemRegistroFixo)
{
    defineMes(6);
    executaArquivos({8});
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}
