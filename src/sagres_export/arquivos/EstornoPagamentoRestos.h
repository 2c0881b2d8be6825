#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/RestosAPagar.h"
#include "sagres_export/TextoSql.h"

// A mesma condição de entidade do arquivo 27 (em C, DESDIS).
namespace sql {

/// Parcelas negativas (estornos) do mês de empenhos de restos a pagar, com ou sem ficha
/// extraorçamentária, pelo número do empenho e, no mesmo empenho, pelo ID. Parâmetros: primeiro e último dia
/// do mês.
inline constexpr auto kEstornoPagamentoRestosAntes =
    "SELECT DISTINCT A.ID, A.ORDPG, A.ITEM, A.PKEMP, A.NEMPG, A.NUMSUB, A.DESCO, A.ANULA, A.CONTA, A.CHEQN, "
    "A.VALOR, A.DTLAN, A.EMPRESA, T.CODAUDESP AS UNIDADE, E.BALCO, E.EMPRESA, " +
    kNumeroNota +
    " AS NRNOTA, G.VINCODIGO_TCE "
    "FROM RATEIO_PAGAMENTO A "
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
    "INNER JOIN DESCON E ON E.CONTA = A.CONTA "
    "INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO_ANT "
    "WHERE (A.DTLAN >= ? AND A.DTLAN <= ?) AND (A.VALOR < 0)  AND (C.BALCO LIKE '3211%') ";
inline constexpr TextoSql kEstornoPagamentoRestosDepois{" ORDER BY 5, 1"};
inline constexpr ComandoEntidade kEstornoPagamentoRestos{kEstornoPagamentoRestosAntes.vista(), "C",
                                                         kEstornoPagamentoRestosDepois.vista()};

} // namespace sql

/// Arquivo 28 (EstornoPagamentoRestos.txt): as parcelas negativas (estornos) do mês de empenhos de restos
/// a pagar. Não tem condição de entidade própria: usa a que o arquivo 27 deixou.
class EstornoPagamentoRestos : public GeradorArquivo
{
public:
    EstornoPagamentoRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
