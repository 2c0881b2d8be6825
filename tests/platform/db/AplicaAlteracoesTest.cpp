/*
 * Runs db::gravaAlteracoes against a real Firebird database in a temporary directory. Table T has
 * a BEFORE UPDATE trigger that raises RECUSA when B becomes 'RUIM', and the query joins T to NOMES
 * and adds a computed EXTRA column. Edits go through altera() and are written by grava(), with
 * GravacaoTabela naming T and its key ID. Results are read through a second connection, outra, so
 * they show only what c committed. The tests cover which columns get written, the three SeRecusar
 * rules, conflicts with other users and lock waits, and timestamps precise to a tenth of a
 * millisecond.
 */
#include "platform/db/AplicaAlteracoes.h"

#include "platform/db/ConsultaSql.h"
#include "platform/db/Transacao.h"

#include "EsperaTravaCurta.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

class AplicaAlteracoesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        arquivo = dir.filePath(QStringLiteral("T.FDB"));
        // The database is created with credentials taken from the environment, and both
        // connections then point at the same file.
        db::Conexao::criaBanco(arquivo, db::Credenciais::doAmbiente());
        c.defineBanco(arquivo);
        outra.defineBanco(arquivo);
        c.executa(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A VARCHAR(10), B VARCHAR(10), "
                                 "C CHAR(5))"));
        c.executa(QStringLiteral("CREATE TABLE NOMES (ID INTEGER, NOME VARCHAR(20))"));
        c.executa(QStringLiteral("CREATE EXCEPTION RECUSA 'valor recusado pela regra da tabela'"));
        // The trigger gives a way to make a single UPDATE fail on demand by writing 'RUIM' into B.
        c.executa(QStringLiteral("CREATE TRIGGER T_RECUSA FOR T BEFORE UPDATE AS BEGIN "
                                 "IF (NEW.B = 'RUIM') THEN EXCEPTION RECUSA; END"));
        for (int id = 1; id <= 3; ++id) {
            c.executa(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?)"),
                      {id, QStringLiteral("a%1").arg(id), QStringLiteral("b%1").arg(id), QStringLiteral("c")});
            c.executa(QStringLiteral("INSERT INTO NOMES VALUES (?, ?)"), {id, QStringLiteral("nome %1").arg(id)});
        }
        // NOME comes from NOMES and EXTRA is a cast NULL. Neither is a column of T, so edits to
        // them must never reach the database.
        ds.defineSql(QStringLiteral("SELECT T.ID, T.A, T.B, T.C, N.NOME, CAST(NULL AS INTEGER) AS EXTRA "
                                    "FROM T JOIN NOMES N ON N.ID = T.ID ORDER BY T.ID"));
        ds.abre();
        // Changes are written to T and found by ID.
        gravacao.tabela = QStringLiteral("T");
        gravacao.chave = QStringList{QStringLiteral("ID")};
    }

    QString valor(int id, const char* coluna)
    {
        // Reads through outra, so it sees what c committed and never c's open transaction.
        return outra.consulta(QStringLiteral("SELECT %1 FROM T WHERE ID = ?").arg(QLatin1String(coluna)), {id})
            .texto(QString::fromLatin1(coluna));
    }

    void altera(int registro, const char* campo, const Valor& v)
    {
        // Posts at once, so each call leaves one change pending on that record.
        ds.vaiPara(registro);
        ds.defineValor(QString::fromLatin1(campo), v);
        ds.posta();
    }

    QTemporaryDir dir;
    QString arquivo;
    db::Conexao c, outra;
    // Declared after c, so c is constructed before ds binds to it.
    db::ConsultaSql ds{c};
    /// Grava tudo ou nada e devolve o número de recusas.
    int grava(db::SeRecusar regra = db::SeRecusar::DesfazTudo)
    {
        // The refusals are kept so that mensagens() and the tests can inspect them.
        recusas = db::gravaAlteracoes(c, ds, gravacao, regra);
        return static_cast<int>(recusas.size());
    }

    QStringList mensagens() const
    {
        QStringList r;
        for (const db::Recusa& recusa : recusas)
            r << recusa.mensagem;
        return r;
    }

    db::GravacaoTabela gravacao;
    std::vector<db::Recusa> recusas;
};

} // namespace

TEST_F(AplicaAlteracoesTest, SoAsColunasAlteradasEJuntadasNuncaGravadas)
{
    altera(1, "A", QStringLiteral("novo"));
    altera(1, "NOME", QStringLiteral("outro nome"));
    altera(1, "EXTRA", 7);
    // Outro usuário muda outra coluna do mesmo registro entre a leitura e a gravação.
    outra.executa(QStringLiteral("UPDATE T SET B = 'dele' WHERE ID = 1"));
    // The UPDATE lists only T's changed column A. That is why B keeps 'dele', and why the edits to
    // NOME and EXTRA write nothing yet still leave nothing pending.
    EXPECT_EQ(grava(), 0);
    EXPECT_EQ(valor(1, "A"), QStringLiteral("novo"));
    EXPECT_EQ(valor(1, "B"), QStringLiteral("dele")) << "a coluna que não mudou não é regravada";
    EXPECT_EQ(outra.consulta(QStringLiteral("SELECT NOME FROM NOMES WHERE ID = 1")).texto(QStringLiteral("NOME")),
              QStringLiteral("nome 1"));
    EXPECT_EQ(ds.pendentes(), 0);
    EXPECT_FALSE(c.emTransacao());
}

TEST_F(AplicaAlteracoesTest, RecusaDesfazTudoEMantemPendentesAteASegundaGravacao)
{
    altera(1, "A", QStringLiteral("aceita"));
    altera(2, "B", QStringLiteral("RUIM"));
    altera(3, "A", QStringLiteral("também"));
    // The trigger refuses record 2. Under DesfazTudo the updates of records 1 and 3 are rolled
    // back too, and all three stay pending.
    EXPECT_EQ(grava(), 1);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(recusas[0].alteracao.tipo, TipoAlteracao::Modificacao);
    EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("valor recusado pela regra da tabela")));
    EXPECT_FALSE(c.emTransacao());
    EXPECT_EQ(valor(1, "A"), QStringLiteral("a1")) << "o rollback não deixa nada desta gravação na base";
    EXPECT_EQ(valor(3, "A"), QStringLiteral("a3"));
    EXPECT_EQ(ds.pendentes(), 3) << "as aceitas ficam pendentes também";

    altera(2, "B", QStringLiteral("BOM"));
    // With record 2 fixed, the same pending set now writes all three records.
    EXPECT_EQ(grava(), 0);
    EXPECT_EQ(valor(1, "A"), QStringLiteral("aceita"));
    EXPECT_EQ(valor(2, "B"), QStringLiteral("BOM"));
    EXPECT_EQ(valor(3, "A"), QStringLiteral("também"));
    EXPECT_EQ(ds.pendentes(), 0);

    // Sem nada pendente, confirma uma transação vazia.
    EXPECT_EQ(grava(), 0);
}

TEST_F(AplicaAlteracoesTest, RegistroQueSumiuOuMudouERecusado)
{
    altera(1, "A", QStringLiteral("x"));
    // The row is gone, so the UPDATE matches nothing and is refused with
    // kRegistroAlteradoOuExcluido. DescartaRecusadas then drops the change and restores 'a1' in
    // the dataset.
    outra.executa(QStringLiteral("DELETE FROM T WHERE ID = 1"));
    EXPECT_EQ(grava(db::SeRecusar::DescartaRecusadas), 1);
    EXPECT_EQ(mensagens(), QStringList{db::kRegistroAlteradoOuExcluido});
    EXPECT_EQ(ds.pendentes(), 0) << "a regra pode desfazer a alteração recusada";
    ds.vaiPara(1);
    EXPECT_EQ(ds.texto(QStringLiteral("A")), QStringLiteral("a1"));

    // Com os valores originais das colunas alteradas no WHERE, a mudança de outro usuário na mesma
    // coluna recusa; na chave só, ela seria sobrescrita.
    altera(2, "B", QStringLiteral("meu"));
    // The WHERE carries B's original 'b2', so after the other user's change no row matches. The
    // refusal leaves 'dele' in place.
    outra.executa(QStringLiteral("UPDATE T SET B = 'dele' WHERE ID = 2"));
    EXPECT_EQ(grava(), 1);
    EXPECT_EQ(mensagens(), QStringList{db::kRegistroAlteradoOuExcluido});
    EXPECT_EQ(valor(2, "B"), QStringLiteral("dele"));

    // Original nulo entra como IS NULL.
    outra.executa(QStringLiteral("UPDATE T SET A = NULL WHERE ID = 3"));
    // The query is reopened so that it reads A as null. In SQL an equality with NULL never
    // matches, so the WHERE must test IS NULL for the write to find row 3.
    ds.abre();
    ASSERT_TRUE(ds.localiza({QStringLiteral("ID")}, {3}));
    altera(ds.registro(), "A", QStringLiteral("preenchido"));
    EXPECT_EQ(grava(), 0);
    EXPECT_EQ(valor(3, "A"), QStringLiteral("preenchido"));
}

TEST_F(AplicaAlteracoesTest, CorteNoTamanhoENuloGravados)
{
    struct Caso
    {
        const char* campo;
        QString digitado;
        QString gravado;
        bool nulo;
    } casos[] = {
        {"A", QStringLiteral("0123456789ABC"), QStringLiteral("0123456789"), false},
        {"A", QString(), QString(), true},
        {"C", QStringLiteral("1234567"), QStringLiteral("12345"), false},
        {"C", QStringLiteral("ab"), QStringLiteral("ab   "), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " " + caso.digitado.toStdString());
        // Each case reopens the query, so it starts from what the previous case wrote.
        ds.abre();
        altera(1, caso.campo, caso.digitado);
        ASSERT_EQ(grava(), 0);
        const Dataset lido =
            outra.consulta(QStringLiteral("SELECT %1 FROM T WHERE ID = 1").arg(QLatin1String(caso.campo)));
        EXPECT_EQ(lido.campo(QString::fromLatin1(caso.campo)).nulo(), caso.nulo);
        EXPECT_EQ(lido.texto(QString::fromLatin1(caso.campo)), caso.gravado);
    }
}

TEST_F(AplicaAlteracoesTest, InsereEExclui)
{
    ds.acrescenta();
    ds.defineValor(QStringLiteral("ID"), 9);
    ds.defineValor(QStringLiteral("A"), QStringLiteral("nova"));
    // NOME belongs to NOMES. The insert into T writes ID and A only, and the deletion of record 2
    // goes by its key.
    ds.defineValor(QStringLiteral("NOME"), QStringLiteral("não gravado"));
    ds.posta();
    ds.vaiPara(2);
    ds.exclui();
    EXPECT_EQ(grava(), 0);
    EXPECT_EQ(valor(9, "A"), QStringLiteral("nova"));
    EXPECT_EQ(outra.consulta(QStringLiteral("SELECT ID FROM T WHERE ID = 2")).quantidade(), 0);
}

// As aceitas ficam na base e as recusadas pendentes; uma conexão com transação de outro é recusada antes
// de qualquer comando, sem mexer nessa transação nem nas edições.
TEST_F(AplicaAlteracoesTest, GravaAceitasENuncaEntraNaTransacaoDeOutro)
{
    altera(1, "A", QStringLiteral("aceita"));
    altera(2, "B", QStringLiteral("RUIM"));
    // Under GravaAceitas record 1 is committed while refused record 2 keeps 'b2' and stays
    // pending.
    EXPECT_EQ(grava(db::SeRecusar::GravaAceitas), 1);
    EXPECT_EQ(valor(1, "A"), QStringLiteral("aceita"));
    EXPECT_EQ(valor(2, "B"), QStringLiteral("b2"));
    EXPECT_EQ(ds.pendentes(), 1);
    EXPECT_FALSE(c.emTransacao());

    // With a transaction already open on c, grava throws ErroBanco before running any command. The
    // open transaction stays active and the pending edit is kept.
    db::Transacao alheia(c);
    EXPECT_THROW(grava(), db::ErroBanco);
    EXPECT_TRUE(alheia.ativa());
    EXPECT_EQ(ds.pendentes(), 1);
    alheia.rollback();
    ds.vaiPara(2);
    ds.defineValor(QStringLiteral("B"), QStringLiteral("BOM"));
    EXPECT_EQ(grava(), 0);
    EXPECT_EQ(valor(2, "B"), QStringLiteral("BOM"));
    EXPECT_EQ(ds.pendentes(), 0);
}

// Outro usuário alterou o registro e não confirma nunca: a gravação não fica parada à espera dele. Passada
// a espera da trava, o registro é recusado com o texto de quem está alterando agora (não o de alterado ou
// excluído), nada fica na base e as edições ficam.
TEST_F(AplicaAlteracoesTest, TravaQueNuncaSeSoltaRecusaDepoisDaEspera)
{
    {
        // A transaction started by the program must carry kEsperaTravaSegundos as its lock
        // timeout, read back from the monitoring table.
        db::Transacao tr(c);
        EXPECT_EQ(c.consulta(QStringLiteral("SELECT MON$LOCK_TIMEOUT AS ESPERA FROM MON$TRANSACTIONS "
                                            "WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION"))
                      .campo(QStringLiteral("ESPERA"))
                      .inteiro(),
                  db::kEsperaTravaSegundos)
            << "a espera do programa vai para a transação";
    }

    // Shortens the lock wait and is kept alive for the rest of the test.
    const EsperaTravaCurta espera(1);
    // outra holds an uncommitted update on row 2, so c's write to that row meets a lock that is
    // never released.
    db::Transacao dele(outra);
    outra.executa(QStringLiteral("UPDATE T SET B = 'dele' WHERE ID = 2"));
    altera(1, "A", QStringLiteral("aceita"));
    altera(2, "B", QStringLiteral("meu"));
    // Under DesfazTudo nothing is written. Under GravaAceitas record 1 is committed, and in both
    // cases row 2 is refused with the in-use message after the shortened wait.
    for (const db::SeRecusar regra : {db::SeRecusar::DesfazTudo, db::SeRecusar::GravaAceitas}) {
        SCOPED_TRACE(static_cast<int>(regra));
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_EQ(grava(regra), 1);
        EXPECT_LT(relogio.elapsed(), 8000) << "desistiu passada a espera encurtada";
        EXPECT_EQ(mensagens(), QStringList{db::kRegistroEmAlteracao});
        EXPECT_FALSE(c.emTransacao());
    }
    EXPECT_EQ(ds.pendentes(), 1) << "a recusada fica pendente";
    // Once the other transaction releases its lock, the pending edit to row 2 is written.
    dele.rollback();
    EXPECT_EQ(valor(1, "A"), QStringLiteral("aceita")) << "a aceita foi gravada pela segunda regra";
    EXPECT_EQ(valor(2, "B"), QStringLiteral("b2"));
    EXPECT_EQ(grava(), 0);
    EXPECT_EQ(valor(2, "B"), QStringLiteral("meu"));
}

// Outro usuário altera ou exclui o registro e confirma enquanto a gravação espera pela trava: a recusa diz
// que o registro foi alterado ou excluído, e não que está sendo alterado, nem o texto do Firebird.
TEST_F(AplicaAlteracoesTest, OutroUsuarioConfirmaDuranteAEspera)
{
    const struct
    {
        const char* nome;
        const char* comando;
    } casos[] = {
        {"alterou", "UPDATE T SET B = 'dele' WHERE ID = 2"},
        {"excluiu", "DELETE FROM T WHERE ID = 2"},
    };
    // This longer wait leaves the other thread's 500 ms pause well inside it.
    const EsperaTravaCurta espera(5);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Restores row 2 to its starting values, since the previous case may have changed or
        // deleted it, and the reopen reads that state.
        outra.executa(QStringLiteral("UPDATE OR INSERT INTO T (ID, A, B, C) VALUES (2, 'a2', 'b2', 'c') "
                                     "MATCHING (ID)"));
        ds.abre();
        altera(2, "B", QStringLiteral("meu"));

        std::promise<void> alterou;
        std::atomic<bool> gravando{false};
        // The thread runs the command in its own uncommitted transaction on a separate connection.
        // It signals that row 2 is locked, waits until the main thread is about to write, pauses
        // 500 ms and commits.
        std::thread dele([&] {
            db::Conexao c2;
            c2.defineBanco(arquivo);
            db::Transacao tr(c2);
            c2.executa(QString::fromLatin1(caso.comando));
            alterou.set_value();
            while (!gravando)
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            tr.commit();
        });
        // The row is locked before grava starts, so the write has to wait for the other commit
        // rather than find the row free.
        alterou.get_future().wait();
        gravando = true;
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_EQ(grava(), 1);
        const qint64 esperou = relogio.elapsed();
        dele.join();
        // A wait of at least 300 ms shows that grava blocked on the lock. The commit that ends the
        // wait gives the altered-or-deleted message instead of the in-use one.
        EXPECT_GE(esperou, 300) << "a gravação esperou a outra transação";
        EXPECT_EQ(mensagens(), QStringList{db::kRegistroAlteradoOuExcluido});
        EXPECT_EQ(ds.pendentes(), 1);
        EXPECT_FALSE(c.emTransacao());
    }
}

// O Firebird guarda a hora a décimos de milésimo de segundo: o valor lido volta exatamente, como chave e
// como original de uma coluna alterada, e a gravação o encontra.
TEST_F(AplicaAlteracoesTest, DataHoraComDecimosDeMilesimoVoltaExataEEncontraORegistro)
{
    c.executa(QStringLiteral("CREATE TABLE MOV (QUANDO TIMESTAMP NOT NULL PRIMARY KEY, HORA TIME, "
                             "VISTO TIMESTAMP, OBS VARCHAR(10))"));
    // The literals have four fractional digits, one more than a millisecond holds.
    c.executa(QStringLiteral("INSERT INTO MOV VALUES ('2013-02-01 08:05:09.2501', '23:59:59.9999', "
                             "'2013-12-31 23:59:59.9999', 'lido')"));
    db::ConsultaSql mov(c, QStringLiteral("SELECT QUANDO, HORA, VISTO, OBS FROM MOV"));
    mov.abre();
    ASSERT_EQ(mov.quantidade(), 1);
    // The dataHora() value keeps 250 ms and decimosDeMilesimo() holds the fourth digit, 1. HORA's
    // .9999 becomes 999 ms plus 9.
    const Valor quando = mov.campo(QStringLiteral("QUANDO"));
    EXPECT_EQ(quando.dataHora(), QDateTime(QDate(2013, 2, 1), QTime(8, 5, 9, 250), Qt::UTC));
    EXPECT_EQ(quando.decimosDeMilesimo(), 1);
    EXPECT_EQ(mov.campo(QStringLiteral("HORA")).decimosDeMilesimo(), 9);

    // Ligado como parâmetro, o valor lido encontra a linha: sem os décimos, não acharia.
    EXPECT_EQ(c.consulta(QStringLiteral(
                             "SELECT COUNT(*) AS N FROM MOV WHERE QUANDO = ? AND HORA = ? AND VISTO = ?"),
                         {quando, mov.campo(QStringLiteral("HORA")), mov.campo(QStringLiteral("VISTO"))})
                  .campo(QStringLiteral("N"))
                  .inteiro(),
              1);

    db::GravacaoTabela g;
    g.tabela = QStringLiteral("MOV");
    g.chave = QStringList{QStringLiteral("QUANDO")};
    // Tracing the value: 6 ms with 7 tenths of a millisecond is written as .0067, and HORA's 4 ms
    // with 5 is written as .0045.
    mov.defineValor(QStringLiteral("VISTO"),
                    Valor(QDateTime(QDate(2014, 1, 2), QTime(3, 4, 5, 6), Qt::UTC), 7));
    mov.defineValor(QStringLiteral("HORA"), Valor(QTime(1, 2, 3, 4), 5));
    mov.defineValor(QStringLiteral("OBS"), QStringLiteral("gravado"));
    // The WHERE uses key QUANDO and the originals of the changed VISTO and HORA, and each must
    // match to the fourth digit for the row to be found.
    EXPECT_TRUE(db::gravaAlteracoes(c, mov, g, db::SeRecusar::DesfazTudo).empty())
        << "a chave e os originais de VISTO e HORA, com os décimos, encontram o registro";
    EXPECT_EQ(mov.pendentes(), 0);
    const Dataset lido = outra.consulta(QStringLiteral(
        "SELECT CAST(VISTO AS VARCHAR(30)) AS VISTO, CAST(HORA AS VARCHAR(20)) AS HORA, OBS FROM MOV"));
    EXPECT_EQ(lido.texto(QStringLiteral("VISTO")), QStringLiteral("2014-01-02 03:04:05.0067"));
    EXPECT_EQ(lido.texto(QStringLiteral("HORA")), QStringLiteral("01:02:03.0045"));
    EXPECT_EQ(lido.texto(QStringLiteral("OBS")), QStringLiteral("gravado"));
}
