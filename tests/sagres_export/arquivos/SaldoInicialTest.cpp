#include "sagres_export/arquivos/SaldoInicial.h"

#include "TesteRestosEContas.h"

namespace {

const QString kArquivo = QStringLiteral("SaldoInicial.txt");

using SaldoInicialDemonstracao = TesteDemonstracaoRestos;
using SaldoInicialCasos = TesteCasosRestos;

} // namespace

// Janeiro (chINICIAL desmarcada): as contas bancárias abertas até o fim do mês e o total do caixa; o
// Fundo não tem caixa e fica sem total. Em fevereiro a janela marca chINICIAL: arquivo vazio.
TEST_F(SaldoInicialDemonstracao, JaneiroEFevereiroComArquivosIniciaisMarcados)
{
    defineMes(1);
    executa<SaldoInicial>();
    confere(kArquivo, QStringLiteral("01"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineEntidade(2);
    executa<SaldoInicial>();
    confere(kArquivo, QStringLiteral("01_entidade2"));

    defineEntidade(0);
    defineMes(2);
    ASSERT_TRUE(entrada.chINICIAL);
    executa<SaldoInicial>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}

// Em junho com chINICIAL desmarcada: a conta aberta em julho fica de fora, os três caixas somados; o
// Instituto só tem caixa; uma entidade sem conta alguma tem o arquivo vazio.
TEST_F(SaldoInicialCasos, ContasCaixasEEntidades)
{
    entrada.chINICIAL = false;
    executa<SaldoInicial>();
    confere(kArquivo, QStringLiteral("casos_06"));

    defineEntidade(3);
    executa<SaldoInicial>();
    confere(kArquivo, QStringLiteral("casos_06_entidade3"));

    sql({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (4, 'CAMARA MUNICIPAL', 20401)"});
    defineEntidade(4);
    executa<SaldoInicial>();
    // A linha do caixa volta sempre (soma nula): o estado é "1" e a lista mostra o arquivo sem linhas
    // como sem informação.
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}
