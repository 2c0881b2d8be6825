/*
 * Checks that IndiceTexto, built from a dataset and a list of field names, answers contem() the
 * same way Dataset::localiza answers for the same values. It does not check against fixed answers.
 * The rows include nulls, an empty string and a decimal, and some key pairs join into the same
 * text, such as '3'+':0' and '3:'+'0'.
 */
#include "platform/dataset/IndiceTexto.h"

#include "platform/dataset/Dataset.h"

#include <gtest/gtest.h>

// O índice responde o mesmo que a busca linha a linha do dataset, também com nulos, números e textos
// que só diferem na caixa ou nos brancos.
TEST(IndiceTexto, RespondeComoOLocaliza)
{
    Dataset t({{.nome = QStringLiteral("ELEMENTO")},
               {.nome = QStringLiteral("SUB")},
               {.nome = QStringLiteral("NUM"), .tipo = TipoCampo::Decimal}});
    t.adicionaLinha({QStringLiteral("30"), QStringLiteral("01"), Decimal(15, 1)});
    t.adicionaLinha({QStringLiteral("30"), QStringLiteral("99"), Valor()});
    t.adicionaLinha({QStringLiteral("3:"), QStringLiteral("0"), Decimal(2, 0)});
    t.adicionaLinha({Valor(), QStringLiteral("02"), Decimal(3, 0)});
    t.adicionaLinha({QStringLiteral(""), QStringLiteral("ab"), Decimal(4, 0)});
    t.adicionaLinha({QStringLiteral("0123456789AB"), QStringLiteral("1"), Decimal(5, 0)});

    const QStringList duas{QStringLiteral("ELEMENTO"), QStringLiteral("SUB")};
    // IndiceTexto is built over ELEMENTO and SUB, and separately over NUM.
    const IndiceTexto porDuas(t, duas);
    const IndiceTexto porNumero(t, {QStringLiteral("NUM")});
    const QStringList casos[] = {
        {QStringLiteral("30"), QStringLiteral("01")},
        {QStringLiteral("30"), QStringLiteral("99")},
        {QStringLiteral("30"), QStringLiteral("1")},
        {QStringLiteral("3"), QStringLiteral(":0")},
        {QStringLiteral("3:"), QStringLiteral("0")},
        {QString(), QStringLiteral("02")},
        {QString(), QStringLiteral("ab")},
        {QStringLiteral("30"), QStringLiteral("AB")},
        {QStringLiteral("30 "), QStringLiteral("01")},
        {QStringLiteral("0123456789AB"), QStringLiteral("1")},
        {QStringLiteral("0123456789A"), QStringLiteral("B1")},
    };
    for (const QStringList& c : casos) {
        SCOPED_TRACE(c.join(u'|').toStdString());
        // Each pair is checked against localiza itself. This includes pairs that differ only by
        // case or trailing blanks, and pairs whose joined text coincides with another row's.
        EXPECT_EQ(porDuas.contem({c[0], c[1]}), t.localiza(duas, {c[0], c[1]}));
    }
    // Both '1.5' and '1,5' are tried against the stored 1.5, and a null QString against the null
    // NUM.
    for (const QString& n : {QStringLiteral("1.5"), QStringLiteral("1,5"), QStringLiteral("2"), QString()}) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_EQ(porNumero.contem({n}), t.localiza({QStringLiteral("NUM")}, {n}));
    }
    // A value count that differs from the field count gives false. A default-built index contains
    // nothing, and an unknown field name throws.
    EXPECT_FALSE(porDuas.contem({QStringLiteral("30")}));
    EXPECT_FALSE(IndiceTexto().contem({QStringLiteral("30")}));
    EXPECT_THROW(IndiceTexto(t, {QStringLiteral("FALTA")}), ErroDataset);
}
