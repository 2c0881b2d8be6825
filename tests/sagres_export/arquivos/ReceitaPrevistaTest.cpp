#include "sagres_export/arquivos/ReceitaPrevista.h"

#include "TesteArquivos8a14.h"

namespace {

using ReceitaPrevistaTest = TesteArquivos8a14;
const QString kArquivo = QStringLiteral("ReceitaPrevista.txt");

} // namespace

// Janeiro: previsões somadas por código e a dedução sem sinal (também na execução da entidade 2);
// março: vazio, porque a janela marca chINICIAL.
TEST_F(ReceitaPrevistaTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(12, kArquivo, {1});
    defineMes(3);
    executaArquivos({12});
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}
