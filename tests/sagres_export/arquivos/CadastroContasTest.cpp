/*
 * Tests the bank account file. AchadosDasContas empties DESCON, inserts each case's own rows and
 * runs a single generator position, then counts the CRLF-ended records, the state and the logged
 * findings. SituacaoDaContaBancaria checks the situation code of an account against a reference
 * date for each closing date.
 */
#include "sagres_export/arquivos/CadastroContas.h"

#include "TesteArquivosIniciais.h"

namespace {

using CadastroContasTest = TesteArquivosIniciais;
using E = EstadoStatus;

} // namespace

// Os achados das unidades e das contas bancárias, um caso por verificação: só o primeiro achado de cada
// chave entra no log, e o registro sai mesmo assim.
TEST_F(CadastroContasTest, AchadosDasContas)
{
    // Each case gives the rows to insert, the generator position to run, the number of records
    // expected in the file and the exact findings log.
    const struct
    {
        const char* nome;
        std::vector<const char*> sql; // depois de esvaziar TABUNIDADE (com DESORC) ou DESCON
        int gerador;
        // Equals the number of inserted rows in every case, since a record with a finding is still
        // written.
        int linhas;
        std::vector<Achado> achados;
    } casos[] = {
        {"conta sem agência",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80001-1', 1, '001', '', 'Titulo curto', '311201', '111111901')"},
         6,
         1,
         {{7, kTipoConta, QStringLiteral("80001-1"), QStringLiteral("NUMERO DA AGENCIA INVALIDO"),
           kSolucaoConta}}},
        {"conta sem título",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80002-2', 1, '001', '1234', NULL, '311201', '111111902')"},
         6,
         1,
         {{7, kTipoConta, QStringLiteral("80002-2"), QStringLiteral("TITULO DA CONTA INVALIDO"),
           kSolucaoConta}}},
        {"conta de título com 4 caracteres; a de 5 passa",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80003-3', 1, '001', '1234', 'Obra', '311201', '111111903')",
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80004-4', 1, '001', '1234', 'Obras', '311201', '111111904')"},
         6,
         2,
         {{7, kTipoConta, QStringLiteral("80003-3"), QStringLiteral("TITULO DA CONTA INVALIDO"),
           kSolucaoConta}}},
        {"banco zero antes do código curto; banco sem algarismos passa",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('8005', 1, '00', '', 'BB', '311201', '111111905')",
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80006-6', 1, 'BB', '1234', 'Banco sem número', '311201', '111111906')"},
         6,
         2,
         {{7, kTipoConta, QStringLiteral("8005"), QStringLiteral("NUMERO DO BANCO INVALIDO"),
           kSolucaoConta}}},
    };
    // The fixture and database carry over between cases, so each pass clears the tables before
    // inserting its rows.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.gerador == 1) {
            dm->Conexao.executa(QStringLiteral("DELETE FROM DESORC"));
            dm->Conexao.executa(QStringLiteral("DELETE FROM TABUNIDADE"));
        } else {
            // With DESCON empty, only the case's own accounts reach the file, so the line count
            // and the findings come from them alone.
            dm->Conexao.executa(QStringLiteral("DELETE FROM DESCON"));
        }
        for (const char* sql : c.sql)
            dm->Conexao.executa(QString::fromUtf8(sql));
        executaLugares({c.gerador});
        // Each record ends with one CRLF, so counting them gives the number of records. For
        // example, the two inserts of the last case give 2, though the first of them has a
        // finding.
        EXPECT_EQ(conteudo(QStringLiteral("CadastroContas.txt")).count("\r\n"), c.linhas);
        // One finding in any case is enough to make the state DadosIncorretos, even when other
        // rows pass.
        EXPECT_EQ(estados(), std::vector<E>{E::DadosIncorretos});
        EXPECT_EQ(achados(), c.achados);
    }
}

// With the reference date 1 March 2013, a null closing date or one on or before that day gives
// "1"; any later date, even 2 March, gives "0".
TEST(CadastroContasCampos, SituacaoDaContaBancaria)
{
    const QDate marco(2013, 3, 1);
    const struct
    {
        QDate encerramento;
        const char* situacao;
    } casos[] = {
        {QDate(), "1"},
        {QDate(2013, 3, 1), "1"},
        {QDate(2013, 2, 28), "1"},
        {QDate(2012, 12, 31), "1"},
        {QDate(2013, 3, 2), "0"},
        {QDate(2013, 12, 31), "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.encerramento.toString(Qt::ISODate).toStdString());
        // situacao is called on the class alone, with the reference date first and the closing
        // date second.
        EXPECT_EQ(CadastroContas::situacao(marco, c.encerramento), QString::fromLatin1(c.situacao));
    }
}
