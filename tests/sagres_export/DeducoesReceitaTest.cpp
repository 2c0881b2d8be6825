/*
 * Checks that CodigoDeducao is true for a code starting with 9, and false for one starting with 1
 * or for a null string.
 */
#include "sagres_export/DeducoesReceita.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(DeducoesReceita, CodigoDeDeducaoComecaPorNove)
{
    EXPECT_TRUE(CodigoDeducao(u8("9721.01.02")));
    EXPECT_FALSE(CodigoDeducao(u8("1721.01.02")));
    EXPECT_FALSE(CodigoDeducao(QString()));
}
