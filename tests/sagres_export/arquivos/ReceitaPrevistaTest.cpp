#include "sagres_export/arquivos/ReceitaPrevista.h"

#include "TesteOrcamentoERelacionamentos.h"

namespace {

using ReceitaPrevistaTest = TesteOrcamentoERelacionamentos;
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

// O código das deduções está dentro do comando de janeiro.
static_assert(sql::kReceitaPrevistaDepoisJaneiro.contem(sql::kCodigoDeducao));
