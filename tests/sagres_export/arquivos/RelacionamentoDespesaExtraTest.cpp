#include "sagres_export/arquivos/RelacionamentoDespesaExtra.h"

#include "TesteOrcamentoERelacionamentos.h"

namespace {

using RelacionamentoDespesaExtraTest = TesteOrcamentoERelacionamentos;
using RelacionamentoDespesaExtraCasos = TesteCasosOrcamentoERelacionamentos;
const QString kArquivo = QStringLiteral("RelacionamentoDespesaExtra.txt");
const QString kAchado = QStringLiteral("10|RELACIONAMENTO DESPESA EXTRA|");
const QString kSolucao =
    QStringLiteral("|INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 10. RELACIONAMENTO DE DESPESA EXTRA");

} // namespace

TEST_F(RelacionamentoDespesaExtraTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(11, kArquivo);
}

// As regras de conta (3237, 3211 com e sem restos, conta própria, conta extra) e a ficha sem conta, com o
// achado da conta de chave vazia.
TEST_F(RelacionamentoDespesaExtraCasos, ContasEAchados)
{
    executaArquivos({11});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_EQ(achadosEmTexto(),
              QStringList{kAchado + QStringLiteral("|CODIGO DA CONTA CONTABIL INVALIDO") + kSolucao});
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

// Com a lista 10, os códigos fora dela dão achados apartados pela conta da linha (o da linha sem conta
// tem a chave vazia do achado da conta e não se repete); o código vazio dá o achado do código, com zeros
// no registro.
TEST_F(RelacionamentoDespesaExtraCasos, CodigoForaDaListaEVazio)
{
    instalaLista(tabelatce::kDespesaExtra, {QStringLiteral("20000010"), QStringLiteral("20000013")});
    sql({"UPDATE DESDIS SET COD_TCE = '' WHERE FICHA = 25"});
    executaArquivos({11});
    const QList<QByteArray> l = linhas(kArquivo);
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0], QByteArray("000000") + "218810199" + QByteArray(16, '0') + "00000000" + "000000")
        << "o código vazio vem antes dos outros";
    EXPECT_EQ(achadosEmTexto(),
              (QStringList{
                  kAchado + QStringLiteral("218810199|CODIGO DA DESPESA EXTRA INVALIDO") + kSolucao,
                  kAchado + QStringLiteral("218810300|CODIGO RELACIONADO DA DESPESA INVALIDO") + kSolucao,
                  kAchado + QStringLiteral("|CODIGO DA CONTA CONTABIL INVALIDO") + kSolucao,
                  kAchado + QStringLiteral("351120100|CODIGO RELACIONADO DA DESPESA INVALIDO") + kSolucao}));
}

// A regra da conta do tribunal está dentro do comando.
static_assert(sql::kDespesaExtraAntes.contem(sql::kContaTceDespesaExtra));
