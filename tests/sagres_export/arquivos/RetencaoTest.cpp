/*
 * Tests the retention file in March 2013. Each test adds revenue slips (RECDIS), commitments
 * through empenho and retentions (RECEIT) linked to a commitment by PKEMP. It then runs Retencao
 * and checks the written lines and the file status.
 */
#include "sagres_export/arquivos/Retencao.h"

#include "TesteDespesa.h"

namespace {

const QString kArquivo = QStringLiteral("Retencao.txt");

class RetencaoTest : public TesteDespesa
{
protected:
    // Commitment dated 1 March with the given expense slip, and NEMPG as "000" plus pkemp (601
    // gives "000601"). The other columns come from padroes.
    void empenho(int pkemp, int ficha) const
    {
        insere("DESPES", {{"PKEMP", pkemp},
                          {"NEMPG", QStringLiteral("000%1").arg(pkemp)},
                          {"DATAE", "01.03.2013"},
                          {"VADEM", 100},
                          {"FICHA", ficha},
                          {"LICIT", "DISPENSA"}});
    }
};

} // namespace

// Liquidação vazia vale 1, o tipo vem do código da receita e um valor nulo vale zero.
TEST_F(RetencaoTest, RetencoesDoMesConformeOLeiaute)
{
    sql({"INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1113.05.00.00', 'N')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 1, '1112.04.31.00', 'N')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (3, 1, '1210.29.00.00', 'N')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (4, 1, '2188.01.01.00', 'S')"});
    empenho(601, 1);
    empenho(602, 3);
    // The rows cover an empty NUMSUB, a NULL value, a date in April, a second commitment and a row
    // with no PKEMP. Which of them appear, and how, is fixed by the expected Retencao.txt.
    sql({"INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, '18.03.2013', 25.50, 601, NULL)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (2, '18.03.2013', 10.00, 601, 2)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (3, '18.03.2013', NULL, 601, 3)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (4, '31.03.2013', 5.00, 601, 4)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, '01.04.2013', 9.00, 601, 1)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, '18.03.2013', 7.00, 602, 1)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, '18.03.2013', 8.00, NULL, "
         "NULL)"});
    executa<Retencao>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Retencao.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// Numa execução por entidade só entram as retenções dos empenhos das fichas da entidade.
TEST_F(RetencaoTest, FiltroDeEntidadeDaFichaDoEmpenho)
{
    sql("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1113.05.00.00', 'N')");
    empenho(601, 1);
    // Slip 2 belongs to entity 2 in the DESDIS rows of TesteDespesa, so only commitment 611
    // matches the run below.
    empenho(611, 2);
    sql({"INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, '18.03.2013', 1.00, 601, 1)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, '18.03.2013', 2.00, 611, 1)"});
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<Retencao>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    // The 12 characters from offset 10 end in "611", so the one line comes from entity 2's
    // commitment.
    EXPECT_EQ(linhas(kArquivo)[0].mid(10, 12), "202010000611");
}
