/*
 * Tests ChaveObra against a table of number and year pairs and the eight-character keys expected
 * for each.
 */
#include "sagres_export/Obras.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// Each part is zero-padded to four characters, with dots and hyphens dropped and letters
// uppercased; 12345/2013 overflows and keeps only the first eight characters, 12345201.
TEST(Obras, ChaveDaObra)
{
    const struct
    {
        const char* NUMERO;
        const char* ANO;
        const char* chave;
    } casos[] = {
        {"7", "2013", "00072013"},     {"1", "2013", "00012013"},     {"0003", "2012", "00032012"},
        {"12345", "2013", "12345201"}, {"1.234", "2013", "12342013"}, {"12-3", "2013", "01232013"},
        {"", "2013", "00002013"},      {"7", "", "00070000"},         {"", "", "00000000"},
        {"ab", "13", "00AB0013"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.NUMERO) + "/" + c.ANO);
        EXPECT_EQ(ChaveObra(u8(c.NUMERO), u8(c.ANO)), u8(c.chave));
    }
}
