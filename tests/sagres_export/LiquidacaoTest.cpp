/*
 * Tests for the Liquidacao generator. The fixture seeds empenho rows, DESSUB liquidation rows and
 * NOTA rows through sql(), then runs the generators with executa<...>(). Each test checks the
 * written file, the list of findings and the file's final state. The second test shows that the
 * entity filter comes only from an Estorno run placed before Liquidacao in the same executa call.
 */
#include "sagres_export/arquivos/Liquidacao.h"

#include "sagres_export/arquivos/Estorno.h"

#include "ExecucaoGeradores.h"

namespace {

const QString kArquivo = QStringLiteral("Liquidacao.txt");

class LiquidacaoTest : public ExecucaoGeradores
{
protected:
    // Inserts one empenho through kInsereEmpenho. pkemp is used both as the key and, zero-padded
    // in the text as '000%1', as the number; ficha and catec are the only other columns the tests
    // vary.
    static void empenho(int pkemp, int ficha, const char* catec)
    {
        sql(kInsereEmpenho +
            QStringLiteral("(%1, NULL, '000%1', '01.03.2013', 1000, %2, 1, '%3', '3', '3', '90', "
                           "'30', '16', 'OR', 'DISPENSA', NULL, 'X', NULL, '001', '001')")
                .arg(pkemp)
                .arg(ficha)
                .arg(QString::fromUtf8(catec)));
    }
    // data and valor are spliced into the SQL as text, so valor must already be a valid numeric
    // literal such as "100.00" or "10".
    static void liquidacao(int pkemp, int numsub, const char* data, const char* valor)
    {
        sql(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (%1, %2, '%3', %4)")
                .arg(pkemp)
                .arg(numsub)
                .arg(QString::fromUtf8(data), QString::fromUtf8(valor)));
    }
    // serie is spliced without quotes, so callers pass either NULL or an already quoted literal
    // such as "' '". NUMSUB is fixed at 1, so notes always attach to the first liquidation.
    static void nota(int pkemp, const char* numero, const char* serie, const char* data)
    {
        sql(QStringLiteral(
                "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN) VALUES (%1, 1, '%2', %3, '%4')")
                .arg(pkemp)
                .arg(QString::fromUtf8(numero), QString::fromUtf8(serie), QString::fromUtf8(data)));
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
    // A second liquidation (NUMSUB 2) of the same empenho 303, one month later.
    liquidacao(303, 2, "01.04.2013", "5.00");
    liquidacao(304, 1, "10.03.2013", "50.00");
    liquidacao(305, 1, "13.03.2013", "50.00");
    // Only empenho 301, ficha 1, yields the series finding asserted below, although the note of
    // 305 also has a NULL series.
    nota(301, "123", "NULL", "09.03.2013");
    nota(301, "NF-456", "' '", "09.03.2013");
    nota(302, "S/N", "'1'", "11.03.2013");
    nota(303, "123456789012", "'A'", "12.03.2013");
    nota(305, "000", "NULL", "13.03.2013");
    executa<Liquidacao>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Liquidacao.txt"));
    EXPECT_EQ(achados(),
              QStringList{QStringLiteral(
                  "16|LIQUIDACAO|000301|INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [000301/1]|"
                  "INFORME NO MODULO CONTAS MENU \"DESPESA\", 2-LIQUIDAÇÃO")});
    // A single finding is enough to leave the file in DadosIncorretos rather than Gerado.
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

// A liquidação não define o filtro de entidade: usa o que a anulação de empenho deixou.
TEST_F(LiquidacaoTest, FiltroDeEntidadeHerdadoDoArquivoAnterior)
{
    empenho(301, 1, "3.3.90.30.00");
    empenho(311, 2, "3.3.90.30.00");
    liquidacao(301, 1, "10.03.2013", "10");
    liquidacao(311, 1, "10.03.2013", "10");
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("1");

    // Estorno runs first and sets the filter for company "1". Only empenho 301 survives, and the
    // seven characters from position 15 of the line hold its zero-padded key "0000301".
    executa<Estorno, Liquidacao>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    EXPECT_EQ(linhas(kArquivo)[0].mid(15, 7), "0000301");

    // Run alone, Liquidacao has no filter, so both empenhos appear.
    executa<Liquidacao>();
    EXPECT_EQ(linhas(kArquivo).size(), 2) << "sem o arquivo anterior não há filtro";

    // Changing the company to "2" and repeating the pair selects only empenho 311.
    entrada.empresa = QStringLiteral("2");
    executa<Estorno, Liquidacao>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    EXPECT_EQ(linhas(kArquivo)[0].mid(15, 7), "0000311");
}
