/*
 * Tests db::Conexao, db::Comando and db::Transacao against a fresh Firebird database in a
 * temporary directory. Table T covers char, varchar, numeric, double, date, timestamp and text
 * blob columns. The tests cover values going in and out with their types, prepared commands across
 * reconnection and with values of changing shape, streaming rows with percorre(), transaction
 * scope and visibility, the details carried by errors, the program's Firebird root, and timestamps
 * at a daylight-saving gap.
 */
#include "platform/db/Comando.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <ctime>

#include <gtest/gtest.h>

namespace {

class ConexaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        arquivo = dir.filePath(QStringLiteral("T.FDB"));
        db::Conexao::criaBanco(arquivo, db::Credenciais::doAmbiente());
        c.defineBanco(arquivo);
        c.executa(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL, COD CHAR(5), NOME VARCHAR(40), "
                                 "VALOR NUMERIC(15,2), GRANDE NUMERIC(18,4), TAXA DOUBLE PRECISION, "
                                 "DATA DATE, QUANDO TIMESTAMP, OBS BLOB SUB_TYPE TEXT, "
                                 "CONSTRAINT PK_T PRIMARY KEY (ID))"));
    }

    QTemporaryDir dir;
    QString arquivo;
    db::Conexao c;
};

} // namespace

TEST_F(ConexaoTest, ValoresMantemOTipoNaIdaENaVolta)
{
    const QString nome = QStringLiteral("Conceição º São João – “ok”");
    // NOME holds characters outside Latin-1, and OBS is 70000 characters, far past any VARCHAR
    // here, so it goes through the text blob.
    const QString obs = QString(70000, u'ã');
    c.executa(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {1, QStringLiteral("ab"), nome, Decimal(100000000000001, 2), Decimal(-123456789012345678, 4), 0.1,
               QDate(2013, 1, 31), QDateTime(QDate(2013, 2, 1), QTime(23, 59, 58)), obs});
    const Dataset ds = c.consulta(QStringLiteral("SELECT * FROM T WHERE NOME = ?"), {nome});
    ASSERT_EQ(ds.quantidade(), 1);
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).texto(), QStringLiteral("ab   ")) << "CHAR(n) tem n caracteres";
    EXPECT_TRUE(ds.campos()[static_cast<std::size_t>(ds.indiceCampo(QStringLiteral("COD")))].charFixo);
    EXPECT_EQ(ds.campo(QStringLiteral("NOME")).texto(), nome);
    // Decimal(100000000000001, 2) reads back as 1000000000000.01, and Decimal(-123456789012345678,
    // 4) reads back as -12345678901234.5678. No digit is lost in either.
    EXPECT_EQ(ds.campo(QStringLiteral("VALOR")).decimal().textoSql(), QStringLiteral("1000000000000.01"));
    EXPECT_EQ(ds.campo(QStringLiteral("GRANDE")).decimal().textoSql(), QStringLiteral("-12345678901234.5678"));
    EXPECT_DOUBLE_EQ(ds.campo(QStringLiteral("TAXA")).real(), 0.1);
    EXPECT_EQ(ds.campo(QStringLiteral("DATA")).data(), QDate(2013, 1, 31));
    // texto() of a timestamp gives the day/month/year hour:minute:second form.
    EXPECT_EQ(ds.campo(QStringLiteral("QUANDO")).texto(), QStringLiteral("01/02/2013 23:59:58"));
    EXPECT_EQ(ds.campo(QStringLiteral("OBS")).texto(), obs);

    // Texto vindo do usuário nunca muda o comando: fica ligado como valor.
    EXPECT_EQ(c.consulta(QStringLiteral("SELECT ID FROM T WHERE NOME = ?"), {QStringLiteral("x' OR '1'='1")})
                  .quantidade(),
              0);
    // Nulos: lidos como vazio ou zero.
    c.executa(QStringLiteral("INSERT INTO T (ID) VALUES (?)"), {2});
    const Dataset nulo = c.consulta(QStringLiteral("SELECT NOME, VALOR, DATA FROM T WHERE ID = 2"));
    EXPECT_TRUE(nulo.campo(QStringLiteral("NOME")).nulo());
    // A null NUMERIC reads as 0 through inteiro(), and a null DATE gives an invalid QDate.
    EXPECT_EQ(nulo.campo(QStringLiteral("VALOR")).inteiro(), 0);
    EXPECT_FALSE(nulo.campo(QStringLiteral("DATA")).data().isValid());
}

TEST_F(ConexaoTest, ContaLinhasAfetadasEComandoPreparadoSobreviveAReconexao)
{
    db::Comando ins(c, QStringLiteral("INSERT INTO T (ID, VALOR) VALUES (?, ?)"));
    for (int i = 1; i <= 3; ++i) {
        ins.define(1, i);
        ins.define(2, Decimal(i * 100 + 5, 2));
        ins.executa();
    }
    c.desconecta();
    // After the disconnect, executa still works. Parameter 2 keeps 3.05 from the last loop pass:
    // IDs 1 to 4 get 1.05, 2.05, 3.05 and 3.05, and adding 1 to IDs 3 and 4 gives a sum of 11.20.
    ins.define(1, 4);
    ins.executa();
    EXPECT_EQ(c.executa(QStringLiteral("UPDATE T SET VALOR = VALOR + 1 WHERE ID > ?"), {2}), 2);
    const Dataset soma = c.consulta(QStringLiteral("SELECT SUM(VALOR) S FROM T"));
    EXPECT_EQ(soma.campo(QStringLiteral("S")).decimal().textoSql(), QStringLiteral("11.20"));
}

// Um comando preparado executado com valores de formas diferentes, alternadas (texto curto e longo, nulo,
// decimais de escalas diferentes, texto num parâmetro inteiro), liga cada valor como ele é.
TEST_F(ConexaoTest, ComandoPreparadoLigaValoresDeFormasAlternadas)
{
    db::Comando ins(c, QStringLiteral("INSERT INTO T (ID, NOME, VALOR, OBS) VALUES (?, ?, ?, ?)"));
    const QString longo = QString(40, u'ç');
    const QString obsLonga = QString(5000, u'é');
    const std::vector<std::vector<Valor>> linhas = {
        {1, QStringLiteral("a"), Decimal(105, 2), QStringLiteral("curta")},
        {2, longo, Decimal(12345, 4), obsLonga},
        {3, Valor(), Valor(), Valor()},
        {QStringLiteral("4"), QStringLiteral("b"), Decimal(7, 0), QStringLiteral("x")},
        {5, longo.left(33), Decimal(105, 2), Valor()},
    };
    for (const auto& valores : linhas) {
        // defineTodos replaces every parameter, so a long text, a null or a different decimal
        // scale in one row never carries into the next.
        ins.defineTodos(valores);
        ins.executa();
    }
    const Dataset ds = c.consulta(QStringLiteral("SELECT ID, NOME, VALOR, OBS FROM T ORDER BY ID"));
    ASSERT_EQ(ds.quantidade(), 5);
    EXPECT_EQ(ds.valor(0, 1).texto(), QStringLiteral("a"));
    EXPECT_EQ(ds.valor(0, 2).decimal().textoSql(), QStringLiteral("1.05"));
    EXPECT_EQ(ds.valor(0, 3).texto(), QStringLiteral("curta"));
    EXPECT_EQ(ds.valor(1, 1).texto(), longo);
    // 1.2345 stored in NUMERIC(15,2) becomes 1.23.
    EXPECT_EQ(ds.valor(1, 2).decimal().textoSql(), QStringLiteral("1.23")) << "NUMERIC(15,2) arredonda";
    EXPECT_EQ(ds.valor(1, 3).texto(), obsLonga);
    EXPECT_TRUE(ds.valor(2, 1).nulo());
    EXPECT_TRUE(ds.valor(2, 2).nulo());
    EXPECT_TRUE(ds.valor(2, 3).nulo());
    // The text '4' sent to the integer ID reads back as 4.
    EXPECT_EQ(ds.valor(3, 0).inteiro(), 4);
    EXPECT_EQ(ds.valor(3, 2).decimal().textoSql(), QStringLiteral("7.00"));
    // A text shorter than the previous row's long one is still stored exactly.
    EXPECT_EQ(ds.valor(4, 1).texto(), longo.left(33));
    EXPECT_TRUE(ds.valor(4, 3).nulo());
}

// percorre() entrega cada linha convertida, com as colunas, sem guardá-las; sem linhas, não chama.
TEST_F(ConexaoTest, PercorreEntregaCadaLinhaSemGuardar)
{
    for (int i = 1; i <= 3; ++i)
        c.executa(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (?, ?)"), {i, QStringLiteral("n%1").arg(i)});
    db::Comando sel(c, QStringLiteral("SELECT NOME, ID FROM T WHERE ID >= ? ORDER BY ID"));
    sel.defineTodos({2});
    QStringList vistos;
    sel.percorre([&](const std::vector<Campo>& campos, const std::vector<Valor>& linha) {
        ASSERT_EQ(campos.size(), 2U);
        // exigeCampo finds 'id' regardless of case, at index 1 of the SELECT list.
        EXPECT_EQ(exigeCampo(campos, QStringLiteral("id")), 1);
        vistos << linha[0].texto() + u'=' + linha[1].texto();
    });
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("n2=2"), QStringLiteral("n3=3")}));
    sel.defineTodos({9});
    // With no row at ID 9 or above, the callback must never run.
    sel.percorre([](const std::vector<Campo>&, const std::vector<Valor>&) { FAIL() << "sem linhas"; });
}

TEST_F(ConexaoTest, TransacaoSemCommitDesfazAoSairDoEscopo)
{
    {
        db::Transacao tr(c);
        EXPECT_TRUE(c.emTransacao());
        c.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        EXPECT_EQ(c.consulta(QStringLiteral("SELECT ID FROM T")).quantidade(), 1);
        // A second Transacao on a connection already in one throws ErroBanco.
        EXPECT_THROW(db::Transacao outra(c), db::ErroBanco);
    }
    // Leaving the scope without commit rolls the insert back.
    EXPECT_FALSE(c.emTransacao());
    EXPECT_EQ(c.consulta(QStringLiteral("SELECT ID FROM T")).quantidade(), 0);
    {
        db::Transacao tr(c);
        c.executa(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
        tr.commit();
        EXPECT_FALSE(tr.ativa());
    }
    EXPECT_EQ(c.consulta(QStringLiteral("SELECT ID FROM T")).quantidade(), 1);
}

TEST_F(ConexaoTest, ReadCommittedVeConfirmadosDeOutraConexao)
{
    c.desconecta(); // o motor embutido abre o arquivo para um processo; as duas conexões são deste
    db::Conexao a;
    a.defineBanco(arquivo);
    db::Conexao b;
    b.defineBanco(arquivo);
    // b's transaction starts before a's insert and still sees the row once a commits, showing it
    // reads committed data within one transaction.
    db::Transacao leitura(b);
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT ID FROM T")).quantidade(), 0);
    {
        db::Transacao escrita(a);
        a.executa(QStringLiteral("INSERT INTO T (ID) VALUES (7)"));
        EXPECT_EQ(b.consulta(QStringLiteral("SELECT ID FROM T")).quantidade(), 0) << "não confirmado não aparece";
        escrita.commit();
    }
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT ID FROM T")).quantidade(), 1) << "mesma transação vê o confirmado";
}

TEST_F(ConexaoTest, ComandoRecusadoTrazAMensagemDoFirebird)
{
    c.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    try {
        c.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        FAIL() << "devia recusar a chave repetida";
    } catch (const db::ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("PK_T"))) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("violation of PRIMARY or UNIQUE KEY")));
        // 23000 is the standard SQLSTATE class for an integrity constraint violation.
        EXPECT_EQ(e.sqlstate(), QStringLiteral("23000"));
    }
    try {
        c.consulta(QStringLiteral("SELECT NAOEXISTE FROM T"));
        FAIL();
    } catch (const db::ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("NAOEXISTE"))) << e.mensagem().toStdString();
    }
}

TEST(Conexao, BaseAusenteOuArquivoQueNaoEBase)
{
    QTemporaryDir dir;
    db::Conexao c;
    c.defineBanco(dir.filePath(QStringLiteral("NAOHA.FDB")));
    try {
        // A missing file gives a list of at least two codes, the first equal to codigo(), with
        // ENOENT as the system error, and the connection stays disconnected.
        c.conecta();
        FAIL();
    } catch (const db::ErroBanco& e) {
        // Os códigos do Firebird e o erro do sistema seguem com a mensagem.
        EXPECT_GE(e.codigos().size(), 2u);
        EXPECT_EQ(e.codigos().front(), e.codigo());
        EXPECT_EQ(e.erroSistema(), ENOENT);
    }
    EXPECT_FALSE(c.conectada());
}

TEST(Conexao, RaizDoFirebirdDoProgramaEmModoClassic)
{
    // Os executáveis (programa, testes, ferramentas) usam a raiz ao lado deles, com o modo Classic.
    const QString raiz = db::raizFirebird();
    ASSERT_FALSE(raiz.isEmpty());
    QFile conf(raiz + QStringLiteral("/firebird.conf"));
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    // firebird.conf must set ServerMode = Classic, and the intl library must sit next to it.
    EXPECT_TRUE(conf.readAll().contains("\nServerMode = Classic\n"));
    EXPECT_TRUE(QFile::exists(raiz + QStringLiteral("/intl/libfbintl.so")));
    db::Conexao c;
    c.defineBanco(QStringLiteral("/nao/ha.fdb"));
    // Even a failed connection sets FIREBIRD to the root, so the variable is in place before the
    // client library is first used.
    EXPECT_THROW(c.conecta(), db::ErroBanco);
    EXPECT_EQ(qEnvironmentVariable("FIREBIRD"), raiz) << "passada ao cliente antes do primeiro uso";
}

TEST_F(ConexaoTest, DataEHoraDaMeiaNoiteDoHorarioDeVeraoSobrevive)
{
    // Em 20/10/2013 o relógio de Brasília pulou da meia-noite para a 1h: a hora gravada não existe
    // no fuso local e não pode virar valor inválido nem mudar de hora.
    const QByteArray tzAntes = qgetenv("TZ");
    const bool tinhaTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // tzset makes the C library read TZ again. The values are read into locals before the zone is
    // restored, and only then checked.
    tzset();
    // Row 1 stores the gap midnight bound as a UTC value, and row 2 stores it as a literal.
    c.executa(QStringLiteral("INSERT INTO T (ID, DATA, QUANDO) VALUES (1, ?, ?)"),
              {QDate(2013, 10, 20), QDateTime(QDate(2013, 10, 20), QTime(0, 0), Qt::UTC)});
    c.executa(QStringLiteral("INSERT INTO T (ID, DATA, QUANDO) VALUES (2, '2013-10-19', '2013-10-20 00:30:00')"));
    Dataset ds = c.consulta(QStringLiteral("SELECT ID, DATA, QUANDO FROM T ORDER BY ID"));
    const QString lido = ds.campo(QStringLiteral("QUANDO")).texto();
    const QTime hora = ds.campo(QStringLiteral("QUANDO")).dataHora().time();
    // Descending by DATA puts the later date, row 1, first.
    ds.ordena(QStringLiteral("DATA"), true);
    const qint64 primeiroPorData = ds.campo(QStringLiteral("ID")).inteiro();
    // Binding the value that was read must find exactly one row.
    const Dataset volta = c.consulta(QStringLiteral("SELECT COUNT(*) N FROM T WHERE QUANDO = ?"),
                                     {ds.campo(QStringLiteral("QUANDO"))});
    if (tinhaTz)
        qputenv("TZ", tzAntes);
    else
        qunsetenv("TZ");
    tzset();
    EXPECT_EQ(lido, QStringLiteral("20/10/2013 00:00:00"));
    EXPECT_EQ(hora, QTime(0, 0));
    EXPECT_EQ(primeiroPorData, 1) << "a data 20/10 vem antes de 19/10 na ordem descendente";
    EXPECT_EQ(volta.campo(QStringLiteral("N")).inteiro(), 1) << "o valor lido volta igual ao comando";
}

// Fora de uma transação explícita cada comando tem a sua: confirmada ao fim, desfeita quando ele é
// recusado, e nenhuma fica aberta na conexão.
TEST_F(ConexaoTest, ComandoSemTransacaoConfirmaOuDesfazSozinho)
{
    c.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    EXPECT_FALSE(c.emTransacao());
    // A refused command rolls back its own transaction and leaves none open.
    EXPECT_THROW(c.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)")), db::ErroBanco);
    EXPECT_FALSE(c.emTransacao());
    db::Comando insere(c, QStringLiteral("INSERT INTO T (ID) VALUES (?)"));
    insere.define(1, 2);
    EXPECT_EQ(insere.executa(), 1);
    {
        db::Transacao tr(c);
        c.executa(QStringLiteral("DELETE FROM T"));
        // Rolling back the delete leaves both rows that the commands outside a transaction
        // committed.
        tr.rollback();
    }
    EXPECT_EQ(c.consulta(QStringLiteral("SELECT ID FROM T ORDER BY ID")).quantidade(), 2)
        << "os comandos sem transação foram confirmados";
}
