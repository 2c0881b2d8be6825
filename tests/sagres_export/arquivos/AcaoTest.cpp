#include "sagres_export/arquivos/Acao.h"

#include "TesteArquivosIniciais.h"

namespace {

using AcaoTest = TesteArquivosIniciais;

} // namespace

// Janeiro leva todas as ações com despesa orçada (a sem nome com o seu achado); março, só as do mês
// (TABPROJATIV não é datada pela execução de janeiro).
TEST_F(AcaoTest, JaneiroTodasMarcoSoAsDoMes)
{
    executa<Acao>();
    confere(QStringLiteral("Acao.txt"), QStringLiteral("_01"));
    EXPECT_EQ(estado(QStringLiteral("Acao.txt")), EstadoStatus::DadosIncorretos);
    EXPECT_EQ(achados(),
              (std::vector<Achado>{{4, QStringLiteral("ACAO"), QStringLiteral("7301"),
                                    QStringLiteral("DENOMINACAO DA ACAO INVALIDA"),
                                    QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, "
                                                   "TABELA DA DESPESA, ATIVIDADE")}}));

    defineMes(3);
    executa<Acao>();
    confere(QStringLiteral("Acao.txt"), QStringLiteral("_03"));
    EXPECT_EQ(estado(QStringLiteral("Acao.txt")), EstadoStatus::Gerado);
    EXPECT_EQ(achados(), std::vector<Achado>());
}
