#include "sagres_export/arquivos/LancamentoContabil.h"

#include <gtest/gtest.h>

// O arquivo inteiro, com o diário do mês, é conferido em DiarioFinanceiroTest.cpp.

namespace {

Decimal d(const char* texto)
{
    return *Decimal::deTexto(QString::fromUtf8(texto));
}

} // namespace

TEST(LancamentoContabil, NaturezaDoLancamentoContabil)
{
    EXPECT_EQ(NaturezaLancamento(d("3500")), "2");
    EXPECT_EQ(NaturezaLancamento(d("-250.00")), "1");
    EXPECT_EQ(NaturezaLancamento(d("0.00")), "");
}
