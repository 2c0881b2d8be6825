#include "sagres_export/arquivos/ObraConclusao.h"

#include "TesteObras.h"

namespace {

using ObraConclusaoTest = TesteObras;
using ObraConclusaoCasosTest = TesteObrasCasos;
const QString kArquivo = QStringLiteral("ObraConclusao.txt");

} // namespace

// A obra iniciada em fevereiro só aparece em maio, quando foi concluída; fevereiro fica vazio.
TEST_F(ObraConclusaoTest, SoAsObrasConcluidasNoMes)
{
    for (int mes : {1, 2, 5}) {
        defineMes(mes);
        executa<ObraConclusao>();
        confere(kArquivo, QStringLiteral("_%1").arg(mes, 2, 10, QChar(u'0')));
        EXPECT_EQ(estado(kArquivo), mes == 2 ? EstadoStatus::NenhumaInformacao : EstadoStatus::Gerado);
    }
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("37. OBRACONCLUSAO")));
    EXPECT_EQ(achados(), std::vector<Achado>());
}

// Recebimento nulo (30121899), obra sem número nem ano; a condição de entidade fica entre as duas datas.
TEST_F(ObraConclusaoCasosTest, CamposNulosChaveEEntidade)
{
    executa<ObraConclusao>();
    confere(kArquivo, QStringLiteral("_casos_06"));

    defineEntidade("2");
    executa<ObraConclusao>();
    confere(kArquivo, QStringLiteral("_casos_06_entidade2"));
}
