#pragma once

#include "platform/db/Comando.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <optional>

// Entidade em C (DESDIS).
namespace sql {

/// Uma linha por empenho de restos a pagar com receitas (retenções) lançadas no mês, somadas.
/// Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kRetencaoRestosAntes{
    "SELECT T.CODAUDESP AS UNIDADE, B.NEMPG, A.PKEMP, B.DATAE, SUM(A.VAREC) AS VAREC "
    "FROM RECEIT A "
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "LEFT JOIN DESDIS C ON C.FICHA = B.FICHA "
    "LEFT JOIN RECDIS D ON D.FICHA = A.FICHA "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO_ANT "
    "WHERE (A.DTLAN >= ? AND A.DTLAN <= ?)"};
inline constexpr TextoSql kRetencaoRestosDepois{
    " AND C.BALCO LIKE '3211%' GROUP BY T.CODAUDESP, B.NEMPG, A.PKEMP, B.DATAE"};
inline constexpr ComandoEntidade kRetencaoRestos{kRetencaoRestosAntes.vista(), "C",
                                                 kRetencaoRestosDepois.vista()};

/// Identificador da parcela retida ('DESCONTO') do empenho no mês, a de menor ID; sem linha, o
/// arquivo leva "0000000". Parâmetros: PKEMP, primeiro e último dia do mês.
inline constexpr TextoSql kParcelaRetidaRestos{
    "SELECT FIRST 1 R.ID FROM RATEIO_PAGAMENTO R  WHERE R.PKEMP = ? AND (R.DTLAN >= ? AND R.DTLAN <= ?) "
    "AND R.CHEQN = 'DESCONTO' ORDER BY R.ID"};

/// Código da receita da primeira receita do empenho (de qualquer data: a mais antiga, e entre as do
/// mesmo dia a de menor ficha), que dá o tipo da retenção; sem ficha de receita, CODRE nulo.
/// Parâmetro: PKEMP.
inline constexpr TextoSql kReceitaRetidaRestos{
    "SELECT FIRST 1 D.CODRE FROM RECEIT A LEFT JOIN RECDIS D ON D.FICHA = A.FICHA WHERE A.PKEMP = ? "
    "ORDER BY A.DTLAN NULLS LAST, A.FICHA NULLS LAST"};

} // namespace sql

/// Arquivo 29 (RetencaoRestos.txt): uma linha por empenho de restos a pagar com retenções lançadas no
/// mês, com a parcela retida do mês e o tipo da retenção.
class RetencaoRestos : public GeradorArquivo
{
public:
    RetencaoRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    std::optional<db::Comando> m_parcela; // a parcela retida do empenho no mês
    std::optional<db::Comando> m_receita; // a primeira receita do empenho
};
