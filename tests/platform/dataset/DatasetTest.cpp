/*
 * Checks the Dataset cursor and field names without regard to case, search with the case and
 * partial options, exact matching of time values, sorting with a calculated field, and
 * postaOuDescarta on new rows. Every test starts from its own copy of exemplo() or from a dataset
 * built inside the test.
 */
#include "platform/dataset/Dataset.h"

#include <gtest/gtest.h>

namespace {
// The NOME values differ by accents and case, and row 2 has a null VALOR.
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
    for (ds.primeiro(); !ds.fim(); ds.proximo())
        nomes << ds.texto(QStringLiteral("nome"));
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Água"), QStringLiteral("Energia"), QStringLiteral("Esgoto")}));
    EXPECT_EQ(ds.registro(), 3);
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
    EXPECT_FALSE(ds.localiza({QStringLiteral("NOME")}, {QStringLiteral("energia")}));
    EXPECT_EQ(ds.registro(), 3) << "uma busca sem resultado mantém o cursor";
    EXPECT_TRUE(ds.localiza({QStringLiteral("NOME")}, {QStringLiteral("energia")}, {.semCaixa = true}));
    EXPECT_EQ(ds.registro(), 2);
    // Every listed field must match, and only row 3 has VALOR -0.05, so the partial match on NOME
    // lands on record 3.
    EXPECT_TRUE(ds.localiza({QStringLiteral("NOME"), QStringLiteral("VALOR")},
                            {QStringLiteral("Es"), Decimal(-5, 2)}, {.parcial = true}));
    EXPECT_EQ(ds.registro(), 3);
}

// Hora e data e hora não são números: a procura compara o instante inteiro, com os décimos de milésimo.
TEST(Dataset, LocalizaPorHoraEDataHora)
{
    // Rows 1 and 2 have the same instant down to the millisecond and differ only in the second
    // Valor argument. Finding record 2 shows that the search compares that finer part too.
    const QDateTime momento(QDate(2013, 2, 1), QTime(8, 5, 9, 250), Qt::UTC);
    Dataset ds({{QStringLiteral("QUANDO"), TipoCampo::DataHora}, {QStringLiteral("HORA"), TipoCampo::Hora}});
    ds.adicionaLinha({Valor(momento, 1), QTime(7, 0)});
    ds.adicionaLinha({Valor(momento, 2), QTime(8, 0)});
    ds.adicionaLinha({Valor(momento.addDays(1)), QTime(9, 0)});
    EXPECT_TRUE(ds.localiza({QStringLiteral("QUANDO")}, {Valor(momento, 2)}));
    EXPECT_EQ(ds.registro(), 2);
    EXPECT_TRUE(ds.localiza({QStringLiteral("QUANDO")}, {momento.addDays(1)}));
    EXPECT_EQ(ds.registro(), 3);
    EXPECT_FALSE(ds.localiza({QStringLiteral("QUANDO")}, {momento.addDays(2)}));
    EXPECT_TRUE(ds.localiza({QStringLiteral("HORA")}, {QTime(8, 0)}));
    EXPECT_EQ(ds.registro(), 2);
    EXPECT_FALSE(ds.localiza({QStringLiteral("HORA")}, {QTime(10, 0)}));
}

TEST(Dataset, VazioNaoTemRegistro)
{
    Dataset ds({{QStringLiteral("A"), TipoCampo::Texto}});
    EXPECT_TRUE(ds.fim());
    EXPECT_EQ(ds.registro(), 0);
    EXPECT_TRUE(ds.campo(QStringLiteral("A")).nulo());
}

TEST(Dataset, OrdenaCalculaEdita)
{
    Dataset ds = exemplo();
    // DOBRO is computed per row from VALOR, and a null VALOR yields a null DOBRO. Row 4 is added
    // after the field, and the later checks still read it.
    ds.adicionaCalculado({QStringLiteral("DOBRO"), TipoCampo::Decimal, 0, 2},
                         [](const Dataset& d, int linha) {
                             const Valor& v = d.valor(linha, d.indiceCampo(QStringLiteral("VALOR")));
                             return v.nulo() ? Valor() : Valor(v.decimal() + v.decimal());
                         });
    ds.adicionaLinha({4, QStringLiteral("abacate"), Decimal(1, 0)});
    // The expected order is not by code point, since lowercase 'abacate' comes before 'Água' and
    // both come before 'Energia'.
    ds.ordena(QStringLiteral("NOME"));
    QStringList nomes;
    for (ds.primeiro(); !ds.fim(); ds.proximo())
        nomes << ds.texto(QStringLiteral("NOME"));
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("abacate"), QStringLiteral("Água"), QStringLiteral("Energia"),
                                  QStringLiteral("Esgoto")}));
    // The VALOR values are 10.50, null, -0.05 and 1. In descending order 10.50 (Água) comes first,
    // so DOBRO reads 21.00, and the null comes last.
    ds.ordena(QStringLiteral("VALOR"), true);
    EXPECT_EQ(ds.texto(QStringLiteral("NOME")), QStringLiteral("Água"));
    EXPECT_EQ(ds.campo(QStringLiteral("DOBRO")).decimal(), Decimal(2100, 2));
    EXPECT_EQ(ds.campoOrdem(), QStringLiteral("VALOR"));
    EXPECT_TRUE(ds.ordemDescendente());

    // Changing VALOR to 3 recomputes DOBRO to 6 straight away.
    ds.defineValor(QStringLiteral("VALOR"), Decimal(3, 0));
    EXPECT_EQ(ds.campo(QStringLiteral("DOBRO")).decimal(), Decimal(6, 0));
    ds.ultimo();
    EXPECT_TRUE(ds.campo(QStringLiteral("VALOR")).nulo()) << "nulos por último na ordem descendente";
    // Deleting the last of four rows leaves 3, with the cursor on the new last record.
    ds.exclui();
    EXPECT_EQ(ds.quantidade(), 3);
    EXPECT_EQ(ds.registro(), 3);
}

// A linha nova em que nada foi preenchido é descartada por postaOuDescarta; a que tem algum valor é
// gravada.
TEST(Dataset, PostaOuDescartaALinhaNovaVazia)
{
    Dataset ds = exemplo();
    // acrescenta() opens a row in which nothing is filled, so postaOuDescarta drops it without
    // adding a pending change.
    ds.acrescenta();
    EXPECT_TRUE(ds.insercaoVazia());
    ds.postaOuDescarta();
    EXPECT_EQ(ds.quantidade(), 3);
    EXPECT_EQ(ds.pendentes(), 0);
    EXPECT_FALSE(ds.editando());

    ds.acrescenta();
    ds.defineValor(QStringLiteral("NOME"), QStringLiteral("Gás"));
    EXPECT_FALSE(ds.insercaoVazia());
    ds.postaOuDescarta();
    EXPECT_EQ(ds.quantidade(), 4);
    EXPECT_EQ(ds.pendentes(), 1);

    ds.primeiro();
    // Editing an existing row never counts as an empty insertion.
    ds.edita();
    EXPECT_FALSE(ds.insercaoVazia()) << "só a inserção";
}
