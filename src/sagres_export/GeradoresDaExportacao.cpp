#include "sagres_export/GeradoresDaExportacao.h"

#include "sagres_export/GeradorPendente.h"
#include "sagres_export/arquivos/Acao.h"
#include "sagres_export/arquivos/AtualizacaoOrcamentaria.h"
#include "sagres_export/arquivos/CadastroContas.h"
#include "sagres_export/arquivos/Decretos.h"
#include "sagres_export/arquivos/Dotacao.h"
#include "sagres_export/arquivos/ElencoContaContabil.h"
#include "sagres_export/arquivos/Empenhos.h"
#include "sagres_export/arquivos/Estorno.h"
#include "sagres_export/arquivos/EstornoPagamento.h"
#include "sagres_export/arquivos/Liquidacao.h"
#include "sagres_export/arquivos/Orcamento.h"
#include "sagres_export/arquivos/Pagamentos.h"
#include "sagres_export/arquivos/Programas.h"
#include "sagres_export/arquivos/ReceitaPrevista.h"
#include "sagres_export/arquivos/RelacionamentoCCorrenteFontePagadora.h"
#include "sagres_export/arquivos/RelacionamentoDespesaExtra.h"
#include "sagres_export/arquivos/RelacionamentoReceitaExtra.h"
#include "sagres_export/arquivos/RelacionamentoReceitaOrcamentaria.h"
#include "sagres_export/arquivos/Retencao.h"
#include "sagres_export/arquivos/UnidadeOrcamentaria.h"

namespace {

std::unique_ptr<GeradorSagres> pendente(const char* arquivo, const char16_t* titulo)
{
    return std::make_unique<GeradorPendente>(QString::fromLatin1(arquivo), QString::fromUtf16(titulo));
}

} // namespace

// A ordem é a da execução; cada lugar recebe o seu gerador quando ele existir.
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
    g.push_back(pendente("ReceitaOrcamentaria.txt", u"21. RECEITAORCAMENTARIA"));                      // 21
    g.push_back(pendente("ReceitaExtra.txt", u"22. RECEITAEXTRA"));                                    // 22
    g.push_back(pendente("DespesaExtra.txt", u"23. DESPESAEXTRA"));                                    // 23
    g.push_back(pendente("TransfRecebida.txt", u"24. TRANSFRECEBIDA"));                                // 24
    g.push_back(pendente("TransfConcedida.txt", u"25. TRANSFCONCEDIDA"));                              // 25
    g.push_back(pendente("CancelamentoRestos.txt", u"26. CANCELAMENTORESTO"));                         // 26
    g.push_back(pendente("PagamentosRestos.txt", u"27. PAGAMENTOSRESTOS"));                            // 27
    g.push_back(pendente("EstornoPagamentoRestos.txt", u"28. ESTORNO PAGAMENTOS RESTO "));             // 28
    g.push_back(pendente("RetencaoRestos.txt", u"29. RETENCAO RESTOS"));                               // 29
    g.push_back(pendente("ConciliacaoBancaria.txt", u"30. CONCILIACAOBANCARIA"));                      // 30
    g.push_back(pendente("SaldoInicial.txt", u"31. SALDOINICIAL"));                                    // 31
    g.push_back(pendente("SaldoMensal.txt", u"32. SALDOMENSAL"));                                      // 32
    g.push_back(pendente("DiarioFinanceiro.txt", u"33. DIARIOFINANCEIRO"));                            // 33
    g.push_back(pendente("LancamentoContabil.txt", u"34. LANCAMENTO CONTABIL"));                       // 34
    g.push_back(pendente("ObraCadastro.txt", u"35. OBRACADASTRO"));                                    // 35
    g.push_back(pendente("ObraInicio.txt", u"36. OBRAINICIO"));                                        // 36
    g.push_back(pendente("ObraConclusao.txt", u"37. OBRACONCLUSAO"));                                  // 37
    g.push_back(pendente("ObraSituacao.txt", u"38. OBRASITUACAO"));                                    // 38
    g.push_back(pendente("Licitacao.txt", u"39. LICITACAO "));                                         // 39
    g.push_back(pendente("Contratos.txt", u"42. CONTRATOS"));                                          // 40
    g.push_back(pendente("Aditivos.txt", u"43. ADITIVOS"));                                            // 41
    g.push_back(pendente("Fornecedores.txt", u"44. FORNECEDORES"));                                    // 42
    g.push_back(pendente("Ordenador.txt", u"45. ORDENADORES "));                                       // 43
    g.push_back(
        pendente("CodigoAgrupamentoFolhaPagamento.txt", u"46. CÓDIGO AGRUPAMENTO FOLHA PAGAMENTO ")); // 44
    return g;
}
