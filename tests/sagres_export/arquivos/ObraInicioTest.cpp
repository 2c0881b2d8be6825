#include "sagres_export/arquivos/ObraInicio.h"

#include "TesteObras.h"

namespace {

using ObraInicioTest = TesteObras;
using ObraInicioCasosTest = TesteObrasCasos;
const QString kArquivo = QStringLiteral("ObraInicio.txt");

} // namespace

// Toda obra iniciada até o fim do mês, também as de meses e exercícios anteriores; a entidade 2 só a sua.
TEST_F(ObraInicioTest, ObrasIniciadasAteOFimDoMes)
{
    defineMes(2);
    executa<ObraInicio>();
    confere(kArquivo, QStringLiteral("_02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("36. OBRAINICIO")));

    defineEntidade("2");
    executa<ObraInicio>();
    confere(kArquivo, QStringLiteral("_02_entidade2"));
    EXPECT_EQ(achados(), std::vector<Achado>());
}

// Estimativa nula (zeros) e longa (cortada), obra sem número nem ano; a obra sem início e a de julho
// ficam de fora.
TEST_F(ObraInicioCasosTest, CamposNulosChaveEEntidade)
{
    executa<ObraInicio>();
    confere(kArquivo, QStringLiteral("_casos_06"));

    defineEntidade("2");
    executa<ObraInicio>();
    confere(kArquivo, QStringLiteral("_casos_06_entidade2"));
}
