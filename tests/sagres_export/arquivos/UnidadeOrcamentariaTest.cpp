/*
 * Checks the budget-unit export against rows seeded straight into the database, one table-driven
 * case per check. Each case clears the tables its generator reads, inserts its own rows, and runs
 * that one generator through the fixture's executaLugares. It then checks three things: how many
 * CRLF-terminated records UnidadeOrcamentaria.txt got, that the only recorded status is
 * DadosIncorretos, and the exact findings logged.
 */
#include "sagres_export/arquivos/UnidadeOrcamentaria.h"

#include "TesteArquivosIniciais.h"

namespace {

using UnidadeOrcamentariaTest = TesteArquivosIniciais;
using E = EstadoStatus;

} // namespace

// Os achados das unidades e das contas bancárias, um caso por verificação: só o primeiro achado de cada
// chave entra no log, e o registro sai mesmo assim.
TEST_F(UnidadeOrcamentariaTest, AchadosDasUnidades)
{
    // One case: the SQL that seeds it, the generator number handed to executaLugares, the expected
    // record count and the exact list of findings expected in the log.
    const struct
    {
        const char* nome;
        std::vector<const char*> sql; // depois de esvaziar TABUNIDADE (com DESORC) ou DESCON
        int gerador;
        int linhas;
        std::vector<Achado> achados;
    } casos[] = {
        {"duas unidades sem natureza jurídica: um achado só",
         {"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
          "VALUES ('02', '810', '01', '02810', 'Unidade A', 80101, NULL)",
          "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
          "VALUES ('02', '820', '01', '02820', 'Unidade B', 80201, '')",
          "INSERT INTO DESORC (CODLO, PROJATIV) VALUES ('02810', '7101')",
          "INSERT INTO DESORC (CODLO, PROJATIV) VALUES ('02820', '7101')"},
         1,
         2,
         {kUnidadeSemTipo}},
        {"unidade sem nome: a chave vem da primeira unidade com o código",
         {"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
          "VALUES ('03', '910', '05', '03915', NULL, 90101, '2 Camara')",
          "INSERT INTO DESORC (CODLO, PROJATIV) VALUES ('03915', '7101')"},
         1,
         1,
         {{2, kTipoUnidade, QStringLiteral("(03) (39) (15)"),
           QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"),
           QStringLiteral(
               "INFORME OU CADASTRE-A NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA")}}},
    };
    // Each case starts from emptied tables, so rows from an earlier case never leak into the next
    // one's count or findings.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Generator 1 reads TABUNIDADE and DESORC, and both are emptied; any other generator
        // number only empties DESCON.
        if (c.gerador == 1) {
            dm->Conexao.executa(QStringLiteral("DELETE FROM DESORC"));
            dm->Conexao.executa(QStringLiteral("DELETE FROM TABUNIDADE"));
        } else {
            dm->Conexao.executa(QStringLiteral("DELETE FROM DESCON"));
        }
        for (const char* sql : c.sql)
            dm->Conexao.executa(QString::fromUtf8(sql));
        executaLugares({c.gerador});
        // Counting "\r\n" counts written records: in the first case both units are written (2)
        // even though each lacks its type, and only one finding is logged.
        EXPECT_EQ(conteudo(QStringLiteral("UnidadeOrcamentaria.txt")).count("\r\n"), c.linhas);
        // A run that logged any finding still produces its file, but its status is DadosIncorretos
        // rather than Gerado.
        EXPECT_EQ(estados(), std::vector<E>{E::DadosIncorretos});
        EXPECT_EQ(achados(), c.achados);
    }
}
