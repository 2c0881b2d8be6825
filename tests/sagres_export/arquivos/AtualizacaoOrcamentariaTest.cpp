#include "sagres_export/arquivos/AtualizacaoOrcamentaria.h"

#include "TesteArquivos8a14.h"

namespace {

using AtualizacaoOrcamentariaTest = TesteArquivos8a14;
using AtualizacaoOrcamentariaCasos = TesteCasos8a14;
const QString kArquivo = QStringLiteral("AtualizacaoOrcamentaria.txt");

} // namespace

// Grupos somados, o grupo de soma zero fora, alterações de outro mês fora; na entidade 2 só as suas fichas.
TEST_F(AtualizacaoOrcamentariaTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(13, kArquivo, {3});
}

// Tipos das linhas sem dotação inicial, unidade sem cadastro, decreto cortado e IE desconhecido ("00",
// sem achado).
TEST_F(AtualizacaoOrcamentariaCasos, TiposDaAlteracao)
{
    executaArquivos({13});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}
