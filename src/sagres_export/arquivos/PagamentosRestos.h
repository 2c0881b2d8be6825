#pragma once

#include "sagres_export/ContasBancarias.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/RestosAPagar.h"
#include "sagres_export/TextoSql.h"

// Entidade em C (DESDIS), nas duas seleções.
namespace sql {

inline constexpr TextoSql kPagamentosRestosColunas{
    "SELECT T.CODAUDESP AS UNIDADE, A.NEMPG, A.ID, A.DTLAN, A.VALOR, "};
inline constexpr auto kPagamentosRestosDe = ", A.CHEQN, B.DATAE, " + kNumeroNota +
                                            " AS NRNOTA "
                                            "FROM RATEIO_PAGAMENTO A "
                                            "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                                            "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                                            "INNER JOIN DESCON D ON A.CONTA = D.CONTA "
                                            "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO_ANT "
                                            "WHERE C.EXTRA = 'S' AND (A.DTLAN >= ? AND A.DTLAN <= ?)";
/// Toda parcela do mês, qualquer que seja o sinal ou o cheque: as pagas por banco (a conta da parcela) e
/// as pagas pelo caixa (doze zeros como conta), pelo número do empenho e, no mesmo empenho, pelo ID.
/// Parâmetros: primeiro e último dia do mês, duas vezes.
inline constexpr auto kPagamentosRestosAntes =
    kPagamentosRestosColunas + "A.CONTA AS CONTA" + kPagamentosRestosDe;
inline constexpr auto kPagamentosRestosMeio = " AND C.BALCO LIKE '3211%' AND NOT D.BALCO LIKE " +
                                              kContaCaixa + " UNION ALL " + kPagamentosRestosColunas +
                                              "'000000000000' AS CONTA" + kPagamentosRestosDe;
inline constexpr auto kPagamentosRestosDepois =
    " AND C.BALCO LIKE '3211%' AND D.BALCO LIKE  " + kContaCaixa + " ORDER BY 2, 3";
/// As duas seleções, cada uma com a mesma condição de entidade: a primeira até a sua condição e a segunda
/// até a dela, depois o fim.
inline constexpr ComandoEntidade kPagamentosRestosBanco{kPagamentosRestosAntes.vista(), "C",
                                                        kPagamentosRestosMeio.vista()};
inline constexpr ComandoEntidade kPagamentosRestosCaixa{{}, "C", kPagamentosRestosDepois.vista()};

/// O comando inteiro. Parâmetros: primeiro e último dia do mês, duas vezes.
inline ConsultaSql pagamentosRestos(const EntidadeExportada& entidade, std::vector<Valor> valores)
{
    return kPagamentosRestosBanco.consulta(entidade, std::move(valores)) +
           kPagamentosRestosCaixa.consulta(entidade);
}

} // namespace sql

/// Arquivo 27 (PagamentosRestos.txt): toda parcela do mês de empenhos de restos a pagar de ficha
/// extraorçamentária, paga por banco ou pelo caixa. Deixa a sua condição de entidade para o arquivo 28.
class PagamentosRestos : public GeradorArquivo
{
public:
    PagamentosRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
