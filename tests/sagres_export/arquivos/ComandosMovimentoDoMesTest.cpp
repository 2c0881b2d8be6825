/*
 * Tests the SQL of the monthly movement files against a test database. Each test loads a few rows
 * with sql(), runs a command through linhas() or nomes(), and compares the sorted output rows or
 * the column names. Month commands take an inclusive first and last day. The diary and entry
 * commands take the first day and the day after, so late hours of the last day still count. The
 * builder functions take an optional entity: empty gives the consolidated query, and a number adds
 * the entity condition. The last two tests load the demonstration data and keep the order the
 * database returns rows in.
 */
#include "sagres_export/arquivos/DespesaExtra.h"
#include "sagres_export/arquivos/DiarioFinanceiro.h"
#include "sagres_export/arquivos/LancamentoContabil.h"
#include "sagres_export/arquivos/ReceitaExtra.h"
#include "sagres_export/arquivos/ReceitaOrcamentaria.h"
#include "sagres_export/arquivos/TransfConcedida.h"
#include "sagres_export/arquivos/TransfRecebida.h"

#include "sagres_export/NumeracaoDiario.h"

#include "core/BaseDados.h"

#include "TesteComModuloDados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

// Os comandos dos arquivos 21 a 25, 33 e 34 preparados e rodados numa base de teste (um nome errado
// falha aqui), com linhas pequenas que mostram o que cada comando junta, soma e deixa de fora.

namespace {

using namespace sql;

// kInicio and kFim are the inclusive bounds of the month commands. kDiaSeguinte is the exclusive
// upper bound of the diary commands, so a row at 31.03.2013 23:30 is still inside.
const QDate kInicio(2013, 3, 1);
const QDate kFim(2013, 3, 31);
const QDate kDiaSeguinte(2013, 4, 1);

// A regra da conta dos relacionamentos de receita e de despesa extra entra no lugar marcado do comando;
// aqui basta uma expressão com as mesmas tabelas para preparar o comando.
const QString kContaQualquer = QStringLiteral("COALESCE(B.BALCO_TCE, X.BALCO_TCE)");

class ComandosMovimentoDoMesTest : public TesteComModuloDados
{
public:
    // Starts from a base with demonstracao and tabelasTce both off, so every row a test reads is
    // one it inserted itself.
    ComandosMovimentoDoMesTest() : TesteComModuloDados({.demonstracao = false, .tabelasTce = false}) {}

protected:
    // Runs each statement in the given order on dm->Conexao and ignores the results, so a later
    // INSERT may rely on an earlier one.
    static void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos)
            dm->Conexao.executa(QString::fromUtf8(c));
    }
    /// As linhas do comando, cada uma com as colunas separadas por "|" (nulo vazio), em ordem.
    static QStringList linhas(const QString& comando, const std::vector<Valor>& parametros)
    {
        // A null value prints as an empty column, so "10||5.00" and a blank text look the same.
        // Each value is trimmed before joining.
        const Dataset d = dm->Conexao.consulta(comando, parametros);
        QStringList r;
        for (int l = 0; l < d.quantidade(); ++l) {
            QStringList colunas;
            for (int c = 0; c < static_cast<int>(d.campos().size()); ++c)
                colunas << d.valor(l, c).texto().trimmed();
            r << colunas.join(u'|');
        }
        // Sorting makes the comparison independent of the order the database returns. The
        // demonstration tests use emOrdem instead when the order itself matters.
        r.sort();
        return r;
    }
    // Runs a ConsultaSql built by receitaOrcamentaria, receitaExtra, despesaExtra or a consulta()
    // call, with the values that came with it.
    static QStringList linhas(const ConsultaSql& c) { return linhas(c.sql, c.valores); }
    // Executes the command and keeps only the column names in result order. On an empty base this
    // checks names and layout without needing rows.
    static QStringList nomes(const QString& comando, const std::vector<Valor>& parametros)
    {
        QStringList r;
        const Dataset d = dm->Conexao.consulta(comando, parametros);
        for (const Campo& c : d.campos())
            r << c.nome;
        return r;
    }
};

} // namespace

TEST_F(ComandosMovimentoDoMesTest, ComandosAbremComAsColunasDoLeiaute)
{
    struct Caso
    {
        const char* nome;
        // The entidade query stays empty for commands that take no entity, and the loop then skips
        // its check.
        ConsultaSql consolidado, entidade; // a consulta e os valores, sem e com a condição da entidade 1
        QStringList colunas;
    };
    const std::vector<Valor> mes{kInicio, kFim};
    const std::vector<Valor> diario{kInicio, kDiaSeguinte};
    // Receita orçamentária takes the period twice, once for the gross selection and once for the
    // deductions, so four values are needed.
    const std::vector<Valor> duasVezes{kInicio, kFim, kInicio, kFim};
    // Transfer commands take the unit code first and then the inclusive period.
    const std::vector<Valor> transferencias{Valor(20101), kInicio, kFim};
    const std::vector<Caso> casos = {
        {"21", receitaOrcamentaria({}, duasVezes), receitaOrcamentaria(1, duasVezes), {"CODRE", "VAREC"}},
        {"22",
         receitaExtra(kContaQualquer, {}, mes),
         receitaExtra(kContaQualquer, 1, mes),
         {"BALCO_TCE", "VAREC"}},
        {"23",
         despesaExtra(kContaQualquer, {}, mes),
         despesaExtra(kContaQualquer, 1, mes),
         {"BALCO_TCE", "VAPAG"}},
        {"24", {QString::fromUtf8(kTransfRecebida), transferencias}, {}, {"ENT_TRANSF", "TIPO", "VALOR"}},
        {"25", {QString::fromUtf8(kTransfConcedida), transferencias}, {}, {"ENT_BENEF", "TIPO", "VALOR"}},
        {"33 linhas",
         {QString::fromUtf8(kLinhasANumerar), diario},
         {},
         {"SEQUENCIA", "TIPO", "DATAE", "EVENTO", "CHAVE", "SEQ_SAGRES"}},
        {"33 número", {QString::fromUtf8(kProximoNumero), {}}, {}, {"COD"}},
        {"33 históricos", {QString::fromUtf8(kHistoricos), diario}, {}, {"SEQ_SAGRES", "DISCRI"}},
        {"33 dezembro",
         kDiarioFinanceiroDezembro.consulta({}, diario),
         kDiarioFinanceiroDezembro.consulta(1, diario),
         {"SEQ_SAGRES", "DATAE", "TIPO"}},
        {"33 mês",
         kDiarioFinanceiroMes.consulta({}, diario),
         kDiarioFinanceiroMes.consulta(1, diario),
         {"SEQ_SAGRES", "DATAE", "TIPO"}},
        {"34 dezembro",
         kLancamentoContabilDezembro.consulta({}, diario),
         kLancamentoContabilDezembro.consulta(1, diario),
         {"SEQ_SAGRES", "BALCO", "VALOR"}},
        {"34 mês",
         kLancamentoContabilMes.consulta({}, diario),
         kLancamentoContabilMes.consulta(1, diario),
         {"SEQ_SAGRES", "BALCO", "VALOR"}},
    };
    // SCOPED_TRACE labels each failure with the file name, so one failing case does not hide which
    // command broke.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(nomes(c.consolidado.sql, c.consolidado.valores), c.colunas);
        if (!c.entidade.sql.isEmpty()) {
            EXPECT_EQ(nomes(c.entidade.sql, c.entidade.valores), c.colunas);
        }
    }
    // O comando de gravar o número: nenhuma linha a atualizar numa base vazia.
    EXPECT_EQ(dm->Conexao.executa(QString::fromUtf8(kGravaNumero), {Valor(1), Valor(1)}), 0);
}

// Receita bruta por código de nível 6 sem as fichas sem movimento; deduções somadas pelo código que
// começa com 9 (códigos que só diferem no primeiro caractere se juntam); entidade nas duas seleções.
TEST_F(ComandosMovimentoDoMesTest, ReceitaOrcamentariaBrutaEDeducoes)
{
    // Ficha 3 earns 70 on 01.04, outside the month. Ficha 1's -5 deduction falls on 28.02, also
    // outside. Ficha 4's -99 deduction uses code 1721.01.02.00, whose RECTAB row is VALIDO 'N',
    // and it is absent from the expected totals.
    sql({"INSERT INTO RECTAB (CODRE, VALIDO) VALUES ('1112.02.00.00', 'S')",
         "INSERT INTO RECTAB (CODRE, VALIDO) VALUES ('2112.02.00.00', 'S')",
         "INSERT INTO RECTAB (CODRE, VALIDO) VALUES ('1721.01.02.00', 'N')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1112.02.00.00', 'N')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 2, '2112.02.00.00', 'N')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (3, 1, '1113.05.00.00', 'N')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (4, 1, '1721.01.02.00', 'N')",
         "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE) VALUES (1, '9510.11.12', '1112.02.00.00')",
         "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE) VALUES (2, '9510.21.12', '2112.02.00.00')",
         "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE) VALUES (4, '9510.17.21', '1721.01.02.00')",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '05.03.2013', 100.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (2, '31.03.2013', 40.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (3, '01.04.2013', 70.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (1, '05.03.2013', -10.00, 1)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (2, '06.03.2013', -20.00, 2)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (4, '06.03.2013', -99.00, 4)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (1, '28.02.2013', -5.00, 1)"});
    // The first pair of dates limits the gross revenue and the second pair limits the deductions.
    const std::vector<Valor> p{kInicio, kFim, kInicio, kFim};
    // Gross revenue shows the code cut to level 6 (1112.02.00.00 becomes 1112.02.00). Deductions
    // -10 (1112...) and -20 (2112...) differ only in the first character, so both land on
    // 9112.02.00.0 and sum to -30.
    EXPECT_EQ(linhas(receitaOrcamentaria({}, p)),
              (QStringList{"1112.02.00|100.00", "2112.02.00|40.00", "9112.02.00.0|-30.00"}));
    // With entity 2 only ficha 2 remains on both sides: 40 gross and its -20 deduction.
    EXPECT_EQ(linhas(receitaOrcamentaria(2, p)), (QStringList{"2112.02.00|40.00", "9112.02.00.0|-20.00"}));
}

// Receita e despesa extra: a conta que soma zero no mês fica de fora, a negativa fica com o valor; a
// ficha sem conta EXTRA da mesma entidade não entra; entidade na ficha.
TEST_F(ComandosMovimentoDoMesTest, ContaExtraQueSomaZeroFicaDeFora)
{
    // EXTRA 1 maps to a different account for each company, so the company on the ficha decides
    // the account. Ficha 3 of company 2 goes to 218810102. Ficha 4 points to EXTRA 9, which has no
    // row, so its 77 disappears.
    sql({"INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (1, 1, '218810101')",
         "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (2, 1, '218810199')",
         "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (1, 2, '218810102')",
         "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 1, 'S', 1)",
         "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (2, 1, 'S', 2)",
         "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (3, 2, 'S', 1)",
         "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (4, 1, 'S', 9)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '05.03.2013', 100.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '06.03.2013', -100.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (2, '07.03.2013', -35.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (3, '08.03.2013', 12.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (4, '08.03.2013', 77.00)",
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 1, 'S', 1)",
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (2, 1, 'S', 2)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (1, 1, 'N', '05.03.2013', 1, "
         "50.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (2, 1, 'N', '09.03.2013', 1, "
         "-50.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (3, 1, 'N', '09.03.2013', 2, "
         "20.00)"});
    // Ficha 1 gets +100 and -100 in March and sums to zero, so account 218810101 is absent. Ficha
    // 2's -35 stays negative in the output.
    const std::vector<Valor> p{kInicio, kFim};
    EXPECT_EQ(linhas(receitaExtra(kContaQualquer, {}, p)),
              (QStringList{"218810102|12.00", "218810199|-35.00"}));
    // Entity 1 drops ficha 3 (company 2), leaving only the -35 of 218810199.
    EXPECT_EQ(linhas(receitaExtra(kContaQualquer, 1, p)), (QStringList{"218810199|-35.00"}));
    // Payments on ficha 1 (+50, -50) cancel out. Ficha 2's 20 is the only payment line, again
    // under 218810199.
    EXPECT_EQ(linhas(despesaExtra(kContaQualquer, {}, p)), (QStringList{"218810199|20.00"}));
}

// Positivas e negativas para a mesma entidade somam à parte; destino de TIPO 2 é sempre "1"; conta
// bancária fora de DESCON não entra; só a entidade do código da unidade; código sem entidade: nada.
TEST_F(ComandosMovimentoDoMesTest, TransferenciasPorTipoEEntidadeDaUnidade)
{
    // Company 2 has TIPO 2. Account 'SEM CONTA' has no DESCON row.
    sql({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 'PREFEITURA', 20101, 1)",
         "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (2, 'FUNDO', 20201, 2)",
         "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (3, 'CAMARA', 10101, 1)",
         "INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('C1', 1)",
         "INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('C2', 2)",
         "INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('C3', 3)",
         "INSERT INTO TRANSFENTIDADE VALUES (1, 2, 'C1', 'C2', 30000.00, '15.03.2013')",
         "INSERT INTO TRANSFENTIDADE VALUES (1, 2, 'C1', 'C2', -500.00, '20.03.2013')",
         "INSERT INTO TRANSFENTIDADE VALUES (3, 1, 'C3', 'C1', 1000.00, '05.03.2013')",
         "INSERT INTO TRANSFENTIDADE VALUES (3, 1, 'C3', 'C1', -200.00, '06.03.2013')",
         "INSERT INTO TRANSFENTIDADE VALUES (3, 1, 'C3', 'C1', -300.00, '31.03.2013')",
         "INSERT INTO TRANSFENTIDADE VALUES (3, 1, 'C3', 'SEM CONTA', 777.00, '07.03.2013')",
         "INSERT INTO TRANSFENTIDADE VALUES (1, 3, 'C1', 'C3', 250.00, '01.04.2013')"});
    const QString recebida = QString::fromUtf8(kTransfRecebida);
    const QString concedida = QString::fromUtf8(kTransfConcedida);
    // Received by 20101 from 10101: positives 1000 and negatives -200 - 300 = -500 come out as
    // separate TIPO 9 and TIPO 8 lines. The 777 whose destination account 'SEM CONTA' has no
    // DESCON row is not received, and the April 250 is outside the period.
    EXPECT_EQ(linhas(recebida, {Valor(20101), kInicio, kFim}),
              (QStringList{"10101|8|-500.00", "10101|9|1000.00"}));
    // 20101 to the TIPO 2 company: 30000 and -500 are netted into one TIPO 1 line, 29500.
    EXPECT_EQ(linhas(concedida, {Valor(20101), kInicio, kFim}), (QStringList{"20201|1|29500.00"}));
    EXPECT_EQ(linhas(recebida, {Valor(20201), kInicio, kFim}), (QStringList{"20101|1|29500.00"}));
    // Seen as conceded by 10101, the 777 to 'SEM CONTA' does count: 1000 + 777 = 1777 under TIPO
    // 9, and -500 under TIPO 8.
    EXPECT_EQ(linhas(concedida, {Valor(10101), kInicio, kFim}),
              (QStringList{"20101|8|-500.00", "20101|9|1777.00"}));
    // A unit code matching no TABEMPRESA row gives no lines rather than an error.
    EXPECT_TRUE(linhas(recebida, {Valor(99999), kInicio, kFim}).isEmpty());
}

// Diário e lançamentos: a regra de dezembro, a entidade em UG, a hora do último dia, o caixa somado em
// 111119900, crédito ou débito nulos valendo zero, a conta que se anula fora, os históricos ordenados.
TEST_F(ComandosMovimentoDoMesTest, DiarioELancamentosDoMes)
{
    // Columns in order: sequence, UG, date, IE, account, text, credit, debit, SEQ_SAGRES. Row 8
    // has no SEQ_SAGRES and row 9 is in April, so neither appears in any expected result.
    const char* insere =
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, IE, BALCO, DISCRI, CREDI, DEBIT, SEQ_SAGRES) ";
    for (const char* v : {"VALUES (1, 1, '05.03.2013 00:00', 1, '111110100', NULL, NULL, 100.00, 10)",
                          "VALUES (2, 1, '05.03.2013 00:00', 1, '1111101002', 'B HIST', 30.00, NULL, 10)",
                          "VALUES (3, 1, '05.03.2013 00:00', 1, '622110000', 'A HIST', 70.00, 0, 10)",
                          "VALUES (4, 2, '31.03.2013 23:30', 5, '622130100', NULL, 50.00, 0, 11)",
                          "VALUES (5, 2, '31.03.2013 23:30', 5, '622130100', NULL, 0, 50.00, 11)",
                          "VALUES (6, 1, '10.03.2013 00:00', 40, '622110000', 'ENCERRAMENTO', 5.00, 0, 12)",
                          "VALUES (7, 1, '10.03.2013 00:00', NULL, '622110000', 'SEM IE', 0, 5.00, 13)",
                          "VALUES (8, 1, '10.03.2013 00:00', 1, '622110000', 'SEM NUMERO', 9.00, 0, NULL)",
                          "VALUES (9, 1, '01.04.2013 00:00', 1, '622110000', 'ABRIL', 9.00, 0, 14)"})
        dm->Conexao.executa(QString::fromUtf8(insere) + QString::fromUtf8(v));
    // Half-open range: 01.03 up to, but not including, 01.04.
    const std::vector<Valor> p{kInicio, kDiaSeguinte};

    // One line per SEQ_SAGRES with its UG as TIPO. Numbers 12 and 13 are missing here but appear
    // in the December command.
    EXPECT_EQ(linhas(kDiarioFinanceiroMes.consulta({}, p)),
              (QStringList{"10|05/03/2013 00:00:00|1", "11|31/03/2013 23:30:00|2"}));
    EXPECT_EQ(linhas(kDiarioFinanceiroMes.consulta(2, p)), (QStringList{"11|31/03/2013 23:30:00|2"}));
    // The December command adds 12 (IE 40) with TIPO 3 and 13 (null IE) with TIPO 0.
    EXPECT_EQ(linhas(kDiarioFinanceiroDezembro.consulta({}, p)),
              (QStringList{"10|05/03/2013 00:00:00|1", "11|31/03/2013 23:30:00|2", "12|10/03/2013 00:00:00|3",
                           "13|10/03/2013 00:00:00|0"}));

    // Entry value is credit minus debit, with null as zero. The 1111... accounts of number 10
    // collapse into 111119900: 0 - 100 + 30 - 0 = -70. Number 11 has 50 credit and 50 debit on one
    // account, nets to zero and is dropped.
    EXPECT_EQ(linhas(kLancamentoContabilMes.consulta({}, p)),
              (QStringList{"10|111119900|-70.00", "10|622110000|70.00"}));
    // Entity 2 owns only number 11, which nets to zero, so the result is empty.
    EXPECT_TRUE(linhas(kLancamentoContabilMes.consulta(2, p)).isEmpty());
    EXPECT_EQ(linhas(kLancamentoContabilDezembro.consulta(1, p)),
              (QStringList{"10|111119900|-70.00", "10|622110000|70.00", "12|622110000|5.00",
                           "13|622110000|-5.00"}));

    // Ordem de leitura dos históricos: por número e, dentro dele, o texto com os nulos por último.
    const Dataset h = dm->Conexao.consulta(QString::fromUtf8(kHistoricos), p);
    // Unlike linhas(), this loop keeps the database order and marks null text explicitly, so the
    // ordering and null placement can be checked.
    QStringList historicos;
    for (int i = 0; i < h.quantidade(); ++i)
        historicos << h.valor(i, 0).texto() + u'|' +
                          (h.valor(i, 1).nulo() ? QStringLiteral("<nulo>") : h.valor(i, 1).texto());
    // Number 11 has two null-text rows but returns a single line, and number 10's null comes after
    // its two texts.
    EXPECT_EQ(historicos, (QStringList{"10|A HIST", "10|B HIST", "10|<nulo>", "11|<nulo>", "12|ENCERRAMENTO",
                                       "13|SEM IE"}));
}

namespace {

// Same helpers as the base fixture, but each test runs on the full installation with demonstration
// data.
class ComandosMovimentoDoMesDemonstracao : public ComandosMovimentoDoMesTest
{
public:
    ComandosMovimentoDoMesDemonstracao() {}

protected:
    // Does not call the base SetUp. It installs through amb.instalaCompleto(true) and then calls
    // Tdm::cria().
    void SetUp() override
    {
        amb.instalaCompleto(true);
        Tdm::cria();
    }
};

} // namespace

// As linhas de abril e de dezembro da demonstração dão, comando a comando, o que os arquivos esperados
// (tests/sagres_export/dados/*_04.txt e *_12.txt) trazem, na ordem em que a base as devolve.
TEST_F(ComandosMovimentoDoMesDemonstracao, AbrilEDezembroDaDemonstracao)
{
    const QDate abril(2013, 4, 1), fimAbril(2013, 4, 30), maio(2013, 5, 1);
    // Same formatting as linhas() but without sorting, because these expected lines follow the
    // order the database returns.
    auto emOrdem = [](const ConsultaSql& consulta) {
        const Dataset d = dm->Conexao.consulta(consulta.sql, consulta.valores);
        QStringList r;
        for (int l = 0; l < d.quantidade(); ++l) {
            QStringList colunas;
            for (int c = 0; c < static_cast<int>(d.campos().size()); ++c)
                colunas << d.valor(l, c).texto().trimmed();
            r << colunas.join(u'|');
        }
        return r;
    };
    // April gross revenue per level-6 code, followed by one netted deduction line of -170000 for
    // code 9721.01.02.0.
    EXPECT_EQ(emOrdem(receitaOrcamentaria({}, {abril, fimAbril, abril, fimAbril})),
              (QStringList{"1112.02.00|4000.00", "1113.05.00|1000.00", "1721.01.02|850000.00",
                           "1721.33.00|95000.00", "9721.01.02.0|-170000.00"}));
    EXPECT_EQ(emOrdem(receitaExtra(kContaQualquer, {}, {abril, fimAbril})),
              (QStringList{"218810101|380.00"}));
    // Com a regra de conta verdadeira, a ficha 7 (3211..., RPROC 'S') sai em 532200000.
    EXPECT_EQ(emOrdem(despesaExtra(kContaQualquer, {}, {abril, fimAbril})),
              (QStringList{"218810101|380.00", "531200000|3000.00"}));
    EXPECT_EQ(emOrdem({QString::fromUtf8(kTransfRecebida), {Valor(20101), abril, fimAbril}}),
              (QStringList{"20201|8|-800.00", "20201|9|5000.00"}));
    EXPECT_EQ(emOrdem({QString::fromUtf8(kTransfConcedida), {Valor(20101), abril, fimAbril}}),
              (QStringList{"20201|1|38500.00"}));

    // The diary commands read SEQ_SAGRES, so numera() must run for the month before
    // kDiarioFinanceiroMes, kLancamentoContabilMes and kHistoricos return these numbers.
    NumeracaoDiario numeracao(dm->Conexao);
    const NumeracaoDiario::Resultado r = numeracao.numera(abril, fimAbril);
    // Fifteen diary rows receive six entry numbers and none are refused. Numbers 1 to 5 appear in
    // the month files, and the sixth only among the histories.
    EXPECT_EQ(r.linhas, 15);
    EXPECT_EQ(r.lancamentos, 6);
    EXPECT_TRUE(r.recusados.empty());
    EXPECT_EQ(emOrdem(kDiarioFinanceiroMes.consulta({}, {abril, maio})),
              (QStringList{"1|03/04/2013 00:00:00|1", "2|10/04/2013 00:00:00|2", "3|15/04/2013 00:00:00|2",
                           "4|20/04/2013 00:00:00|2", "5|30/04/2013 16:20:00|2"}));
    EXPECT_EQ(emOrdem(kLancamentoContabilMes.consulta({}, {abril, maio})),
              (QStringList{"1|622110000|-1200.00", "1|622130100|1200.00", "2|111119900|-1000.00",
                           "2|621200000|1000.00", "3|622130100|-950.50", "3|622130300|950.50",
                           "4|622130300|-1200.00", "4|622130400|1200.00", "5|111111901|-350.75",
                           "5|621200000|350.75"}));
    // Seven history lines for six numbers, because one number can carry several distinct texts.
    const QStringList historicos = emOrdem({QString::fromUtf8(kHistoricos), {abril, maio}});
    ASSERT_EQ(historicos.size(), 7);
    // emOrdem trims each column, so trailing whitespace goes but the CR-LF inside the text stays.
    EXPECT_EQ(historicos[1], QStringLiteral("2|ARRECADAÇÃO DO ISS \r\nEM ESPÉCIE").trimmed());
    // Entries 2 and 4 also have a history that is empty after trimming. This includes null text,
    // which prints as empty.
    EXPECT_EQ(historicos[2], QStringLiteral("2|"));
    EXPECT_EQ(historicos[4], QStringLiteral("4|"));
    EXPECT_TRUE(historicos[6].startsWith(QStringLiteral("6|APURAÇÃO")));
}

// Dezembro numa base nova: o encerramento (tipo 3) é o lançamento 1 e vai aos dois arquivos.
TEST_F(ComandosMovimentoDoMesDemonstracao, DezembroLevaOTipo3)
{
    // On a base with nothing numbered yet, numera() for December gives exactly one entry, numbered
    // 1.
    const QDate dezembro(2013, 12, 1), fimDezembro(2013, 12, 31), janeiro(2014, 1, 1);
    NumeracaoDiario numeracao(dm->Conexao);
    EXPECT_EQ(numeracao.numera(dezembro, fimDezembro).lancamentos, 1);
    EXPECT_EQ(linhas(kDiarioFinanceiroDezembro.consulta({}, {dezembro, janeiro})),
              (QStringList{"1|31/12/2013 00:00:00|3"}));
    // The TIPO 3 closing entry appears only in the December command, so the plain month command
    // returns nothing.
    EXPECT_TRUE(linhas(kDiarioFinanceiroMes.consulta({}, {dezembro, janeiro})).isEmpty());
    // The closing entry moves 5000 between 622110000 and 622130100, as credit minus debit per
    // account.
    EXPECT_EQ(linhas(kLancamentoContabilDezembro.consulta({}, {dezembro, janeiro})),
              (QStringList{"1|622110000|-5000.00", "1|622130100|5000.00"}));
}
