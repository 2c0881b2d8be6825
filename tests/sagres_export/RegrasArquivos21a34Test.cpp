/*
 * Tests the regras21a34 helpers that choose movement type, transfer unit code and entry nature
 * from revenue codes and Decimal amounts.
 */
#include "sagres_export/RegrasArquivos21a34.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace regras21a34;

namespace {

// Dereferences the result of deTexto unchecked, so only parseable literals may be passed.
Decimal d(const char* texto)
{
    return *Decimal::deTexto(QString::fromUtf8(texto));
}

} // namespace

TEST(RegrasArquivos21a34, TipoMovimentoDaReceitaOrcamentaria)
{
    struct Caso
    {
        const char* codre;
        const char* valor;
        const char* tipo;
    };
    // A code whose first digit is 9, even after a leading dot, gives 3 whatever the amount;
    // otherwise a positive amount gives 1 and zero or negative gives 2.
    const Caso casos[] = {
        {"1112.02.00.00", "12500.00", "1"},
        {"1112.02.00.00", "0", "2"},
        {"1112.02.00.00", "-0.01", "2"},
        {"9721.01.02.00", "-180000", "3"},
        {"9721.01.02.00", "5", "3"},
        {"9.1", "0", "3"},
        {".9721", "1", "3"},
        {"", "1", "1"},
        {"1999", "0.01", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codre) + " " + c.valor);
        EXPECT_EQ(tipoMovimentoReceitaOrcamentaria(QString::fromUtf8(c.codre), d(c.valor)),
                  QString::fromUtf8(c.tipo));
    }
}

TEST(RegrasArquivos21a34, TipoMovimentoDaReceitaEDaDespesaExtra)
{
    EXPECT_EQ(tipoMovimento(d("0.01")), "1");
    EXPECT_EQ(tipoMovimento(d("0")), "2");
    EXPECT_EQ(tipoMovimento(Decimal()), "2");
    EXPECT_EQ(tipoMovimento(d("-350")), "2");
}

TEST(RegrasArquivos21a34, CodigoDaUnidadeDasTransferencias)
{
    EXPECT_EQ(codigoUnidadeTransferencia(QStringLiteral("20101")), 20101);
    EXPECT_EQ(codigoUnidadeTransferencia(QStringLiteral("020101")), 20101);
    EXPECT_EQ(codigoUnidadeTransferencia(QStringLiteral("2147483647")), 2147483647);
    // Only unsigned decimal digits that fit in an int pass; leading zeros are allowed, while
    // spaces, signs, letters and values above 2147483647 give no value.
    for (const char* invalido :
         {"", " 20101", "20101 ", "2O101", "-20101", "+20101", "2147483648", "99999999999", "20101 OR 1=1"}) {
        SCOPED_TRACE(invalido);
        EXPECT_FALSE(codigoUnidadeTransferencia(QString::fromUtf8(invalido)).has_value());
    }
}

// Positive gives 2, negative gives 1, and zero gives an empty nature.
TEST(RegrasArquivos21a34, NaturezaDoLancamentoContabil)
{
    EXPECT_EQ(naturezaLancamento(d("3500")), "2");
    EXPECT_EQ(naturezaLancamento(d("-250.00")), "1");
    EXPECT_EQ(naturezaLancamento(d("0.00")), "");
}
