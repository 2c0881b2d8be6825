/*
 * Checks that CodigoUnidadeTransferencia accepts only a plain digit string that fits an int:
 * leading zeros drop ("020101" gives 20101), while blanks, a letter O, a sign, overflow or
 * appended SQL give no value.
 */
#include "sagres_export/Transferencias.h"

#include <gtest/gtest.h>

TEST(Transferencias, CodigoDaUnidadeDasTransferencias)
{
    EXPECT_EQ(CodigoUnidadeTransferencia(QStringLiteral("20101")), 20101);
    EXPECT_EQ(CodigoUnidadeTransferencia(QStringLiteral("020101")), 20101);
    EXPECT_EQ(CodigoUnidadeTransferencia(QStringLiteral("2147483647")), 2147483647);
    for (const char* invalido :
         {"", " 20101", "20101 ", "2O101", "-20101", "+20101", "2147483648", "99999999999", "20101 OR 1=1"}) {
        SCOPED_TRACE(invalido);
        EXPECT_FALSE(CodigoUnidadeTransferencia(QString::fromUtf8(invalido)).has_value());
    }
}
