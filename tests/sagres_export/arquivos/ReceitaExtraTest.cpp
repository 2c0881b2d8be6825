#include "sagres_export/arquivos/ReceitaExtra.h"

#include "TesteArquivos21a34.h"

namespace {

const QString kArquivo = QStringLiteral("ReceitaExtra.txt");

using ReceitaExtraTest = TesteArquivos21a34;

} // namespace

// A conta do tribunal da conta extra quando a ficha não tem a sua.
TEST_F(ReceitaExtraTest, AbrilDaDemonstracao)
{
    executa<ReceitaExtra>();
    EXPECT_EQ(conteudo(kArquivo), esperado("ReceitaExtra_04.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}
