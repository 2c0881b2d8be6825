/*
 * Checks the liquidation file built from DESPES commitments, DESSUB liquidation rows and NOTA
 * invoices that the fixture inserts. It compares the output with the expected file, the findings
 * raised for invoices, and the resulting status. It also checks that the entity filter is the one
 * Estorno leaves earlier in the same run, and that running Liquidacao alone applies no filter.
 */
#include "sagres_export/arquivos/Liquidacao.h"

#include "sagres_export/arquivos/Estorno.h"

#include "TesteDespesa.h"

namespace {

const QString kArquivo = QStringLiteral("Liquidacao.txt");

class LiquidacaoTest : public TesteDespesa
{
protected:
    // CATEC sets the expense category of the commitment. The first test mixes categories starting
    // with 3.1 and 3.3 under the same ficha.
    void empenho(int pkemp, int ficha, const char* catec) const
    {
        insere("DESPES", {{"PKEMP", pkemp},
                          {"NEMPG", QStringLiteral("000%1").arg(pkemp)},
                          {"DATAE", "01.03.2013"},
                          {"VADEM", 1000},
                          {"FICHA", ficha},
                          {"CATEC", catec},
                          {"LICIT", "DISPENSA"}});
    }
    void liquidacao(int pkemp, int numsub, const char* data, const char* valor) const
    {
        insere("DESSUB", {{"PKEMP", pkemp}, {"NUMSUB", numsub}, {"DATAE", data}, {"VADEM", valor}});
    }
    // Every invoice is tied to sub-number 1 of its commitment. The series is a Valor so that cases
    // can pass either Valor() or text such as a single blank.
    void nota(int pkemp, const char* numero, const Valor& serie, const char* data) const
    {
        insere("NOTA",
               {{"PKEMP", pkemp}, {"NUMSUB", 1}, {"NOTA", numero}, {"SERIE", serie}, {"DTLAN", data}});
    }
};

} // namespace

TEST_F(LiquidacaoTest, UmaLinhaPorNotaComSerieConferidaEPessoal)
{
    empenho(301, 1, "3.3.90.30.00");
    empenho(302, 1, "3.1.91.04.00");
    empenho(303, 1, "3.1.90.11.00");
    empenho(304, 5, "3.3.90.30.00"); // restos a pagar: fica de fora
    empenho(305, 1, "3.3.90.30.00");
    liquidacao(301, 1, "10.03.2013", "100.00");
    liquidacao(302, 1, "11.03.2013", "200.00");
    liquidacao(303, 1, "12.03.2013", "300.00");
    liquidacao(303, 2, "01.04.2013", "5.00");
    liquidacao(304, 1, "10.03.2013", "50.00");
    liquidacao(305, 1, "13.03.2013", "50.00");
    // Commitment 301 has two invoices, one with Valor() as the series and one with a blank. It is
    // the only commitment the expected finding names, as 000301/1.
    nota(301, "123", Valor(), "09.03.2013");
    nota(301, "NF-456", " ", "09.03.2013");
    nota(302, "S/N", "1", "11.03.2013");
    nota(303, "123456789012", "A", "12.03.2013");
    nota(305, "000", Valor(), "13.03.2013");
    executa<Liquidacao>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Liquidacao.txt"));
    // With this one finding the expected status is DadosIncorretos, yet the file is still written
    // and compared in full.
    EXPECT_EQ(achadosEmTexto(),
              QStringList{QStringLiteral(
                  "16|LIQUIDACAO|000301|INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [000301/1]|"
                  "INFORME NO MODULO CONTAS MENU \"DESPESA\", 2-LIQUIDAÇÃO")});
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

// A liquidação não define o filtro de entidade: usa o que a anulação de empenho deixou.
TEST_F(LiquidacaoTest, FiltroDeEntidadeHerdadoDoArquivoAnterior)
{
    empenho(301, 1, "3.3.90.30.00");
    empenho(311, 2, "3.3.90.30.00");
    liquidacao(301, 1, "10.03.2013", "10");
    liquidacao(311, 1, "10.03.2013", "10");
    // Entity 1 keeps only commitment 301 on ficha 1. Entity 2, further down, keeps only 311 on
    // ficha 2.
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("1");

    executa<Estorno, Liquidacao>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    EXPECT_EQ(linhas(kArquivo)[0].mid(15, 7), "0000301");

    // Without Estorno before it, no filter is inherited, so both liquidations are written.
    executa<Liquidacao>();
    EXPECT_EQ(linhas(kArquivo).size(), 2) << "sem o arquivo anterior não há filtro";

    entrada.empresa = QStringLiteral("2");
    executa<Estorno, Liquidacao>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    EXPECT_EQ(linhas(kArquivo)[0].mid(15, 7), "0000311");
}
