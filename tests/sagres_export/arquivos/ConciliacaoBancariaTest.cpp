#include "sagres_export/arquivos/ConciliacaoBancaria.h"

#include "TesteArquivos26a32.h"

namespace {

const QString kArquivo = QStringLiteral("ConciliacaoBancaria.txt");

using ConciliacaoBancariaDemonstracao = TesteDemonstracao26a32;
using ConciliacaoBancariaCasos = TesteCasos26a32;

} // namespace

// Fevereiro: saldo contábil e pendências de cada grupo da 12345-6, saldo da 54321-0; as contas de saldo
// zero não são escritas mas contam na sequência; o caixa fica de fora. Na exportação do Fundo só as
// contas dele, numeradas de novo.
TEST_F(ConciliacaoBancariaDemonstracao, ItensDoMesConsolidadoEDoFundo)
{
    executa<ConciliacaoBancaria>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineEntidade(2);
    executa<ConciliacaoBancaria>();
    confere(kArquivo, QStringLiteral("02_entidade2"));
}

// Um item de valor nulo entre dois escritos não é escrito e a sequência pula o seu número; saldo
// negativo sem sinal; grupo "5" (entrada não creditada).
TEST_F(ConciliacaoBancariaCasos, SequenciaPulaItemSemValor)
{
    executa<ConciliacaoBancaria>();
    confere(kArquivo, QStringLiteral("casos_06"));
    EXPECT_TRUE(achados().empty());
}
