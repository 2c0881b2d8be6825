#include "sagres_export/arquivos/RelacionamentoReceitaExtra.h"

#include "TesteOrcamentoERelacionamentos.h"

namespace {

using RelacionamentoReceitaExtraTest = TesteOrcamentoERelacionamentos;
using RelacionamentoReceitaExtraCasos = TesteCasosOrcamentoERelacionamentos;
const QString kArquivo = QStringLiteral("RelacionamentoReceitaExtra.txt");
const QString kAchado = QStringLiteral("9|RELACIONAMENTO RECEITA EXTRA|");
const QString kSolucao =
    QStringLiteral("|INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 09. RELACIONAMENTO DE RECEITA EXTRA");

} // namespace

// As mesmas linhas em todo mês; duas fichas com a mesma conta e o mesmo código numa linha só.
TEST_F(RelacionamentoReceitaExtraTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(10, kArquivo);
}

// As regras de conta e a conta da conta extra; a ficha sem conta dá o achado da conta com a menor ficha
// (uma vez) e o código vazio o achado do código com a chave vazia (a linha não tem conta).
TEST_F(RelacionamentoReceitaExtraCasos, ContasEAchados)
{
    executaArquivos({10});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_EQ(achadosEmTexto(),
              (QStringList{kAchado + QStringLiteral("11|CODIGO DA CONTA CONTABIL INVALIDO") + kSolucao,
                           kAchado + QStringLiteral("|CODIGO DA RECEITA EXTRA INVALIDO") + kSolucao}));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

// Com a lista 09, um código fora dela dá o achado do código relacionado pela conta da linha.
TEST_F(RelacionamentoReceitaExtraCasos, CodigoForaDaLista)
{
    instalaLista(tabelatce::kReceitaExtra, {QStringLiteral("10000010"), QStringLiteral("10000017")});
    executaArquivos({10});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_EQ(achadosEmTexto(),
              (QStringList{kAchado + QStringLiteral("11|CODIGO DA CONTA CONTABIL INVALIDO") + kSolucao,
                           kAchado + QStringLiteral("|CODIGO DA RECEITA EXTRA INVALIDO") + kSolucao,
                           kAchado + QStringLiteral("218810400|CODIGO RELACIONADO DA RECEITA INVALIDO") +
                               kSolucao}));
}

// A regra da conta do tribunal está dentro do comando.
static_assert(sql::kReceitaExtraAntes.contem(sql::kContaTceReceitaExtra));
