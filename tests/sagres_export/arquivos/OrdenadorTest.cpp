#include "sagres_export/arquivos/Ordenador.h"

#include "TesteMensal.h"

namespace {

using OrdenadorTest = TesteMensal;
const QString kArquivo = QStringLiteral("Ordenador.txt");

} // namespace

// Os pares distintos de CPF e nome enviados no mês: o mesmo ordenador em duas unidades é uma linha, outra
// grafia do nome é outra; o enviado em abril e o nunca enviado (sem data) ficam de fora. Sem condição de
// entidade: a execução da entidade 2 leva o mesmo arquivo.
TEST_F(OrdenadorTest, OrdenadoresEnviadosNoMes)
{
    defineMes(1);
    executa<Ordenador>();
    confere(kArquivo, QStringLiteral("_01"));
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("45. ORDENADORES ")));

    defineMes(5);
    executa<Ordenador>();
    confere(kArquivo, QStringLiteral("_05"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineEntidade("2");
    executa<Ordenador>();
    confere(kArquivo, QStringLiteral("_05"));
    EXPECT_EQ(achados(), std::vector<Achado>());
}
