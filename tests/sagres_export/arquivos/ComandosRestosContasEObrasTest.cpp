/*
 * Checks the SQL commands of export files 26 to 32 and 35 to 38: restos a pagar, bank
 * reconciliation, balances and works. On the demonstration base each command runs consolidated and
 * for entity 1. The run must expose the layout columns and, where a count is given, the expected
 * number of consolidated rows, and the test also checks the row order the February files follow.
 * Commands come in two shapes, a `ComandoEntidade` adapted by `de` or callables such as
 * `pagamentosRestos`, and both are unified under `Comando`. The rules fixture inserts a few rows
 * into a base without demonstration data and checks the reconciliation group mapping, the date
 * rules of the monthly balance, the withholding lookups and an annulment of a missing empenho. The
 * last test loads the expected-case script.
 */
#include "sagres_export/Retencoes.h"
#include "sagres_export/arquivos/CancelamentoRestos.h"
#include "sagres_export/arquivos/ConciliacaoBancaria.h"
#include "sagres_export/arquivos/EstornoPagamentoRestos.h"
#include "sagres_export/arquivos/ObraCadastro.h"
#include "sagres_export/arquivos/ObraConclusao.h"
#include "sagres_export/arquivos/ObraInicio.h"
#include "sagres_export/arquivos/ObraSituacao.h"
#include "sagres_export/arquivos/PagamentosRestos.h"
#include "sagres_export/arquivos/RetencaoRestos.h"
#include "sagres_export/arquivos/SaldoInicial.h"
#include "sagres_export/arquivos/SaldoMensal.h"

#include "core/BaseDados.h"
#include "platform/db/ScriptSql.h"

#include "TesteComModuloDados.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Os comandos dos arquivos 26 a 32 e 35 a 38 rodam na base de demonstração (um nome de coluna errado
// falha aqui); as regras que ficam nos comandos (grupo da conciliação, condições de data do saldo
// mensal, buscas da retenção, empenho anulado inexistente) dão o esperado numa base pequena.

namespace {

using namespace sql;

// Fixture on the demonstration base, where the row counts and IDs below come from its February and
// May data.
class ComandosRestosContasEObrasDemonstracao : public TesteComModuloDados
{
public:
    ComandosRestosContasEObrasDemonstracao()
        : TesteComModuloDados({.demonstracao = true, .tabelasTce = false})
    {}
};

// Fixture on a base without demonstration data, so the lookups see only the rows each test
// inserts.
class ComandosRestosContasEObrasRegras : public TesteComModuloDados
{
public:
    ComandosRestosContasEObrasRegras() : TesteComModuloDados({.demonstracao = false, .tabelasTce = false}) {}

protected:
    // Executes the statements in order through the shared connection.
    static void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos)
            dm->Conexao.executa(QString::fromUtf8(c));
    }
};

/// Um comando com a condição de entidade dada (nenhuma: consolidado) e os valores dos "?".
using Comando = std::function<ConsultaSql(const EntidadeExportada&, std::vector<Valor>)>;

// Adapts a `ComandoEntidade` to the common `Comando` signature. The lambda holds its own copy of
// `c`, so it can be stored in the case array.
Comando de(const ComandoEntidade& c)
{
    return [c](const EntidadeExportada& e, std::vector<Valor> v) { return c.consulta(e, std::move(v)); };
}

// Runs a built query with its bound values on the shared connection.
Dataset consulta(const ConsultaSql& c)
{
    return dm->Conexao.consulta(c.sql, c.valores);
}

// One command of the layout table, with its parameter values, required columns and expected
// consolidated row count.
struct Caso
{
    const char* nome;
    Comando comando;
    std::vector<Valor> parametros;
    QStringList colunas;
    // The row count is compared only for the consolidated run; -1 leaves out commands whose count
    // depends on accounts without movement.
    int linhasConsolidado; // -1: não confere
};

/// A coluna `nome` do resultado, linha a linha; nulo vira "<nulo>".
QStringList coluna(const Dataset& d, const char* nome)
{
    // NULL becomes "<nulo>", so an empty string and NULL can be told apart in the expected lists.
    QStringList r;
    // `exigeCampo` takes the index once, before the rows are walked.
    const int i = d.exigeCampo(QString::fromLatin1(nome));
    for (int l = 0; l < d.quantidade(); ++l)
        r << (d.valor(l, i).nulo() ? QStringLiteral("<nulo>") : d.valor(l, i).texto());
    return r;
}

} // namespace

TEST_F(ComandosRestosContasEObrasDemonstracao, ComandosAbremComAsColunasDoLeiaute)
{
    // Periods in 2013: January and February for restos and accounts, May for the works completion.
    const QDate jan1(2013, 1, 1), jan31(2013, 1, 31), fev1(2013, 2, 1), fev28(2013, 2, 28), mai1(2013, 5, 1),
        mai31(2013, 5, 31);
    const QStringList obra = {"EMPRESA",   "NUMERO",  "ANO",       "DATA",    "INCORPORAVEL", "LOCALIZACAO",
                              "DESCRICAO", "TIPO",    "CATEGORIA", "FONTE",   "VALOR",        "ESTIMATIVA",
                              "DATAINI",   "DATACON", "DATAREC",   "SITUACAO"};
    // The parameter lists follow each command's placeholders. File 27 takes the period twice, file
    // 30 takes the reference date before the period, file 31 takes January 31 twice, and files 36
    // and 38 take only the reference date.
    const Caso casos[] = {
        {"26",
         de(kCancelamentoRestos),
         {fev1, fev28},
         {"UNIDADE", "NUMEST", "DATAE", "DTLIQ", "NEMPG", "DATAEST", "VADEM", "PRODU", "DTLIQEST"},
         1},
        {"27 janeiro", pagamentosRestos, {jan1, jan31, jan1, jan31}, {"UNIDADE", "NEMPG", "ID", "DTLAN"}, 1},
        {"27",
         pagamentosRestos,
         {fev1, fev28, fev1, fev28},
         {"UNIDADE", "NEMPG", "ID", "DTLAN", "VALOR", "CONTA", "CHEQN", "DATAE", "NRNOTA"},
         4},
        {"28",
         de(kEstornoPagamentoRestos),
         {fev1, fev28},
         {"ID", "ORDPG", "ITEM", "PKEMP", "NEMPG", "NUMSUB", "DESCO", "ANULA", "CONTA", "CHEQN", "VALOR",
          "DTLAN", "EMPRESA", "UNIDADE", "BALCO", "NRNOTA", "VINCODIGO_TCE"},
         1},
        {"29", de(kRetencaoRestos), {fev1, fev28}, {"UNIDADE", "NEMPG", "PKEMP", "DATAE", "VAREC"}, 1},
        {"30",
         de(kConciliacaoBancaria),
         {fev28, fev1, fev28},
         {"CONTA", "GRUPO", "NOME", "DTLAN", "CHEQN", "VALOR", "SALDO", "BALCO"},
         -1},
        {"31", saldoInicial, {jan31, jan31}, {"CONTA", "SALDOINICIAL"}, 3},
        {"32 bancos", de(kContasBancarias), {}, {"CONTA", "BALCO"}, -1},
        {"32 caixa", de(kContasCaixa), {}, {"CONTA", "BALCO"}, 1},
        {"35", de(kObraCadastro), {fev1, fev28}, obra, 1},
        {"36", de(kObraInicio), {fev28}, obra, 3},
        {"37", de(kObraConclusao), {mai1, mai31}, obra, 1},
        {"38", de(kObraSituacao), {fev28}, obra, 3},
    };
    // Every case runs consolidated and with entity 1; SCOPED_TRACE names the case and the entity
    // in any failure.
    for (const Caso& c : casos) {
        for (const EntidadeExportada entidade : {EntidadeExportada(), EntidadeExportada(1)}) {
            SCOPED_TRACE(std::string(c.nome) + (entidade ? " entidade 1" : ""));
            const Dataset d = consulta(c.comando(entidade, c.parametros));
            for (const QString& col : c.colunas) {
                EXPECT_GE(d.indiceCampo(col), 0) << col.toStdString();
            }
            // Entity 1 may legitimately see fewer rows, so only the consolidated count is
            // compared.
            if (!entidade && c.linhasConsolidado >= 0) {
                EXPECT_EQ(d.quantidade(), c.linhasConsolidado);
            }
        }
    }

    // A ordem que os arquivos esperados de fevereiro seguem: o arquivo 27 pelo empenho e pelo ID (bancos e
    // caixa juntos); o 30 na ordem do procedimento.
    const Dataset pagamentos = consulta(pagamentosRestos({}, {fev1, fev28, fev1, fev28}));
    // Consolidated February payments come out ordered by empenho and ID, with bank and cash
    // payments interleaved, not grouped.
    EXPECT_EQ(coluna(pagamentos, "ID"), (QStringList{"1601", "1602", "1603", "1604"}));
    EXPECT_EQ(coluna(pagamentos, "CONTA"), (QStringList{"12345-6", "12345-6", "000000000000", "12345-6"}));
    const Dataset conciliacao = consulta(kConciliacaoBancaria.consulta({}, {fev28, fev1, fev28}));
    // Depois das seis linhas escritas vêm só os saldos zerados das contas sem movimento.
    EXPECT_EQ(coluna(conciliacao, "GRUPO").mid(0, 6), (QStringList{"1", "2", "2", "4", "3", "1"}));
    EXPECT_EQ(coluna(conciliacao, "CONTA").mid(0, 6),
              (QStringList{"12345-6", "12345-6", "12345-6", "12345-6", "12345-6", "54321-0"}));
    // Requiring a seventh row keeps the zero-balance loop below from passing with nothing to
    // check.
    ASSERT_GT(conciliacao.quantidade(), 6);
    for (const QString& saldo : coluna(conciliacao, "SALDO").mid(6))
        EXPECT_EQ(saldo, QStringLiteral("0.00"));
    // The bank account list must include the three demonstration accounts and leave out the cash
    // account CX.
    const QStringList bancos = coluna(consulta(kContasBancarias.consulta({})), "CONTA");
    for (const char* conta : {"12345-6", "54321-0", "70070-7"})
        EXPECT_TRUE(bancos.contains(QString::fromLatin1(conta))) << conta;
    EXPECT_FALSE(bancos.contains(QStringLiteral("CX")));

    // As buscas por linha do arquivo 29 e o valor do mês do arquivo 32, com a conta e o exercício ligados.
    const Dataset parcela = dm->Conexao.consulta(kParcelaRetidaRestos.texto(), {1601, fev1, fev28});
    EXPECT_EQ(coluna(parcela, "ID"), QStringList{QStringLiteral("1602")});
    // The withholding receipt of empenho 1601 is a single row whose CODRE maps to withholding type
    // "1".
    const Dataset receita = dm->Conexao.consulta(kReceitaRetidaRestos.texto(), {1601});
    ASSERT_EQ(receita.quantidade(), 1);
    EXPECT_EQ(TipoRetencao(receita.valor(0, receita.exigeCampo(QStringLiteral("CODRE"))).texto()),
              QStringLiteral("1"));
    // Seven values in placeholder order: the account, the month start, the month end three times,
    // then the exercise year twice.
    const std::vector<Valor> movimento = {QStringLiteral("12345-6"), fev1, fev28, fev28, fev28, 2013, 2013};
    EXPECT_EQ(coluna(dm->Conexao.consulta(kSaldoMensalBanco.texto(), movimento), "VALOR"),
              QStringList{QStringLiteral("-214.70")});
    // The cash command with account CX yields a NULL value for February, while the bank command
    // above yields a number.
    const std::vector<Valor> caixa = {QStringLiteral("CX"), fev1, fev28, fev28, fev28, 2013, 2013};
    EXPECT_EQ(coluna(dm->Conexao.consulta(kSaldoMensalCaixa.texto(), caixa), "VALOR"),
              QStringList{QStringLiteral("<nulo>")});
}

TEST_F(ComandosRestosContasEObrasRegras, GrupoDoItemDaConciliacao)
{
    // Builds a derived table with source groups 0 to 5 from single-row selects on RDB$DATABASE and
    // applies the grouping fragment to each. ORDER BY 1 sorts by the source group.
    const QString comando =
        QStringLiteral("SELECT A.GRUPO AS ORIGEM, ") + kGrupoConciliacao.texto() +
        QStringLiteral(" AS GRUPO FROM (SELECT CAST(0 AS INTEGER) AS GRUPO FROM RDB$DATABASE "
                       "UNION ALL SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE "
                       "UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE "
                       "UNION ALL SELECT 5 FROM RDB$DATABASE) A ORDER BY 1");
    // Source groups 0, 1, 3 and 4 map to 1, 2, 3 and 4, group 2 maps to 5, and group 5 maps to
    // NULL.
    EXPECT_EQ(coluna(dm->Conexao.consulta(comando), "GRUPO"),
              (QStringList{"1", "2", "5", "3", "4", "<nulo>"}));
}

// O valor do mês do arquivo 32 numa conta com apóstrofo (ligada, ela tem o seu registro como as outras),
// um movimento por vez, em junho de 2013.
TEST_F(ComandosRestosContasEObrasRegras, CondicoesDeDataDoSaldoMensal)
{
    // The apostrophe is doubled inside the SQL literal. The bound parameter below passes the raw
    // text "12'34-5".
    sql({"INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('12''34-5', 1, '311201')"});
    const struct
    {
        const char* nome;
        QDate lancado;    // DTCONTABILIZADO
        QDate conciliado; // DTCONCILIA
        // Whether the single 10.00 receipt enters the June value.
        bool conta;
    } casos[] = {
        {"lançado e conciliado no mês", QDate(2013, 6, 10), QDate(2013, 6, 12), false},
        {"conciliado no mês, lançado depois", QDate(2013, 7, 1), QDate(2013, 6, 28), true},
        {"conciliado no mês, lançado no último dia", QDate(2013, 6, 30), QDate(2013, 6, 28), false},
        {"conciliado no último dia, lançado depois", QDate(2013, 7, 1), QDate(2013, 6, 30), true},
        {"conciliado no mês, lançado em 2012", QDate(2012, 12, 28), QDate(2013, 6, 5), true},
        {"conciliado em 2012, lançado depois do mês", QDate(2013, 7, 1), QDate(2012, 12, 31), false},
        {"conciliado depois do mês", QDate(2013, 8, 1), QDate(2013, 7, 2), false},
        {"sem conciliação, lançado depois", QDate(2013, 7, 1), QDate(), false},
        {"sem conciliação, lançado no mês", QDate(2013, 6, 3), QDate(), false},
        {"conciliado em mês anterior, lançado depois", QDate(2013, 7, 1), QDate(2013, 5, 20), true},
    };
    // Same seven-value shape as the demonstration test, for June 2013 and the apostrophe account.
    const std::vector<Valor> parametros = {QStringLiteral("12'34-5"),
                                           QDate(2013, 6, 1),
                                           QDate(2013, 6, 30),
                                           QDate(2013, 6, 30),
                                           QDate(2013, 6, 30),
                                           2013,
                                           2013};
    // Per the table, a movement counts only if it was reconciled in 2013 up to June 30 and was
    // posted either after June 30 or in an earlier year. Posting in the month, reconciliation
    // after it, no reconciliation, or reconciliation in 2012 leave it out.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // RECEIT is emptied before each case, so the result reflects exactly one movement.
        dm->Conexao.executa(QStringLiteral("DELETE FROM RECEIT"));
        dm->Conexao.executa(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC, CONTA, DTCONCILIA) "
                                           "VALUES (1, ?, 10.00, '12''34-5', ?)"),
                            {c.lancado, c.conciliado});
        // The bank command still returns a 0.00 row when nothing counts.
        EXPECT_EQ(coluna(dm->Conexao.consulta(kSaldoMensalBanco.texto(), parametros), "VALOR"),
                  QStringList{c.conta ? QStringLiteral("10.00") : QStringLiteral("0.00")});
        // Where nothing counts, the cash command returns NULL instead of 0.00.
        EXPECT_EQ(coluna(dm->Conexao.consulta(kSaldoMensalCaixa.texto(), parametros), "VALOR"),
                  QStringList{c.conta ? QStringLiteral("10.00") : QStringLiteral("<nulo>")});
    }
    // Saídas e entradas juntas: créditos menos débitos, com sinal.
    dm->Conexao.executa(QStringLiteral("DELETE FROM RECEIT"));
    // Expected result: 85.30 received minus 300.00 paid gives -214.70. The 50.00 payment with
    // CHEQN 'DESCONTO' stays out of the sum even though its dates qualify.
    sql({
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, CONTA, DTCONCILIA) VALUES (1, '01.07.2013', 85.30, "
        "'12''34-5', "
        "'28.06.2013')",
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, DTLAN, VALOR, CONTA, CHEQN, DTCONCILIA) VALUES (1, 1, "
        "'01.07.2013', 300.00, '12''34-5', NULL, '27.06.2013')",
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, DTLAN, VALOR, CONTA, CHEQN, DTCONCILIA) VALUES (2, 1, "
        "'01.07.2013', 50.00, '12''34-5', 'DESCONTO', '27.06.2013')",
    });
    EXPECT_EQ(coluna(dm->Conexao.consulta(kSaldoMensalBanco.texto(), parametros), "VALOR"),
              QStringList{QStringLiteral("-214.70")});
    // A conta com apóstrofo também aparece na lista de contas bancárias.
    EXPECT_EQ(coluna(consulta(kContasBancarias.consulta(1)), "CONTA"),
              QStringList{QStringLiteral("12'34-5")});
}

TEST_F(ComandosRestosContasEObrasRegras, BuscasDaRetencaoEEmpenhoAnulado)
{
    // Fichas 2, 4 and 9 have revenue codes, and receipt ficha 50 has no RECDIS row. The DESPES row
    // annuls empenho 99, which has no row of its own.
    sql({
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 'S', '3211')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (2, 1, '1113.05.00.00')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (4, 1, '1112.04.31.00')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (9, 1, '1210.29.00.00')",
        // Empenho 10: duas parcelas retidas no mês (a de menor ID vale), uma fora do mês e uma paga.
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, DTLAN, VALOR, CHEQN) VALUES (7, 10, '10.06.2013', 5, "
        "'DESCONTO')",
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, DTLAN, VALOR, CHEQN) VALUES (3, 10, '12.06.2013', 5, "
        "'DESCONTO')",
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, DTLAN, VALOR, CHEQN) VALUES (1, 10, '10.05.2013', 5, "
        "'DESCONTO')",
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, DTLAN, VALOR, CHEQN) VALUES (2, 10, '10.06.2013', 5, "
        "'000123')",
        // Receitas do empenho 10: a mais antiga (de maio) é a do IRRF; no mesmo dia vale a menor ficha.
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (2, '10.06.2013', 5, 10)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (4, '10.05.2013', 5, 10)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (9, NULL, 5, 10)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (9, '10.06.2013', 5, 11)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (2, '10.06.2013', 5, 11)",
        // Empenho 12: receita sem ficha de receita.
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (50, '10.06.2013', 5, 12)",
        // Anulação do empenho 99, que não existe.
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA) VALUES (20, 99, '000020', "
        "'05.06.2013', "
        "-10, 1)",
    });
    const QDate jun1(2013, 6, 1), jun30(2013, 6, 30);
    // For empenho 10 only June parcels with CHEQN 'DESCONTO' qualify (IDs 7 and 3). The smaller ID
    // 3 is returned; ID 1 is in May and ID 2 was paid by cheque.
    EXPECT_EQ(coluna(dm->Conexao.consulta(kParcelaRetidaRestos.texto(), {10, jun1, jun30}), "ID"),
              QStringList{QStringLiteral("3")});
    // Empenho 11 has no retained parcel, so the lookup returns no row.
    EXPECT_EQ(dm->Conexao.consulta(kParcelaRetidaRestos.texto(), {11, jun1, jun30}).quantidade(), 0);

    // Maps the first receipt row's CODRE through `TipoRetencao`; a marker stands for no row, so it
    // cannot be confused with a type.
    const auto tipo = [](int pkemp) {
        const Dataset d = dm->Conexao.consulta(kReceitaRetidaRestos.texto(), {pkemp});
        return d.quantidade() == 0 ? QStringLiteral("<sem linha>")
                                   : TipoRetencao(d.valor(0, d.exigeCampo(QStringLiteral("CODRE"))).texto());
    };
    // Empenho 10: the May receipt (ficha 4, '1112.04.31.00') is the oldest, and it is chosen over
    // the June ficha 2 and the undated ficha 9, giving type "2".
    EXPECT_EQ(tipo(10), QStringLiteral("2"));
    // Empenho 11: both receipts are dated June 10, so the smaller ficha 2 ('1113.05.00.00') is
    // chosen, giving type "1".
    EXPECT_EQ(tipo(11), QStringLiteral("1"));
    // Empenho 12's receipt ficha 50 has no RECDIS row, yet the lookup still returns a row, which
    // maps to type "5".
    EXPECT_EQ(tipo(12), QStringLiteral("5"));
    // Empenho 13 has no receipts at all.
    EXPECT_EQ(tipo(13), QStringLiteral("<sem linha>"));

    // The annulment of the missing empenho still produces one cancellation row in June, with NULL
    // NUMEST.
    const Dataset anulacao = consulta(kCancelamentoRestos.consulta({}, {jun1, jun30}));
    ASSERT_EQ(anulacao.quantidade(), 1);
    EXPECT_EQ(coluna(anulacao, "NUMEST"), QStringList{QStringLiteral("<nulo>")});
    // With no original empenho, the DATAE handed to `AnoRestos` yields "1899" and the DTLIQ handed
    // to `LiquidadoRestos` yields "N".
    EXPECT_EQ(AnoRestos(anulacao.valor(0, anulacao.exigeCampo(QStringLiteral("DATAE"))).data()),
              QStringLiteral("1899"));
    EXPECT_EQ(LiquidadoRestos(anulacao.valor(0, anulacao.exigeCampo(QStringLiteral("DTLIQ"))).data()),
              QStringLiteral("N"));
}

// O lançamento dos casos dos arquivos esperados (dados/restos_contas_e_obras_casos.sql) roda na base modelo e dá,
// em junho, as linhas na ordem que os arquivos *_casos_06.txt seguem.
TEST_F(ComandosRestosContasEObrasRegras, CasosDosArquivosEsperados)
{
    QFile script(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/restos_contas_e_obras_casos.sql"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    db::script::executa(dm->Conexao, QString::fromUtf8(script.readAll()));
    const QDate jun1(2013, 6, 1), jun30(2013, 6, 30);

    // Consolidated June cancellations come out in the order of the expected files.
    EXPECT_EQ(coluna(consulta(kCancelamentoRestos.consulta({}, {jun1, jun30})), "NEMPG"),
              (QStringList{"0124/457", "125/458", "201/001"}));
    const std::vector<Valor> duasVezes = {jun1, jun30, jun1, jun30};
    // Payments take the June range twice. The consolidated order puts ID 19 between 13 and 16, so
    // it does not follow ID order.
    EXPECT_EQ(coluna(consulta(pagamentosRestos({}, duasVezes)), "ID"),
              (QStringList{"9", "10", "11", "12", "13", "19", "16", "17"}));
    // With entity 2 only its payments 16 and 17 remain, in the same relative order.
    EXPECT_EQ(coluna(consulta(pagamentosRestos(2, duasVezes)), "ID"), (QStringList{"16", "17"}));
    EXPECT_EQ(coluna(consulta(kEstornoPagamentoRestos.consulta({}, {jun1, jun30})), "ID"),
              (QStringList{"12", "17", "15"}));
    EXPECT_EQ(coluna(consulta(kEstornoPagamentoRestos.consulta(2, {jun1, jun30})), "ID"), QStringList{"17"});
    const Dataset retencao = consulta(kRetencaoRestos.consulta({}, {jun1, jun30}));
    // The retention rows follow the expected order 100, 106, 104. Empenho 106 has a NULL VAREC
    // that is kept, not turned into zero.
    EXPECT_EQ(coluna(retencao, "PKEMP"), (QStringList{"100", "106", "104"}));
    EXPECT_EQ(coluna(retencao, "VAREC"), (QStringList{"110.00", "<nulo>", "15.00"}));

    // The reconciliation takes the reference date first, then the period. The nine rows include
    // two group 5 items, one of them with a NULL value.
    const Dataset conciliacao = consulta(kConciliacaoBancaria.consulta({}, {jun30, jun1, jun30}));
    EXPECT_EQ(coluna(conciliacao, "GRUPO"), (QStringList{"1", "2", "2", "4", "5", "5", "1", "2", "1"}));
    EXPECT_EQ(coluna(conciliacao, "VALOR"),
              (QStringList{"0.00", "-50.00", "-40.00", "1.00", "<nulo>", "75.00", "0.00", "-20.00", "0.00"}));
    // The initial balance lists the two bank accounts and then the cash row.
    EXPECT_EQ(coluna(consulta(saldoInicial({}, {jun30, jun30})), "CONTA"),
              (QStringList{"1001-1", "2002-2", "000000000000"}));
    // Entity 3 has no bank account but has one cash account.
    EXPECT_EQ(consulta(kContasBancarias.consulta(3)).quantidade(), 0);
    EXPECT_EQ(consulta(kContasCaixa.consulta(3)).quantidade(), 1);

    // Works registration, start and completion give their SEQUENCIAL values in file order; with
    // entity 2 only the second completion remains.
    EXPECT_EQ(coluna(consulta(kObraCadastro.consulta({}, {jun1, jun30})), "SEQUENCIAL"),
              (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(consulta(kObraInicio.consulta({}, {jun30})), "SEQUENCIAL"),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(coluna(consulta(kObraConclusao.consulta({}, {jun1, jun30})), "SEQUENCIAL"),
              (QStringList{"2", "3"}));
    EXPECT_EQ(coluna(consulta(kObraConclusao.consulta(2, {jun1, jun30})), "SEQUENCIAL"), QStringList{"2"});
}
