#include "sagres_export/arquivos/DespesaExtra.h"

#include "TesteAbril.h"

#include <algorithm>

namespace {

const QString kArquivo = QStringLiteral("DespesaExtra.txt");

using DespesaExtraTest = TesteAbril;

} // namespace

// A regra da conta do relacionamento: a ficha 3211... de restos processados sai em 532200000.
TEST_F(DespesaExtraTest, AbrilDaDemonstracao)
{
    executa<DespesaExtra>();
    EXPECT_EQ(conteudo(kArquivo), esperado("DespesaExtra_04.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// Por entidade: a entidade 2 não pagou despesa extra em abril.
TEST_F(DespesaExtraTest, EntidadeSemPagamentos)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<DespesaExtra>();
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}

// Maio (sem movimento extraorçamentário na demonstração): as regras da conta por ficha, a primeira que
// vale decidindo (3237; 3211 de restos não processados e processados; 3211 sem RPROC válido e as demais
// pela conta da ficha ou, sem ela, pela da conta extra); a conta cuja soma do mês é zero não sai; a soma
// negativa sai no tipo 2, sem sinal.
TEST_F(DespesaExtraTest, RegrasDaContaSomaZeroENegativa)
{
    sql({"INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9601, 1, 'S', '3237', 'N', '218810555', 1)",
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9602, 1, 'S', '3211', 'N', '218810555', 1)",
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9603, 1, 'S', '3211', 'S', NULL, 1)",
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9604, 1, 'S', '3211', 'X', '218810777', 1)",
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9605, 1, 'S', '2188', NULL, NULL, 1)",
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE, FICHA_EXTRA) "
         "VALUES (9606, 1, 'S', '2188', NULL, '218810888', 1)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9601, 1, 'N', '02.05.2013', "
         "9601, 10.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9602, 1, 'N', '03.05.2013', "
         "9602, 20.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9603, 1, 'N', '04.05.2013', "
         "9603, 30.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9604, 1, 'N', '05.05.2013', "
         "9604, 40.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9605, 1, 'N', '06.05.2013', "
         "9605, -55.50)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9606, 1, 'N', '07.05.2013', "
         "9606, 60.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9607, 1, 'N', '31.05.2013', "
         "9606, -60.00)",
         "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (9608, 1, 'N', '01.06.2013', "
         "9601, 99.00)"});
    entrada.mes = 5;
    executa<DespesaExtra>();
    QList<QByteArray> l = linhas(kArquivo);
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (QList<QByteArray>{
                     "000000218810101000000000000000020000000000055,50052013000000",
                     "000000218810777000000000000000010000000000040,00052013000000",
                     "000000351120100000000000000000010000000000010,00052013000000",
                     "000000531200000000000000000000010000000000020,00052013000000",
                     "000000532200000000000000000000010000000000030,00052013000000",
                 }));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}
