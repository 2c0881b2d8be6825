#include "sagres_export/arquivos/PagamentosRestos.h"

#include "TesteRestosEContas.h"

namespace {

const QString kArquivo = QStringLiteral("PagamentosRestos.txt");

using PagamentosRestosDemonstracao = TesteDemonstracaoRestos;
using PagamentosRestosCasos = TesteCasosRestos;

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

// O arquivo 28 pede as mesmas restrições de restos a pagar e o mesmo número de documento.
static_assert(sql::kPagamentosRestosAntes.contem(sql::kNumeroNota));
