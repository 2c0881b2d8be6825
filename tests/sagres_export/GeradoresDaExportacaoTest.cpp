/*
 * Pins the run order of GeradoresDaExportacao. The list must hold exactly kLugaresDaExportacao
 * generators, and the i-th generator's arquivo() must equal the i-th name in the table.
 */
#include "sagres_export/GeradoresDaExportacao.h"

#include <gtest/gtest.h>

#include <iterator>

// Os 44 lugares da execução, na ordem, pelo primeiro arquivo de cada um.
TEST(GeradoresDaExportacao, QuarentaEQuatroLugaresNaOrdem)
{
    const char* arquivos[] = {
        "Orcamento.txt",
        "UnidadeOrcamentaria.txt",
        "Programas.txt",
        "Acao.txt",
        "Dotacao.txt",
        "ElencoContaContabil.txt",
        "CadastroContas.txt",
        "RelacionamentoCCorrenteFontePagadora.txt",
        "RelacionamentoReceitaOrcamentaria.txt",
        "RelacionamentoReceitaExtra.txt",
        "RelacionamentoDespesaExtra.txt",
        "ReceitaPrevista.txt",
        "AtualizacaoOrcamentaria.txt",
        "Decretos.txt",
        "Empenhos.txt",
        "Estorno.txt",
        "Liquidacao.txt",
        "Pagamentos.txt",
        "EstornoPagamento.txt",
        "Retencao.txt",
        "ReceitaOrcamentaria.txt",
        "ReceitaExtra.txt",
        "DespesaExtra.txt",
        "TransfRecebida.txt",
        "TransfConcedida.txt",
        "CancelamentoRestos.txt",
        "PagamentosRestos.txt",
        "EstornoPagamentoRestos.txt",
        "RetencaoRestos.txt",
        "ConciliacaoBancaria.txt",
        "SaldoInicial.txt",
        "SaldoMensal.txt",
        "DiarioFinanceiro.txt",
        "LancamentoContabil.txt",
        "ObraCadastro.txt",
        "ObraInicio.txt",
        "ObraConclusao.txt",
        "ObraSituacao.txt",
        "Licitacao.txt",
        "Contratos.txt",
        "Aditivos.txt",
        "Fornecedores.txt",
        "Ordenador.txt",
        "CodigoAgrupamentoFolhaPagamento.txt",
    };
    // The static_assert ties the table length to the constant at compile time, so adding or
    // removing a place without updating the table fails the build.
    static_assert(std::size(arquivos) == kLugaresDaExportacao);
    const auto geradores = GeradoresDaExportacao();
    // ASSERT rather than EXPECT, so the loop below never indexes past the shorter of the two
    // lists.
    ASSERT_EQ(geradores.size(), std::size(arquivos));
    for (std::size_t i = 0; i < geradores.size(); ++i) {
        // The trace is 1-based, matching the numbering of the titles such as "1. ORCAMENTO".
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(geradores[i]->arquivo(), QString::fromLatin1(arquivos[i]));
    }
}
