/*
 * Tests the command registry and db::ClienteCru against a temporary database holding table T with
 * ten rows. db::registro::liga starts recording each execution with its base, SQL and parameters;
 * desliga returns that list and stops. ClienteCru::roda replays such a list and returns Totais
 * with execution and row counts.
 */
#include "platform/db/ClienteCru.h"
#include "platform/db/Comando.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/RegistroComandos.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ClienteCruTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        arquivo = dir.filePath(QStringLiteral("T.FDB"));
        db::Conexao::criaBanco(arquivo, db::Credenciais::doAmbiente());
        c.defineBanco(arquivo);
        c.executa(
            QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(15,2), "
                           "DATA DATE, CONSTRAINT PK_T PRIMARY KEY (ID))"));
        // Row i gets NOME Conceição i, VALOR Decimal(i*1000+5, 2) and DATA 2013-03-i; row 10 has
        // VALOR 100.05.
        for (int i = 1; i <= 10; ++i) {
            c.executa(
                QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?)"),
                {i, QStringLiteral("Conceição %1").arg(i), Decimal(i * 1000 + 5, 2), QDate(2013, 3, i)});
        }
    }
    // Turns recording off even when a test fails midway, so it cannot reach the next test.
    void TearDown() override { db::registro::desliga(); }

    QTemporaryDir dir;
    QString arquivo;
    db::Conexao c;
};

} // namespace

// Ligado, o registro guarda cada execução (consulta ou comando, preparado uma vez ou não) com a base, o
// SQL e os valores, na ordem; desligado, nada.
TEST_F(ClienteCruTest, RegistroGuardaAsExecucoesSoQuandoLigado)
{
    // Runs before liga and so is not recorded; the query after desliga is not either.
    c.consulta(QStringLiteral("SELECT COUNT(*) FROM T"));
    db::registro::liga();
    c.consulta(QStringLiteral("SELECT ID FROM T WHERE DATA BETWEEN ? AND ?"),
               {QDate(2013, 3, 2), QDate(2013, 3, 4)});
    // Prepared once, run twice: two entries share the SQL with parameters 3 and 7. With the query
    // and the update that makes four.
    db::Comando porLinha(c, QStringLiteral("SELECT NOME FROM T WHERE ID = ?"));
    for (int id : {3, 7}) {
        porLinha.defineTodos({id});
        porLinha.abre();
    }
    c.executa(QStringLiteral("UPDATE T SET VALOR = ? WHERE ID = ?"), {Decimal(1, 2), 1});
    const std::vector<db::ExecucaoRegistrada> r = db::registro::desliga();
    c.consulta(QStringLiteral("SELECT COUNT(*) FROM T"));

    ASSERT_EQ(r.size(), 4U);
    EXPECT_EQ(r[0].banco, arquivo);
    EXPECT_EQ(r[0].sql, QStringLiteral("SELECT ID FROM T WHERE DATA BETWEEN ? AND ?"));
    ASSERT_EQ(r[0].parametros.size(), 2U);
    EXPECT_EQ(r[0].parametros[1].data(), QDate(2013, 3, 4));
    EXPECT_EQ(r[1].sql, r[2].sql);
    EXPECT_EQ(r[1].parametros[0].inteiro(), 3);
    EXPECT_EQ(r[2].parametros[0].inteiro(), 7);
    EXPECT_EQ(r[3].sql, QStringLiteral("UPDATE T SET VALOR = ? WHERE ID = ?"));
    // desliga hands the list over, so a second call finds it empty.
    EXPECT_TRUE(db::registro::desliga().empty());
}

// O cliente cru repete as execuções com os valores ligados (datas, decimais, textos, nulos, texto num
// parâmetro inteiro), lê todas as linhas, executa os comandos e confirma ao fim; um erro do banco vira
// ErroBanco e desfaz a rodada.
TEST_F(ClienteCruTest, RepeteAsExecucoesLendoTodasAsLinhas)
{
    const QString base = arquivo;
    const QString porId = QStringLiteral("SELECT * FROM T WHERE ID = ?");
    const std::vector<db::ExecucaoRegistrada> execucoes = {
        {base,
         QStringLiteral("SELECT * FROM T WHERE DATA BETWEEN ? AND ?"),
         {QDate(2013, 3, 2), QDate(2013, 3, 5)}},
        {base, porId, {1}},
        {base, porId, {QStringLiteral("2")}},
        {base, porId, {Valor()}},
        {base,
         QStringLiteral("SELECT ID FROM T WHERE NOME = ? OR VALOR = ?"),
         {QStringLiteral("Conceição 9"), Decimal(10005, 2)}},
        {base, QStringLiteral("UPDATE T SET NOME = ? WHERE ID = ?"), {QStringLiteral("ação"), 4}},
    };
    db::ClienteCru::Totais t;
    {
        // Scoped so cru is destroyed before T is read through c.
        db::ClienteCru cru;
        t = cru.roda(execucoes);
    }
    EXPECT_EQ(t.execucoes, 6);
    // Rows: dates 2 to 5 give 4; ID 1 and text 2 give 1 each; a null ID matches none. Conceição 9
    // or VALOR 100.05 give rows 9 and 10, and the update adds none: 8.
    EXPECT_EQ(t.linhas, 4 + 1 + 1 + 0 + 2);
    EXPECT_EQ(
        c.consulta(QStringLiteral("SELECT NOME FROM T WHERE ID = 4")).campo(QStringLiteral("NOME")).texto(),
        QStringLiteral("ação"))
        << "o cliente confirma a sua transação ao fim";

    // Um erro desfaz a rodada inteira.
    db::ClienteCru cru;
    // The update on ID 5 precedes a select of an unknown column; the error rolls it back, so NOME
    // stays Conceição 5.
    EXPECT_THROW(cru.roda({{base, QStringLiteral("UPDATE T SET NOME = 'x' WHERE ID = 5"), {}},
                           {base, QStringLiteral("SELECT NADA FROM T"), {}}}),
                 db::ErroBanco);
    EXPECT_EQ(
        c.consulta(QStringLiteral("SELECT NOME FROM T WHERE ID = 5")).campo(QStringLiteral("NOME")).texto(),
        QStringLiteral("Conceição 5"));
}
