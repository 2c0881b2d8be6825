#include "sagres_export/arquivos/Pagamentos.h"

#include "TesteDespesa.h"

#include "platform/db/ScriptSql.h"

namespace {

const QString kArquivo = QStringLiteral("Pagamentos.txt");

class PagamentosTest : public TesteDespesa
{
protected:
    void empenho(int pkemp, int ficha, const char* vinculo) const
    {
        insere("DESPES", {{"PKEMP", pkemp},
                          {"NEMPG", QStringLiteral("000%1").arg(pkemp)},
                          {"DATAE", "01.03.2013"},
                          {"VADEM", 1000},
                          {"FICHA", ficha},
                          {"LICIT", "DISPENSA"},
                          {"VINGRUPO", vinculo},
                          {"VINCODIGO", vinculo}});
    }
    void rateio(int id, int pkemp, const char* data, const char* valor, const char* conta,
                const char* cheque) const
    {
        insere("RATEIO_PAGAMENTO", {{"ID", id},
                                    {"PKEMP", pkemp},
                                    {"NEMPG", QStringLiteral("000%1").arg(pkemp)},
                                    {"NUMSUB", 1},
                                    {"DTLAN", data},
                                    {"VALOR", valor},
                                    {"CONTA", conta},
                                    {"CHEQN", cheque}});
    }
};

} // namespace

// Dois cheques do mesmo empenho levam o total do mês (com o desconto, que toma o cheque do primeiro
// rateio e se junta a ele); o caixa vai sem conta; o vínculo sem código do
// tribunal vai como 99 com o achado; a unidade sem código não acha total e fica sem registro.
TEST_F(PagamentosTest, ChequesCaixaEVinculoSemCodigo)
{
    empenho(401, 1, "001");
    empenho(402, 1, "002");
    empenho(403, 4, "001");
    empenho(404, 3, "001");
    rateio(1, 401, "05.03.2013", "100.00", "12345-6", "111");
    rateio(2, 401, "20.03.2013", "50.00", "12345-6", "222");
    rateio(3, 402, "10.03.2013", "70.00", "CX", "0");
    rateio(4, 403, "12.03.2013", "30.00", "12345-6", "333");
    rateio(5, 401, "10.04.2013", "999.00", "12345-6", "444");
    rateio(6, 404, "10.03.2013", "5.00", "12345-6", "555");
    rateio(7, 401, "05.03.2013", "10.00", "12345-6", "DESCONTO");
    executa<Pagamentos>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Pagamentos.txt"));
    EXPECT_EQ(achadosEmTexto(),
              QStringList{QStringLiteral(
                  "17|PAGAMENTOS|EMPENHO: 000402|RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO NÃO PREENCHIDOS|"
                  "INFORME NESSE MÓDULO NO MENU \"RELACIONAMENTO DAS TABELAS\"> \"RELACIONAMENTO DOS "
                  "VINCULOS DE APLICAÇÃO\"")});
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

// Os rateios negativos não saem da consulta principal: o dia do estorno aparece com o total positivo do
// mês. Os rateios de uma anulação (empenho de valor negativo) ficam de fora.
TEST_F(PagamentosTest, EstornoDoMesLevaOTotalPositivoEAnulacaoFicaDeFora)
{
    empenho(401, 1, "001");
    insere("DESPES", {{"PKEMP", 409},
                      {"PKEMPA", 401},
                      {"NEMPG", "000409"},
                      {"DATAE", "02.03.2013"},
                      {"VADEM", -10},
                      {"LICIT", "DISPENSA"}});
    rateio(1, 401, "05.03.2013", "100.00", "12345-6", "111");
    rateio(2, 401, "15.03.2013", "-40.00", "12345-6", "111");
    rateio(3, 409, "16.03.2013", "10.00", "12345-6", "999");
    executa<Pagamentos>();
    const QList<QByteArray> l = linhas(kArquivo);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].mid(15, 50), QByteArray("0000401000000105032013"
                                           "0000000000100,00"
                                           "000000123456"));
    EXPECT_EQ(l[1].mid(15, 50), QByteArray("0000401000000115032013"
                                           "0000000000100,00"
                                           "000000123456"));
}

// Um mês com vários empenhos, liquidações, cheques e descontos (pagamentos_mes.sql): cada linha leva o
// total do mês da sua unidade, empenho e liquidação; o desconto toma o cheque do primeiro rateio do
// mesmo empenho e liquidação entre as fichas de CODLO com os mesmos caracteres 2 a 6 (de outro mês, de
// outra unidade ou o próprio desconto) e se junta à linha igual; as linhas vão por unidade, empenho e
// liquidação e, dentro delas, pelas demais colunas.
TEST_F(PagamentosTest, VariosEmpenhosComDescontosNoMes)
{
    QFile script(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/pagamentos_mes.sql"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    db::script::executa(dm->Conexao, QString::fromUtf8(script.readAll()));
    executa<Pagamentos>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Pagamentos_mes.txt"));
    EXPECT_EQ(achadosEmTexto(),
              QStringList{QStringLiteral(
                  "17|PAGAMENTOS|EMPENHO: 000505|RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO NÃO PREENCHIDOS|"
                  "INFORME NESSE MÓDULO NO MENU \"RELACIONAMENTO DAS TABELAS\"> \"RELACIONAMENTO DOS "
                  "VINCULOS DE APLICAÇÃO\"")});
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}
