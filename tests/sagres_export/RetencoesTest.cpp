/*
 * Checks TipoRetencao from Retencoes.h with the revenue-code table also used by the 26a38 test.
 * 1113.05, 1112.04 and 1210.29 give 1, 2 and 4, and any other code, malformed or empty, gives 5.
 */
#include "sagres_export/Retencoes.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(Retencoes, TipoDaRetencaoPeloCodigoDaReceita)
{
    const struct
    {
        const char* CODRE;
        const char* tipo;
    } casos[] = {
        {"1113.05.00.00", "1"}, {"1113.05.01", "1"},    {"1113.05", "1"},       {"1112.04.31.00", "2"},
        {"1112.04.10", "2"},    {"1210.29.00.00", "4"}, {"1112.02.00.00", "5"}, {"2188.01.01.00", "5"},
        {"1113.0", "5"},        {"111305", "5"},        {" 1113.05", "5"},      {"", "5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CODRE);
        EXPECT_EQ(TipoRetencao(u8(c.CODRE)), u8(c.tipo));
    }
}
