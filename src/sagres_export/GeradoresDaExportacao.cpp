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

// A ordem é a da execução.
std::vector<std::unique_ptr<GeradorSagres>> GeradoresDaExportacao()
{
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<Orcamento>());           // 01
    g.push_back(std::make_unique<UnidadeOrcamentaria>()); // 02
    g.push_back(std::make_unique<Programas>());           // 03
    g.push_back(std::make_unique<Acao>());                // 04
    g.push_back(std::make_unique<Dotacao>());             // 05
    g.push_back(std::make_unique<ElencoContaContabil>()); // 06
    g.push_back(std::make_unique<CadastroContas>());      // 07
    g.push_back(std::make_unique<RelacionamentoCCorrenteFontePagadora>());                             // 08
    g.push_back(std::make_unique<RelacionamentoReceitaOrcamentaria>());                                // 09
    g.push_back(std::make_unique<RelacionamentoReceitaExtra>());                                       // 10
    g.push_back(std::make_unique<RelacionamentoDespesaExtra>());                                       // 11
    g.push_back(std::make_unique<ReceitaPrevista>());                                                  // 12
    g.push_back(std::make_unique<AtualizacaoOrcamentaria>());                                          // 13
    g.push_back(std::make_unique<Decretos>());                                                         // 14
    g.push_back(std::make_unique<Empenhos>());                                                         // 15
    g.push_back(std::make_unique<Estorno>());                                                          // 16
    g.push_back(std::make_unique<Liquidacao>());                                                       // 17
    g.push_back(std::make_unique<Pagamentos>());                                                       // 18
    g.push_back(std::make_unique<EstornoPagamento>());                                                 // 19
    g.push_back(std::make_unique<Retencao>());                                                         // 20
    g.push_back(std::make_unique<ReceitaOrcamentaria>());                                              // 21
    g.push_back(std::make_unique<ReceitaExtra>());                                                     // 22
    g.push_back(std::make_unique<DespesaExtra>());                                                     // 23
    g.push_back(std::make_unique<TransfRecebida>());                                                   // 24
    g.push_back(std::make_unique<TransfConcedida>());                                                  // 25
    g.push_back(std::make_unique<CancelamentoRestos>());                                               // 26
    g.push_back(std::make_unique<PagamentosRestos>());                                                 // 27
    g.push_back(std::make_unique<EstornoPagamentoRestos>());                                           // 28
    g.push_back(std::make_unique<RetencaoRestos>());                                                   // 29
    g.push_back(std::make_unique<ConciliacaoBancaria>());                                              // 30
    g.push_back(std::make_unique<SaldoInicial>());                                                     // 31
    g.push_back(std::make_unique<SaldoMensal>());                                                      // 32
    g.push_back(std::make_unique<DiarioFinanceiro>());                                                 // 33
    g.push_back(std::make_unique<LancamentoContabil>());                                               // 34
    g.push_back(std::make_unique<ObraCadastro>());                                                     // 35
    g.push_back(std::make_unique<ObraInicio>());                                                       // 36
    g.push_back(std::make_unique<ObraConclusao>());                                                    // 37
    g.push_back(std::make_unique<ObraSituacao>());                                                     // 38
    g.push_back(std::make_unique<Licitacao>());                                                        // 39
    g.push_back(std::make_unique<Contratos>());                                                        // 40
    g.push_back(std::make_unique<Aditivos>());                                                         // 41
    g.push_back(std::make_unique<Fornecedores>());                                                     // 42
    g.push_back(std::make_unique<Ordenador>());                                                        // 43
    g.push_back(std::make_unique<CodigoAgrupamentoFolhaPagamento>());                                  // 44
    return g;
}
