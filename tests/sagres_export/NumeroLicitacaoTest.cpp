#include "sagres_export/NumeroLicitacao.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

// Uma sequência de processos lida por um mesmo objeto: o número de cada um e o ano guardado depois dele.
TEST(NumeroLicitacao, NumeroEAnoGuardadoNaOrdemDasLinhas)
{
    const struct
    {
        const char* processo;
        const char* numero;
        const char* ano;
    } casos[] = {
        {"7", "00007", ""},
        {"00012/98", "000121998", "1998"},
        {"7", "000071998", "1998"},
        {"00012/2013", "000122013", "2013"},
        {"8", "000082013", "2013"},
        {"", "000000000", "2013"},
        {"1234567/ 14 ", "345672014", "2014"},
        {"5/", "5", "9999"},
        {"6", "000069999", "9999"},
        {"12/ab", "12", "9999"},
    };
    NumeroLicitacao regra;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        EXPECT_EQ(regra.numero(QString::fromUtf8(c.processo)), QString::fromUtf8(c.numero));
        EXPECT_EQ(regra.anoGuardado(), QString::fromUtf8(c.ano));
    }
}
