#include "sagres_export/arquivos/ObraCadastro.h"

#include "TesteObras.h"

namespace {

using ObraCadastroTest = TesteObras;
using ObraCadastroCasosTest = TesteObrasCasos;
const QString kArquivo = QStringLiteral("ObraCadastro.txt");

} // namespace

// Cada obra só no mês em que começou (a de fevereiro não volta em maio); nenhum achado.
TEST_F(ObraCadastroTest, SoAsObrasIniciadasNoMes)
{
    for (int mes : {1, 2, 5}) {
        defineMes(mes);
        executa<ObraCadastro>();
        confere(kArquivo, QStringLiteral("_%1").arg(mes, 2, 10, QChar(u'0')));
        EXPECT_EQ(estado(kArquivo), mes == 5 ? EstadoStatus::NenhumaInformacao : EstadoStatus::Gerado);
        EXPECT_EQ(achados(), std::vector<Achado>());
    }
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("35. OBRACADASTRO")));
}

// Campos nulos (brancos, data 30121899, valor zero), o número longo que empurra o ano, o número com ponto;
// a execução da entidade 2 só leva a obra do Fundo.
TEST_F(ObraCadastroCasosTest, CamposNulosChaveEEntidade)
{
    executa<ObraCadastro>();
    confere(kArquivo, QStringLiteral("_casos_06"));

    defineEntidade("2");
    executa<ObraCadastro>();
    confere(kArquivo, QStringLiteral("_casos_06_entidade2"));
    EXPECT_EQ(achados(), std::vector<Achado>());
}
