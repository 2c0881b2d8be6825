#include "sagres_export/arquivos/ObraSituacao.h"
#include "sagres_export/arquivos/ObraCadastro.h"
#include "sagres_export/arquivos/ObraConclusao.h"
#include "sagres_export/arquivos/ObraInicio.h"

#include "TesteObras.h"

namespace {

using ObraSituacaoTest = TesteObras;
using ObraSituacaoCasosTest = TesteObrasCasos;
const QString kArquivo = QStringLiteral("ObraSituacao.txt");

} // namespace

// Toda obra iniciada até o fim do mês, com o primeiro caractere da situação; a entidade 2 só a sua.
TEST_F(ObraSituacaoTest, ObrasIniciadasAteOFimDoMes)
{
    defineMes(2);
    executa<ObraSituacao>();
    confere(kArquivo, QStringLiteral("_02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("38. OBRASITUACAO")));

    defineEntidade("2");
    executa<ObraSituacao>();
    confere(kArquivo, QStringLiteral("_02_entidade2"));
    EXPECT_EQ(achados(), std::vector<Achado>());
}

// Situação nula em branco, chave longa cortada em oito caracteres, obra sem número nem ano.
TEST_F(ObraSituacaoCasosTest, CamposNulosChaveEEntidade)
{
    executa<ObraSituacao>();
    confere(kArquivo, QStringLiteral("_casos_06"));

    defineEntidade("2");
    executa<ObraSituacao>();
    confere(kArquivo, QStringLiteral("_casos_06_entidade2"));
}

// Uma entidade sem obras deixa os quatro arquivos vazios, "Nenhuma Informação".
TEST_F(ObraSituacaoCasosTest, EntidadeSemObrasDeixaOsQuatroVazios)
{
    defineEntidade("3");
    executa<ObraCadastro, ObraInicio, ObraConclusao, ObraSituacao>();
    for (const char* nome : {"ObraCadastro.txt", "ObraInicio.txt", "ObraConclusao.txt", "ObraSituacao.txt"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(conteudo(QString::fromLatin1(nome)), QByteArray());
        EXPECT_EQ(estado(QString::fromLatin1(nome)), EstadoStatus::NenhumaInformacao);
    }
}
