#include "sagres_export/arquivos/DespesaExtra.h"

#include "TesteArquivos21a34.h"

namespace {

const QString kArquivo = QStringLiteral("DespesaExtra.txt");

using DespesaExtraTest = TesteArquivos21a34;

} // namespace

// A regra da conta do relacionamento: a ficha 3211... de restos processados sai em 532200000.
TEST_F(DespesaExtraTest, AbrilDaDemonstracao)
{
    executa<DespesaExtra>();
    EXPECT_EQ(conteudo(kArquivo), esperado("DespesaExtra_04.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// Por entidade: a entidade 2 não pagou despesa extra em abril.
TEST_F(DespesaExtraTest, EntidadeSemPagamentos)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<DespesaExtra>();
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}
