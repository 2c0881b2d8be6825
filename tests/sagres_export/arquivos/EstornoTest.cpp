#include "sagres_export/arquivos/Estorno.h"

#include "TesteDespesa.h"

namespace {

const QString kArquivo = QStringLiteral("Estorno.txt");

class EstornoTest : public TesteDespesa
{
protected:
    /// Uma anulação (empenho de valor negativo) do empenho 201.
    void anulacao(int pkemp, const char* nempg, const char* data, const char* valor,
                  const Colunas& outras = {}) const
    {
        Colunas c{{"PKEMP", pkemp}, {"PKEMPA", 201},    {"NEMPG", nempg},     {"DATAE", data},
                  {"VADEM", valor}, {"PRODU", Valor()}, {"LICIT", "DISPENSA"}};
        c.insert(c.end(), outras.begin(), outras.end());
        insere("DESPES", c);
    }
    /// O empenho 201, que as anulações anulam.
    void empenho201(const char* nempg) const
    {
        insere("DESPES", {{"PKEMP", 201},
                          {"NEMPG", nempg},
                          {"DATAE", "01.03.2013"},
                          {"VADEM", 500},
                          {"PRODU", "EMPENHO"},
                          {"LICIT", "DISPENSA"}});
    }
};

} // namespace

// Com o número de empenho do tipo "D", o número da anulação passa por FORMATA_NEMPG e o do empenho
// anulado vai como está.
TEST_F(EstornoTest, AnulacoesDoMesConformeOLeiaute)
{
    sql("UPDATE CADCLI SET FORMATO_EMP = 'D'");
    empenho201("1234567");
    anulacao(202, "1234568", "31.03.2013", "-150.00");
    anulacao(203, "1234569", "15.03.2013", "-20.50",
             {{"PRODU", QStringLiteral("Anulação parcial\r\ndo empenho")}, {"DTLIQ", "20.03.2013"}});
    anulacao(204, "1234570", "15.03.2013", "-1", {{"FICHA", 3}});
    anulacao(205, "1234571", "28.02.2013", "-1");
    anulacao(206, "1234572", "15.03.2013", "-1", {{"CODIF", 99}});
    executa<Estorno>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Estorno.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// O histórico é limpo e então cortado em 120 caracteres.
TEST_F(EstornoTest, HistoricoLimpoECortadoEm120)
{
    empenho201("000201");
    anulacao(202, "000202", "10.03.2013", "-1",
             {{"PRODU", QStringLiteral("- - ") + QString(130, u'a') + QStringLiteral("\r\n")}});
    executa<Estorno>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    EXPECT_EQ(linhas(kArquivo)[0].mid(53, 120), QByteArray(120, 'A'));
}
