/*
 * Checks the payment-reversal file built from DESPES commitments and RATEIO_PAGAMENTO rows that
 * the two fixture helpers insert. It compares the whole output with the expected file and its
 * status. It also checks that the entity filter is the one a Pagamentos run leaves earlier in the
 * same execution.
 */
#include "sagres_export/arquivos/EstornoPagamento.h"

#include "sagres_export/arquivos/Pagamentos.h"

#include "TesteDespesa.h"

namespace {

const QString kArquivo = QStringLiteral("EstornoPagamento.txt");

class EstornoPagamentoTest : public TesteDespesa
{
protected:
    // Each commitment gets NEMPG "000" followed by its key, so 501 gives "000501". The value is
    // fixed at 1000 and the bidding at DISPENSA, so only the date and the ficha differ between
    // cases.
    void empenho(int pkemp, const char* data, int ficha) const
    {
        insere("DESPES", {{"PKEMP", pkemp},
                          {"NEMPG", QStringLiteral("000%1").arg(pkemp)},
                          {"DATAE", data},
                          {"VADEM", 1000},
                          {"FICHA", ficha},
                          {"LICIT", "DISPENSA"}});
    }
    // The note number is the row id as text. The value is passed as text so that negative amounts
    // such as "-40.00" reach the table as written.
    void rateio(int id, int pkemp, int numsub, const char* data, const char* valor) const
    {
        insere("RATEIO_PAGAMENTO", {{"ID", id},
                                    {"PKEMP", pkemp},
                                    {"NEMPG", QStringLiteral("000%1").arg(pkemp)},
                                    {"NUMSUB", numsub},
                                    {"DTLAN", data},
                                    {"VALOR", valor},
                                    {"CONTA", "12345-6"},
                                    {"CHEQN", QString::number(id)}});
    }
};

} // namespace

// Os estornos do mesmo dia se somam e vão sem sinal; o ano é o do empenho.
TEST_F(EstornoPagamentoTest, EstornosDoMesConformeOLeiaute)
{
    empenho(501, "20.12.2012", 1);
    empenho(502, "01.03.2013", 5); // restos a pagar: fica de fora
    // Rows 11 and 12 share commitment 501 and the date 15.03.2013, giving the pair whose sum the
    // expected file holds. The other rows vary the sign, the ficha and the month.
    rateio(11, 501, 2, "15.03.2013", "-40.00");
    rateio(12, 501, 2, "15.03.2013", "-2.50");
    rateio(13, 501, 2, "16.03.2013", "30.00");
    rateio(14, 502, 1, "15.03.2013", "-5.00");
    rateio(15, 501, 2, "15.04.2013", "-1.00");
    executa<EstornoPagamento>();
    EXPECT_EQ(conteudo(kArquivo), esperado("EstornoPagamento.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// O estorno de pagamento não define o filtro de entidade: usa o que os pagamentos deixaram.
TEST_F(EstornoPagamentoTest, FiltroDeEntidadeHerdadoDosPagamentos)
{
    empenho(501, "01.03.2013", 1);
    empenho(511, "01.03.2013", 2);
    rateio(11, 501, 1, "15.03.2013", "-40.00");
    rateio(12, 511, 1, "15.03.2013", "-40.00");
    // With consolidation off and entity 2, only commitment 511 passes the filter that Pagamentos
    // sets, and its number shows at offset 15 of the line.
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");

    executa<Pagamentos, EstornoPagamento>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    EXPECT_EQ(linhas(kArquivo)[0].mid(15, 7), "0000511");

    // Run alone, the generator has no filter left by an earlier file, so both reversals are
    // written.
    executa<EstornoPagamento>();
    EXPECT_EQ(linhas(kArquivo).size(), 2) << "sem o arquivo anterior não há filtro";
}
