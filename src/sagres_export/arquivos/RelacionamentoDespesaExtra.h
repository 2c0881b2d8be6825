#pragma once

#include "sagres_export/Extraorcamentarios.h"
#include "sagres_export/TextoSql.h"
#include "sagres_export/arquivos/RelacionamentoExtra.h"

// Entidade em DESDIS (verificação) e em B (comando principal).
namespace sql {

inline constexpr TextoSql kSemRelacionamentoDespesaExtraAntes{
    "SELECT COUNT(*)  AS TOT FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO "
    "WHERE (DESDIS.EXTRA='S')  AND (DESDIS.EXP_TCE = 'S') "};
inline constexpr TextoSql kSemRelacionamentoDespesaExtraDepois{" AND (DESDIS.COD_TCE IS NULL)"};
inline constexpr ComandoEntidade kSemRelacionamentoDespesaExtra{
    kSemRelacionamentoDespesaExtraAntes.vista(), "DESDIS", kSemRelacionamentoDespesaExtraDepois.vista()};

/// Sem período: as fichas extraorçamentárias de despesa exportadas, em todo mês.
inline constexpr auto kDespesaExtraAntes =
    "SELECT DISTINCT B.COD_TCE, " + kContaTceDespesaExtra +
    " AS BALCO_TCE, B.EMPRESA, B.EXP_TCE FROM DESDIS B "
    "INNER JOIN TABUNIDADE U ON U.CODLO = B.CODLO "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE B.EXTRA='S'  AND B.EXP_TCE='S' ";
inline constexpr ComandoEntidade kRelacionamentoDespesaExtra{kDespesaExtraAntes.vista(), "B", {}};

} // namespace sql

/// Arquivo 11 (RelacionamentoDespesaExtra.txt): a conta do tribunal de cada ficha extraorçamentária de
/// despesa exportada com o código do tribunal relacionado, os mesmos em todo mês. Com uma ficha exportada
/// sem código do tribunal, o arquivo é recusado.
class RelacionamentoDespesaExtra : public RelacionamentoExtra
{
public:
    RelacionamentoDespesaExtra();
};
