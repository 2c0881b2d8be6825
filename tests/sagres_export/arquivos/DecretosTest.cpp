#include "sagres_export/arquivos/Decretos.h"

#include "TesteOrcamentoERelacionamentos.h"

namespace {

using DecretosTest = TesteOrcamentoERelacionamentos;
using DecretosCasos = TesteCasosOrcamentoERelacionamentos;
const QString kArquivo = QStringLiteral("Decretos.txt");
const QString kSolucao =
    QStringLiteral("|INFORME NO MODULO CONTAS MENU DESPESA, 6-MANUTENCAO DE DOTACAO, 1-SUPLEMENTACAO");

} // namespace

// O decreto sem lei leva a lei de PARAMORC sem achado.
TEST_F(DecretosTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(14, kArquivo);
}

// Números longos cortados, lei vazia com achado, a menor lei preenchida de PARAMORC com várias linhas; a
// execução de uma entidade leva os decretos de todas.
TEST_F(DecretosCasos, LeisEAchados)
{
    for (bool consolidado : {true, false}) {
        SCOPED_TRACE(consolidado);
        entrada.chConsolidado = consolidado;
        executaArquivos({14});
        confere(kArquivo, QStringLiteral("_casos_03"));
        EXPECT_EQ(achadosEmTexto(),
                  QStringList{QStringLiteral("14|DECRETOS|13|NUMERO DA LEI INVALIDO") + kSolucao});
        EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
    }
}

// Sem lei no decreto nem em PARAMORC: o achado e a lei "0000" com o exercício.
TEST_F(DecretosCasos, SemLeiNenhuma)
{
    sql({"DELETE FROM PARAMORC"});
    executaArquivos({14});
    const QList<QByteArray> l = linhas(kArquivo);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2], QByteArray("0000002013123452010000201320032013000000"));
    EXPECT_EQ(achadosEmTexto(),
              (QStringList{QStringLiteral("14|DECRETOS|13|NUMERO DA LEI INVALIDO") + kSolucao,
                           QStringLiteral("14|DECRETOS|12345|NUMERO DA LEI INVALIDO") + kSolucao}));
}
