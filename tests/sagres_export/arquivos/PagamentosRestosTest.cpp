#include "sagres_export/arquivos/PagamentosRestos.h"

#include "TesteArquivos26a32.h"

namespace {

const QString kArquivo = QStringLiteral("PagamentosRestos.txt");

using PagamentosRestosDemonstracao = TesteDemonstracao26a32;
using PagamentosRestosCasos = TesteCasos26a32;

} // namespace

// Janeiro a março: pagamento por banco, retenção ("DESCON" no cheque), pagamento pelo caixa (conta e
// cheque zerados), estorno sem sinal e pagamento sem cheque.
TEST_F(PagamentosRestosDemonstracao, ParcelasDeCadaMes)
{
    for (int mes : {1, 2, 3}) {
        SCOPED_TRACE(mes);
        defineMes(mes);
        executa<PagamentosRestos>();
        confere(kArquivo, QStringLiteral("0%1").arg(mes));
        EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    }
}

// Cheque longo cortado, parcela de valor nulo, ficha que não é extraorçamentária de fora; na exportação
// do Fundo só as suas parcelas.
TEST_F(PagamentosRestosCasos, ParcelasConsolidadoEDoFundo)
{
    executa<PagamentosRestos>();
    confere(kArquivo, QStringLiteral("casos_06"));

    defineEntidade(2);
    executa<PagamentosRestos>();
    confere(kArquivo, QStringLiteral("casos_06_entidade2"));
}
