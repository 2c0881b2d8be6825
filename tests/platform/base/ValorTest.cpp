#include "platform/base/Valor.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

// Um real grande demais para seis casas no Decimal (de uns 9,2 trilhões para cima) não vira zero: fica
// com as casas que ainda cabem; o que nem sem casas cabe, o infinito e o NaN são erro.
TEST(ValorDeReal, GrandeConverteOuFalha)
{
    EXPECT_EQ(Valor(1500.25).decimal(), Decimal(1500250000, 6)) << "seis casas, como sempre";
    EXPECT_EQ(Valor(9.3e12).decimal(), Decimal::deInteiro(9300000000000));
    EXPECT_EQ(Valor(12345678901234.56).decimal().arredondado(2), Decimal(1234567890123456, 2));
    EXPECT_EQ(Valor(-12345678901234.56).decimal().arredondado(2), Decimal(-1234567890123456, 2));
    EXPECT_EQ(Valor(1e18).decimal(), Decimal::deInteiro(1000000000000000000));
    for (const double v :
         {1e19, -1e19, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(Valor(v).decimal(), std::overflow_error);
    }
}
