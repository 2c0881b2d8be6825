/*
 * Runs the SQL commands behind export files 8 to 14 and checks what comes back. The demonstration
 * fixture runs each command twice through `confere`: once consolidated and once filtered to entity
 * 1. It checks that the layout columns exist, that the consolidated run has rows, and that each
 * relationship check (TOT) counts zero records. The rules fixture starts from a base without
 * demonstration data and inserts its own rows, shared through the static `dm` connection. It then
 * reads one column from the shared SQL fragments (tribunal account of extra-budget fichas,
 * deduction codes) or from the commands after loading the expected-case script.
 */
#include "sagres_export/arquivos/AtualizacaoOrcamentaria.h"
#include "sagres_export/arquivos/Decretos.h"
#include "sagres_export/arquivos/ReceitaPrevista.h"
#include "sagres_export/arquivos/RelacionamentoCCorrenteFontePagadora.h"
#include "sagres_export/arquivos/RelacionamentoDespesaExtra.h"
#include "sagres_export/arquivos/RelacionamentoReceitaExtra.h"
#include "sagres_export/arquivos/RelacionamentoReceitaOrcamentaria.h"

#include "core/BaseDados.h"
#include "platform/db/ScriptSql.h"

#include "TesteComModuloDados.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

// Os comandos dos arquivos 8 a 14 rodam na base de demonstração (um nome de coluna errado falha aqui),
// e os pedaços comuns (regras de conta, códigos de dedução) dão o esperado numa tabela de casos.

namespace {

using namespace sql;

// Fixture on the demonstration base without the TCE tables, where every command must already find
// data.
class ComandosOrcamentoERelacionamentosDemonstracao : public TesteComModuloDados
{
public:
    ComandosOrcamentoERelacionamentosDemonstracao()
        : TesteComModuloDados({.demonstracao = true, .tabelasTce = false})
    {}
};

// Fixture on a base without demonstration data, so each test sees only the rows it inserts.
class ComandosOrcamentoERelacionamentosRegras : public TesteComModuloDados
{
public:
    ComandosOrcamentoERelacionamentosRegras()
        : TesteComModuloDados({.demonstracao = false, .tabelasTce = false})
    {}

protected:
    // Runs the statements one by one in the given order, so a later INSERT can rely on rows from
    // an earlier one.
    static void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos)
            dm->Conexao.executa(QString::fromUtf8(c));
    }
    /// A coluna CONTA do comando, linha a linha; nulo vira "<nulo>".
    static QStringList coluna(const QString& comando, const QString& nome)
    {
        // Any column name can be read, not only CONTA; `exigeCampo` takes the index before any row
        // is read.
        const Dataset d = dm->Conexao.consulta(comando);
        QStringList r;
        const int i = d.exigeCampo(nome);
        // NULL turns into the "<nulo>" marker, so a NULL result and an empty string stay distinct.
        // Ficha 5 below expects "" while ficha 4 expects "<nulo>".
        for (int l = 0; l < d.quantidade(); ++l)
            r << (d.valor(l, i).nulo() ? QStringLiteral("<nulo>") : d.valor(l, i).texto());
        return r;
    }
};

// Case for a command run straight from its SQL text, with no entity condition, paired with its
// positional values and expected columns.
struct Caso
{
    const char* nome;
    QString sql;
    std::vector<Valor> parametros;
    QStringList colunas;
};

// Case for a `ComandoEntidade`, whose `consulta` builds the SQL and its values for a given entity.
struct CasoComEntidade
{
    const char* nome;
    ComandoEntidade comando;
    std::vector<Valor> parametros;
    QStringList colunas;
};

/// Roda cada comando consolidado e com a condição da entidade 1: as colunas do leiaute existem, a
/// versão consolidada tem linhas e nenhuma verificação de relacionamento (TOT) acha registro sem código.
void confere(const std::vector<CasoComEntidade>& casos)
{
    for (const CasoComEntidade& c : casos) {
        // A default `EntidadeExportada` means consolidated and tests false; `EntidadeExportada(1)`
        // adds the entity-1 condition and tests true.
        for (const EntidadeExportada entidade : {EntidadeExportada(), EntidadeExportada(1)}) {
            SCOPED_TRACE(std::string(c.nome) + (entidade ? " entidade 1" : ""));
            const ConsultaSql q = c.comando.consulta(entidade, c.parametros);
            const Dataset d = dm->Conexao.consulta(q.sql, q.valores);
            for (const QString& col : c.colunas) {
                EXPECT_GE(d.indiceCampo(col), 0) << col.toStdString();
            }
            // Rows are required only in the consolidated run, because entity 1 may have no
            // movements for the command.
            if (!entidade) {
                EXPECT_GT(d.quantidade(), 0);
            }
            // Only the verification commands return TOT. It is read from the first row only when
            // the column exists and a row came back, and it must be zero.
            if (d.indiceCampo(QStringLiteral("TOT")) >= 0 && d.quantidade() > 0) {
                EXPECT_EQ(d.valor(0, d.indiceCampo(QStringLiteral("TOT"))).inteiro(), 0);
            }
        }
    }
}

} // namespace

TEST_F(ComandosOrcamentoERelacionamentosDemonstracao, ComandosAbremComAsColunasDoLeiaute)
{
    // The 2013 January and March periods are both exercised, because files 8, 9 and 12 use a
    // separate January command.
    const QDate jan1(2013, 1, 1), jan31(2013, 1, 31), mar1(2013, 3, 1), mar31(2013, 3, 31);
    const QStringList relacionamento9 = {"N6",           "COD_TCE",        "EXP_TCE",        "EMPRESA",
                                         "CODRE_ORIGEM", "CONTR_VARIACAO", "ORCADA_INICIAL", "MES"};
    const QStringList relacionamentoExtra = {"COD_TCE", "BALCO_TCE", "EMPRESA", "EXP_TCE"};
    const QStringList atualizacao = {"UNIDADE",    "FUNCAO",   "SUBFUNCAO", "PROGRAMA",  "PROJATIV",
                                     "CREDITO",    "DECRETO",  "IE",        "CATEGORIA", "GRUPO",
                                     "MODALIDADE", "ELEMENTO", "VALOR",     "DOTAC"};

    // Each parameter list matches the "?" placeholders of its command: the January account command
    // takes none, files 10 and 11 take none, and the others take the period start and end.
    confere({
        {"8 janeiro", kRelacionamentoCCorrenteJaneiro, {}, {"CONTA", "FONCODIGO"}},
        {"8 março", kRelacionamentoCCorrenteMes, {mar1, mar31}, {"CONTA", "FONCODIGO"}},
        {"9 verificação", kSemRelacionamentoReceitaOrcamentaria, {jan1, jan31}, {"TOT"}},
        {"9 janeiro", kRelacionamentoReceitaOrcamentariaJaneiro, {jan1, jan31}, relacionamento9},
        {"9 março", kRelacionamentoReceitaOrcamentaria, {mar1, mar31}, relacionamento9},
        {"10 verificação", kSemRelacionamentoReceitaExtra, {}, {"TOT"}},
        {"10", kRelacionamentoReceitaExtra, {}, relacionamentoExtra},
        {"11 verificação", kSemRelacionamentoDespesaExtra, {}, {"TOT"}},
        {"11", kRelacionamentoDespesaExtra, {}, relacionamentoExtra},
        {"12 janeiro", kReceitaPrevistaJaneiro, {jan1, jan31}, {"CODRE", "TOTOR"}},
        {"12 março", kReceitaPrevista, {mar1, mar31}, {"CODRE", "TOTOR"}},
        {"13 janeiro", kAtualizacaoOrcamentaria, {jan1, jan31}, atualizacao},
        {"13 março", kAtualizacaoOrcamentaria, {mar1, mar31}, atualizacao},
    });

    // These commands have no entity variant, so their plain text is run with the period values
    // directly.
    const Caso semEntidade[] = {
        {"9 nomes", kNomesReceita.texto(), {}, {"N6", "NOME6"}},
        {"9 nomes das deduções", kNomesDeducao.texto(), {}, {"NOME6", "CODRE_REF"}},
        {"10 ficha sem conta", kFichaSemContaReceitaExtra.texto(), {}, {"FICHA"}},
        {"14 janeiro", kDecretos.texto(), {jan1, jan31}, {"DECRETO", "LEI", "DTLAN"}},
        {"14 março", kDecretos.texto(), {mar1, mar31}, {"DECRETO", "LEI", "DTLAN"}},
    };
    for (const Caso& c : semEntidade) {
        SCOPED_TRACE(c.nome);
        const Dataset d = dm->Conexao.consulta(c.sql, c.parametros);
        for (const QString& col : c.colunas) {
            EXPECT_GE(d.indiceCampo(col), 0) << col.toStdString();
        }
        // Each of these commands must find at least one row in the demonstration base.
        EXPECT_GT(d.quantidade(), 0);
    }
}

TEST_F(ComandosOrcamentoERelacionamentosRegras, ContaDoTribunalDasFichasExtraorcamentarias)
{
    // Conta extra 1 com conta do tribunal; a ficha aponta para a conta extra 1, 2 (sem conta) ou 9 (que
    // não existe).
    sql({
        "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (1, 1, '218810199')",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (2, 1, NULL)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(1, 1, 'S', '3237', '218810101', 1)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(2, 1, 'S', '2188', '218810102', 1)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(3, 1, 'S', '2188', NULL, 1)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES (4, 1, 'S', NULL, "
        "NULL, 2)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES (5, 1, 'S', "
        "'2188', '', 1)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(6, 1, 'S', '3211', NULL, 1)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(7, 2, 'S', '2188', NULL, 1)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES (8, 1, 'S', '323', "
        "NULL, 1)",
    });
    // The LEFT JOIN keeps fichas whose FICHA_EXTRA has no EXTRA row for the same EMPRESA, so those
    // fichas still yield a NULL account. ORDER BY FICHA lines the result up with fichas 1 to 8.
    const QString receita =
        QStringLiteral("SELECT B.FICHA, ") + kContaTceReceitaExtra.texto() +
        QStringLiteral(" AS CONTA FROM RECDIS B LEFT JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA "
                       "AND X.EMPRESA = B.EMPRESA ORDER BY B.FICHA");
    // Ficha 1 (BALCO 3237) gets a fixed account despite its own BALCO_TCE, and ficha 2 keeps its
    // own. Fichas 3, 6 and 8 fall back to extra 1's 218810199. Ficha 4 (extra 2 without an
    // account) and ficha 7 (EMPRESA 2, no matching extra) give NULL. Ficha 5's empty string is
    // kept.
    EXPECT_EQ(coluna(receita, QStringLiteral("CONTA")),
              (QStringList{"451120100", "218810102", "218810199", "<nulo>", "", "218810199", "<nulo>",
                           "218810199"}));

    sql({
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(1, 1, 'S', '3237', 'S', '218810101', 1)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(2, 1, 'S', '3211', 'N', '218810101', 1)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(3, 1, 'S', '32110101', 'S', NULL, 1)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(4, 1, 'S', '3211', NULL, '218810103', 1)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(5, 1, 'S', '3211', 'X', NULL, 1)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(6, 1, 'S', '2188', NULL, NULL, 1)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(7, 1, 'S', '2188', NULL, NULL, 9)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) VALUES "
        "(8, 1, 'S', '2188', NULL, '', 1)",
    });
    // Same wrapping as the revenue case, over DESDIS with the expense fragment.
    const QString despesa =
        QStringLiteral("SELECT B.FICHA, ") + kContaTceDespesaExtra.texto() +
        QStringLiteral(" AS CONTA FROM DESDIS B LEFT JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA "
                       "AND X.EMPRESA = B.EMPRESA ORDER BY B.FICHA");
    // Fichas 1 to 3 get fixed accounts chosen by BALCO and RPROC ('3237'/'S', '3211'/'N',
    // '32110101'/'S'). Ficha 4 keeps its own BALCO_TCE. Fichas 5 (RPROC 'X') and 6 fall back to
    // 218810199. Ficha 7 points at extra 9, which does not exist, so it gives NULL. Ficha 8's
    // empty string is kept.
    EXPECT_EQ(coluna(despesa, QStringLiteral("CONTA")),
              (QStringList{"351120100", "531200000", "532200000", "218810103", "218810199", "218810199",
                           "<nulo>", ""}));
}

TEST_F(ComandosOrcamentoERelacionamentosRegras, CodigoDasDeducoes)
{
    sql({
        "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE) VALUES (1, '9510.17.21.01.02', "
        "'1721.01.02.00')",
        "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE) VALUES (2, '9510.17.21.01.05', "
        "'2721.01.05.00')",
        "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE) VALUES (3, '9510.17', '17')",
    });
    // Both fragments are read from one query, so each ficha's level-6 code and full code come from
    // the same row.
    const QString comando = QStringLiteral("SELECT D.FICHA, ") + kCodigoDeducaoNivel6.texto() +
                            QStringLiteral(" AS N6, ") + kCodigoDeducao.texto() +
                            QStringLiteral(" AS CODRE FROM RECORC_DEDUCOES D ORDER BY D.FICHA");
    // Traced from the inserted rows: ficha 1 (CODRE_REF '9510.17.21.01.02', CODRE '1721.01.02.00')
    // gives N6 '9721.01.02'. The short ficha 3 ('9510.17', '17') gives just '97'.
    EXPECT_EQ(coluna(comando, QStringLiteral("N6")), (QStringList{"9721.01.02", "9721.01.05", "97"}));
    // The full code repeats N6 plus a trailing '.0' for the two long codes, while the short code
    // stays '97'.
    EXPECT_EQ(coluna(comando, QStringLiteral("CODRE")), (QStringList{"9721.01.02.0", "9721.01.05.0", "97"}));
}

// O lançamento dos casos dos arquivos esperados (dados/orcamento_e_relacionamentos_casos.sql) roda na base modelo e dá
// linhas em março em todos os comandos do mês.
TEST_F(ComandosOrcamentoERelacionamentosRegras, CasosDosArquivosEsperados)
{
    // FONTES_DIR points at the source tree, so the script is read from the sources, not from the
    // build directory.
    QFile script(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/orcamento_e_relacionamentos_casos.sql"));
    // A missing script stops the test here instead of reporting every check below as failed.
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // The whole script runs as a batch on the connection before any command is consulted.
    db::script::executa(dm->Conexao, QString::fromUtf8(script.readAll()));
    const QDate mar1(2013, 3, 1), mar31(2013, 3, 31);
    // Only March is checked, with the same column and TOT rules as the demonstration test, on the
    // rows the script inserted.
    confere({
        {"8", kRelacionamentoCCorrenteMes, {mar1, mar31}, {"CONTA", "FONCODIGO"}},
        {"9 verificação", kSemRelacionamentoReceitaOrcamentaria, {mar1, mar31}, {"TOT"}},
        {"9", kRelacionamentoReceitaOrcamentaria, {mar1, mar31}, {"N6", "COD_TCE", "EXP_TCE"}},
        {"10 verificação", kSemRelacionamentoReceitaExtra, {}, {"TOT"}},
        {"10", kRelacionamentoReceitaExtra, {}, {"COD_TCE", "BALCO_TCE"}},
        {"11 verificação", kSemRelacionamentoDespesaExtra, {}, {"TOT"}},
        {"11", kRelacionamentoDespesaExtra, {}, {"COD_TCE", "BALCO_TCE"}},
        {"13", kAtualizacaoOrcamentaria, {mar1, mar31}, {"UNIDADE", "IE", "VALOR", "DOTAC"}},
    });
    // The decree command has no entity variant; with the script's data it must return exactly
    // three March decrees.
    EXPECT_EQ(dm->Conexao.consulta(kDecretos.texto(), {mar1, mar31}).quantidade(), 3);
}
