/*
 * Checks the dataset cursor, field lookup by name without regard to case, and row search over the
 * three rows built by exemplo(). Each test builds a fresh copy, so cursor moves in one test never
 * reach another.
 */
#include "dataset/Dataset.h"

#include <gtest/gtest.h>

namespace {
// The NOME values differ by accents and case, and row 2 leaves VALOR null so that null reads can
// be checked.
Dataset exemplo()
{
    Dataset ds({{QStringLiteral("CODIGO"), TipoCampo::Inteiro},
                {QStringLiteral("NOME"), TipoCampo::Texto, 20},
                {QStringLiteral("VALOR"), TipoCampo::Decimal, 0, 2}});
    ds.adicionaLinha({1, QStringLiteral("Água"), Decimal(1050, 2)});
    ds.adicionaLinha({2, QStringLiteral("Energia"), Valor()});
    ds.adicionaLinha({3, QStringLiteral("Esgoto"), Decimal(-5, 2)});
    return ds;
}
} // namespace

TEST(Dataset, CursorPercorreECampoPorNomeSemCaixa)
{
    Dataset ds = exemplo();
    QStringList nomes;
    // The loop stops when fim() turns true, and the test then expects registro() to still report
    // 3, not a position past the end.
    for (ds.primeiro(); !ds.fim(); ds.proximo())
        nomes << ds.texto(QStringLiteral("nome"));
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Água"), QStringLiteral("Energia"), QStringLiteral("Esgoto")}));
    EXPECT_EQ(ds.registro(), 3);
    // vaiPara counts from 1, so this is the Energia row. A null VALOR reads as Decimal() through
    // decimal() and as an empty QString through texto().
    ds.vaiPara(2);
    EXPECT_TRUE(ds.campo(QStringLiteral("Valor")).nulo());
    EXPECT_EQ(ds.campo(QStringLiteral("VALOR")).decimal(), Decimal());
    EXPECT_EQ(ds.campo(QStringLiteral("VALOR")).texto(), QString());
    EXPECT_THROW(ds.campo(QStringLiteral("NAOHA")), ErroDataset);
}

TEST(Dataset, Localiza)
{
    Dataset ds = exemplo();
    EXPECT_TRUE(ds.localiza({QStringLiteral("CODIGO")}, {3}));
    EXPECT_EQ(ds.registro(), 3);
    // By default the search respects case, so lowercase 'energia' finds nothing.
    EXPECT_FALSE(ds.localiza({QStringLiteral("NOME")}, {QStringLiteral("energia")}));
    EXPECT_EQ(ds.registro(), 3) << "uma busca sem resultado mantém o cursor";
    EXPECT_TRUE(ds.localiza({QStringLiteral("NOME")}, {QStringLiteral("energia")}, {.semCaixa = true}));
    EXPECT_EQ(ds.registro(), 2);
    EXPECT_TRUE(ds.localiza({QStringLiteral("NOME"), QStringLiteral("VALOR")},
                            {QStringLiteral("Es"), Decimal(-5, 2)}, {.parcial = true}));
    EXPECT_EQ(ds.registro(), 3);
}

TEST(Dataset, VazioNaoTemRegistro)
{
    Dataset ds({{QStringLiteral("A"), TipoCampo::Texto}});
    EXPECT_TRUE(ds.fim());
    // With no rows, registro() is 0 and reading a field gives null instead of throwing.
    EXPECT_EQ(ds.registro(), 0);
    EXPECT_TRUE(ds.campo(QStringLiteral("A")).nulo());
}
