#include "sagres_export/arquivos/ReceitaExtra.h"

#include "TesteAbril.h"

#include <algorithm>

namespace {

const QString kArquivo = QStringLiteral("ReceitaExtra.txt");

using ReceitaExtraTest = TesteAbril;

} // namespace

// A conta do tribunal da conta extra quando a ficha não tem a sua.
TEST_F(ReceitaExtraTest, AbrilDaDemonstracao)
{
    executa<ReceitaExtra>();
    EXPECT_EQ(conteudo(kArquivo), esperado("ReceitaExtra_04.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// Maio (sem movimento extraorçamentário na demonstração): a ficha 3237 sai em 451120100 mesmo com conta
// própria; sem conta própria vale a da conta extra; a conta cuja soma do mês é zero não sai; a soma
// negativa sai no tipo 2, sem sinal.
TEST_F(ReceitaExtraTest, RegrasDaContaSomaZeroENegativa)
{
    sql({"INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9501, 1, '3237.01.00.00', 'S', '3237', '218810555', 1)",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9502, 1, '2188.01.01.00', 'S', '2188', NULL, 1)",
         "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9503, 1, '2188.01.01.00', 'S', '2188', '218810999', 1)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (9501, '02.05.2013', 100.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (9502, '03.05.2013', -40.25)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (9503, '04.05.2013', 70.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (9503, '31.05.2013', -70.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (9501, '30.04.2013', 5.00)"});
    entrada.mes = 5;
    executa<ReceitaExtra>();
    QList<QByteArray> l = linhas(kArquivo);
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (QList<QByteArray>{
                     "000000218810101000000000000000020000000000040,25052013000000",
                     "000000451120100000000000000000010000000000100,00052013000000",
                 }));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}
