#include "sagres_export/arquivos/ReceitaOrcamentaria.h"

#include "TesteArquivos21a34.h"

namespace {

const QString kArquivo = QStringLiteral("ReceitaOrcamentaria.txt");

using ReceitaOrcamentariaTest = TesteArquivos21a34;

} // namespace

// Receita bruta por código (completado com brancos) e a dedução pelo código que começa com 9, sem sinal.
TEST_F(ReceitaOrcamentariaTest, AbrilDaDemonstracao)
{
    executa<ReceitaOrcamentaria>();
    EXPECT_EQ(conteudo(kArquivo), esperado("ReceitaOrcamentaria_04.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    EXPECT_TRUE(achados().empty());
}

// Por entidade, as duas seleções ficam só com as fichas da entidade.
TEST_F(ReceitaOrcamentariaTest, EntidadeNasDuasSelecoes)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<ReceitaOrcamentaria>();
    EXPECT_EQ(linhas(kArquivo), (QList<QByteArray>{"00000017213300 10000000095000,00042013000000"}));
}
