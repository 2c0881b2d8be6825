#include "medicao/ClienteCru.h"
#include "medicao/RegistroComandos.h"
#include "platform/db/Comando.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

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
        for (int i = 1; i <= 10; ++i) {
            c.executa(
                QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?)"),
                {i, QStringLiteral("Conceição %1").arg(i), Decimal(i * 1000 + 5, 2), QDate(2013, 3, i)});
        }
    }
    void TearDown() override
    {
        medicao::registro::desliga();
        medicao::medeTempoNoBanco(false);
    }

    QTemporaryDir dir;
    QString arquivo;
    db::Conexao c;
};

} // namespace

// Ligado, o registro guarda cada execução (consulta ou comando, preparado uma vez ou não) com a base, o
// SQL, os valores e a transação explícita em que rodou (0 fora de uma), na ordem; desligado, nada.
TEST_F(ClienteCruTest, RegistroGuardaAsExecucoesSoQuandoLigado)
{
    c.consulta(QStringLiteral("SELECT COUNT(*) FROM T"));
    medicao::registro::liga();
    c.consulta(QStringLiteral("SELECT ID FROM T WHERE DATA BETWEEN ? AND ?"),
               {QDate(2013, 3, 2), QDate(2013, 3, 4)});
    db::Comando porLinha(c, QStringLiteral("SELECT NOME FROM T WHERE ID = ?"));
    for (int id : {3, 7}) {
        porLinha.defineTodos({id});
        porLinha.abre();
    }
    c.executa(QStringLiteral("UPDATE T SET VALOR = ? WHERE ID = ?"), {Decimal(1, 2), 1});
    for (int vez = 0; vez < 2; ++vez) {
        db::Transacao tr(c);
        c.executa(QStringLiteral("UPDATE T SET VALOR = 2 WHERE ID = 2"));
        c.consulta(QStringLiteral("SELECT VALOR FROM T WHERE ID = 2"));
        tr.commit();
    }
    const std::vector<medicao::ExecucaoRegistrada> r = medicao::registro::desliga();
    c.consulta(QStringLiteral("SELECT COUNT(*) FROM T"));

    ASSERT_EQ(r.size(), 8U);
    EXPECT_EQ(r[0].banco, arquivo);
    EXPECT_EQ(r[0].sql, QStringLiteral("SELECT ID FROM T WHERE DATA BETWEEN ? AND ?"));
    ASSERT_EQ(r[0].parametros.size(), 2U);
    EXPECT_EQ(r[0].parametros[1].data(), QDate(2013, 3, 4));
    EXPECT_EQ(r[1].sql, r[2].sql);
    EXPECT_EQ(r[1].parametros[0].inteiro(), 3);
    EXPECT_EQ(r[2].parametros[0].inteiro(), 7);
    EXPECT_EQ(r[3].sql, QStringLiteral("UPDATE T SET VALOR = ? WHERE ID = ?"));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(r[i].transacao, 0U) << i;
    EXPECT_NE(r[4].transacao, 0U);
    EXPECT_EQ(r[5].transacao, r[4].transacao);
    EXPECT_NE(r[6].transacao, r[4].transacao);
    EXPECT_EQ(r[7].transacao, r[6].transacao);
    EXPECT_TRUE(medicao::registro::desliga().empty());
}

// O tempo nos comandos só corre com a medição ligada, e segue com o registro desligado no meio dela.
TEST_F(ClienteCruTest, TempoNosComandosSoComAMedicaoLigada)
{
    auto consulta = [&] { c.consulta(QStringLiteral("SELECT * FROM T A CROSS JOIN T B")); };
    consulta();
    EXPECT_EQ(medicao::nanossegundosNoBanco(), 0);
    medicao::medeTempoNoBanco(true);
    medicao::registro::liga();
    consulta();
    EXPECT_EQ(medicao::registro::desliga().size(), 1U);
    const qint64 umaConsulta = medicao::nanossegundosNoBanco();
    EXPECT_GT(umaConsulta, 0);
    consulta();
    EXPECT_GT(medicao::nanossegundosNoBanco(), umaConsulta) << "o registro desligado não para o relógio";
    medicao::medeTempoNoBanco(false);
    consulta();
    EXPECT_EQ(medicao::nanossegundosNoBanco(), 0);
    EXPECT_EQ(db::observaComandos(nullptr), nullptr) << "com os dois desligados, o gancho fica vazio";
}

// O cliente cru repete as execuções com os valores ligados (datas, decimais, textos, nulos, texto num
// parâmetro inteiro), lê todas as linhas e executa os comandos nas transações registradas: fora de uma
// transação explícita, cada execução confirma a sua; um erro do banco vira ErroBanco e desfaz a
// transação aberta.
TEST_F(ClienteCruTest, RepeteAsExecucoesLendoTodasAsLinhas)
{
    const QString base = arquivo;
    const QString porId = QStringLiteral("SELECT * FROM T WHERE ID = ?");
    const std::vector<medicao::ExecucaoRegistrada> execucoes = {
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
    medicao::ClienteCru::Totais t;
    {
        medicao::ClienteCru cru;
        t = cru.roda(execucoes);
    }
    EXPECT_EQ(t.execucoes, 6);
    EXPECT_EQ(t.linhas, 4 + 1 + 1 + 0 + 2);
    EXPECT_EQ(
        c.consulta(QStringLiteral("SELECT NOME FROM T WHERE ID = 4")).campo(QStringLiteral("NOME")).texto(),
        QStringLiteral("ação"))
        << "o cliente confirma a sua transação ao fim";

    // Um erro desfaz a transação explícita aberta; o que já foi confirmado fica.
    medicao::ClienteCru cru;
    EXPECT_THROW(cru.roda({{base, QStringLiteral("UPDATE T SET NOME = 'x' WHERE ID = 5"), {}, 0},
                           {base, QStringLiteral("UPDATE T SET NOME = 'y' WHERE ID = 6"), {}, 7},
                           {base, QStringLiteral("UPDATE T SET NOME = 'y' WHERE ID = 7"), {}, 7},
                           {base, QStringLiteral("SELECT NADA FROM T"), {}, 7}}),
                 db::ErroBanco);
    const Dataset nomes = c.consulta(QStringLiteral("SELECT NOME FROM T WHERE ID IN (5, 6, 7) ORDER BY ID"));
    EXPECT_EQ(nomes.valor(0, 0).texto(), QStringLiteral("x"));
    EXPECT_EQ(nomes.valor(1, 0).texto(), QStringLiteral("Conceição 6"));
    EXPECT_EQ(nomes.valor(2, 0).texto(), QStringLiteral("Conceição 7"));
}

// Cada conexão registrada tem a sua: o que uma transação ainda aberta numa conexão mudou não aparece na
// outra; na mesma conexão, a execução fora da transação confirma antes a que estava aberta.
TEST_F(ClienteCruTest, RepeteAsConexoesRegistradas)
{
    const QString muda = QStringLiteral("UPDATE T SET NOME = 'x' WHERE ID = ?");
    const QString procura = QStringLiteral("SELECT ID FROM T WHERE NOME = 'x'");
    medicao::ClienteCru cru;
    EXPECT_EQ(cru.roda({{arquivo, muda, {5}, 7, 1}, {arquivo, procura, {}, 0, 2}}, false).linhas, 0)
        << "a transação aberta na conexão 1 não aparece na 2";
    EXPECT_EQ(cru.roda({{arquivo, procura, {}, 0, 1}}).linhas, 1)
        << "na conexão 1, a execução fora da transação confirma a aberta";
}
