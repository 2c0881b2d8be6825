#include "sagres_export/GeradoresDaExportacao.h"

#include "sagres_export/arquivos/Acao.h"
#include "sagres_export/arquivos/Aditivos.h"
#include "sagres_export/arquivos/AtualizacaoOrcamentaria.h"
#include "sagres_export/arquivos/CadastroContas.h"
#include "sagres_export/arquivos/CancelamentoRestos.h"
#include "sagres_export/arquivos/CodigoAgrupamentoFolhaPagamento.h"
#include "sagres_export/arquivos/ConciliacaoBancaria.h"
#include "sagres_export/arquivos/Contratos.h"
#include "sagres_export/arquivos/Decretos.h"
#include "sagres_export/arquivos/DespesaExtra.h"
#include "sagres_export/arquivos/DiarioFinanceiro.h"
#include "sagres_export/arquivos/Dotacao.h"
#include "sagres_export/arquivos/ElencoContaContabil.h"
#include "sagres_export/arquivos/Empenhos.h"
#include "sagres_export/arquivos/Estorno.h"
#include "sagres_export/arquivos/EstornoPagamento.h"
#include "sagres_export/arquivos/EstornoPagamentoRestos.h"
#include "sagres_export/arquivos/Fornecedores.h"
#include "sagres_export/arquivos/LancamentoContabil.h"
#include "sagres_export/arquivos/Licitacao.h"
#include "sagres_export/arquivos/Liquidacao.h"
#include "sagres_export/arquivos/ObraCadastro.h"
#include "sagres_export/arquivos/ObraConclusao.h"
#include "sagres_export/arquivos/ObraInicio.h"
#include "sagres_export/arquivos/ObraSituacao.h"
#include "sagres_export/arquivos/Orcamento.h"
#include "sagres_export/arquivos/Ordenador.h"
#include "sagres_export/arquivos/Pagamentos.h"
#include "sagres_export/arquivos/PagamentosRestos.h"
#include "sagres_export/arquivos/Programas.h"
#include "sagres_export/arquivos/ReceitaExtra.h"
#include "sagres_export/arquivos/ReceitaOrcamentaria.h"
#include "sagres_export/arquivos/ReceitaPrevista.h"
#include "sagres_export/arquivos/RelacionamentoCCorrenteFontePagadora.h"
#include "sagres_export/arquivos/RelacionamentoDespesaExtra.h"
#include "sagres_export/arquivos/RelacionamentoReceitaExtra.h"
#include "sagres_export/arquivos/RelacionamentoReceitaOrcamentaria.h"
#include "sagres_export/arquivos/Retencao.h"
#include "sagres_export/arquivos/RetencaoRestos.h"
#include "sagres_export/arquivos/SaldoInicial.h"
#include "sagres_export/arquivos/SaldoMensal.h"
#include "sagres_export/arquivos/TransfConcedida.h"
#include "sagres_export/arquivos/TransfRecebida.h"
#include "sagres_export/arquivos/UnidadeOrcamentaria.h"

// A ordem é a da execução. Cada linha diz o seu lugar na lista (o que a barra GTodos conta) e o número do
// arquivo do tribunal que o gerador escreve: até o lugar 38 são o mesmo; o lugar 39 escreve os três arquivos
// das licitações (39 a 41), e os seguintes ficam dois números atrás do seu arquivo.
std::vector<std::unique_ptr<GeradorSagres>> GeradoresDaExportacao()
{
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<Orcamento>());                            // lugar 01: arquivo 1
    g.push_back(std::make_unique<UnidadeOrcamentaria>());                  // lugar 02: arquivo 2
    g.push_back(std::make_unique<Programas>());                            // lugar 03: arquivo 3
    g.push_back(std::make_unique<Acao>());                                 // lugar 04: arquivo 4
    g.push_back(std::make_unique<Dotacao>());                              // lugar 05: arquivo 5
    g.push_back(std::make_unique<ElencoContaContabil>());                  // lugar 06: arquivo 6
    g.push_back(std::make_unique<CadastroContas>());                       // lugar 07: arquivo 7
    g.push_back(std::make_unique<RelacionamentoCCorrenteFontePagadora>()); // lugar 08: arquivo 8
    g.push_back(std::make_unique<RelacionamentoReceitaOrcamentaria>());    // lugar 09: arquivo 9
    g.push_back(std::make_unique<RelacionamentoReceitaExtra>());           // lugar 10: arquivo 10
    g.push_back(std::make_unique<RelacionamentoDespesaExtra>());           // lugar 11: arquivo 11
    g.push_back(std::make_unique<ReceitaPrevista>());                      // lugar 12: arquivo 12
    g.push_back(std::make_unique<AtualizacaoOrcamentaria>());              // lugar 13: arquivo 13
    g.push_back(std::make_unique<Decretos>());                             // lugar 14: arquivo 14
    g.push_back(std::make_unique<Empenhos>());                             // lugar 15: arquivo 15
    g.push_back(std::make_unique<Estorno>());                              // lugar 16: arquivo 16
    g.push_back(std::make_unique<Liquidacao>());                           // lugar 17: arquivo 17
    g.push_back(std::make_unique<Pagamentos>());                           // lugar 18: arquivo 18
    g.push_back(std::make_unique<EstornoPagamento>());                     // lugar 19: arquivo 19
    g.push_back(std::make_unique<Retencao>());                             // lugar 20: arquivo 20
    g.push_back(std::make_unique<ReceitaOrcamentaria>());                  // lugar 21: arquivo 21
    g.push_back(std::make_unique<ReceitaExtra>());                         // lugar 22: arquivo 22
    g.push_back(std::make_unique<DespesaExtra>());                         // lugar 23: arquivo 23
    g.push_back(std::make_unique<TransfRecebida>());                       // lugar 24: arquivo 24
    g.push_back(std::make_unique<TransfConcedida>());                      // lugar 25: arquivo 25
    g.push_back(std::make_unique<CancelamentoRestos>());                   // lugar 26: arquivo 26
    g.push_back(std::make_unique<PagamentosRestos>());                     // lugar 27: arquivo 27
    g.push_back(std::make_unique<EstornoPagamentoRestos>());               // lugar 28: arquivo 28
    g.push_back(std::make_unique<RetencaoRestos>());                       // lugar 29: arquivo 29
    g.push_back(std::make_unique<ConciliacaoBancaria>());                  // lugar 30: arquivo 30
    g.push_back(std::make_unique<SaldoInicial>());                         // lugar 31: arquivo 31
    g.push_back(std::make_unique<SaldoMensal>());                          // lugar 32: arquivo 32
    g.push_back(std::make_unique<DiarioFinanceiro>());                     // lugar 33: arquivo 33
    g.push_back(std::make_unique<LancamentoContabil>());                   // lugar 34: arquivo 34
    g.push_back(std::make_unique<ObraCadastro>());                         // lugar 35: arquivo 35
    g.push_back(std::make_unique<ObraInicio>());                           // lugar 36: arquivo 36
    g.push_back(std::make_unique<ObraConclusao>());                        // lugar 37: arquivo 37
    g.push_back(std::make_unique<ObraSituacao>());                         // lugar 38: arquivo 38
    g.push_back(std::make_unique<Licitacao>());                            // lugar 39: arquivos 39 a 41
    g.push_back(std::make_unique<Contratos>());                            // lugar 40: arquivo 42
    g.push_back(std::make_unique<Aditivos>());                             // lugar 41: arquivo 43
    g.push_back(std::make_unique<Fornecedores>());                         // lugar 42: arquivo 44
    g.push_back(std::make_unique<Ordenador>());                            // lugar 43: arquivo 45
    g.push_back(std::make_unique<CodigoAgrupamentoFolhaPagamento>());      // lugar 44: arquivo 46
    return g;
}
