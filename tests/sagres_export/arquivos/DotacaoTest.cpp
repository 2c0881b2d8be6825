#include "sagres_export/arquivos/Dotacao.h"

#include "sagres_export/arquivos/ElencoContaContabil.h"

#include "TesteArquivosIniciais.h"

namespace {

using DotacaoTest = TesteArquivosIniciais;

} // namespace

// Março antes: a execução de janeiro data todas as fichas em 1º de janeiro.
TEST_F(DotacaoTest, MarcoEJaneiro)
{
    defineMes(3);
    executa<Dotacao>();
    confere(QStringLiteral("Dotacao.txt"), QStringLiteral("_03"));
    EXPECT_EQ(estado(QStringLiteral("Dotacao.txt")), EstadoStatus::Gerado);

    defineMes(1);
    executa<Dotacao>();
    confere(QStringLiteral("Dotacao.txt"), QStringLiteral("_01"));
    EXPECT_EQ(estado(QStringLiteral("Dotacao.txt")), EstadoStatus::Gerado);
}

// A cláusula de data do mês passa ao elenco, que sai por ela mesmo sem chElenco; sem a dotação antes,
// o elenco fica vazio.
TEST_F(DotacaoTest, ClausulaDeDataPassaAoElenco)
{
    defineMes(3);
    ASSERT_FALSE(entrada.chElenco);
    executa<Dotacao, ElencoContaContabil>();
    EXPECT_FALSE(exportacao().contexto().passagem().clausulaDataDotacao.trimmed().isEmpty());
    confere(QStringLiteral("ElencoContaContabil.txt"), QStringLiteral("_03"));

    executa<ElencoContaContabil>();
    EXPECT_TRUE(exportacao().contexto().passagem().clausulaDataDotacao.isEmpty())
        << "a execução esvazia a passagem";
    EXPECT_EQ(conteudo(QStringLiteral("ElencoContaContabil.txt")), QByteArray());
}
