#pragma once

#include "sagres_export/TextoSql.h"

// As fichas extraorçamentárias de receita (RECDIS) e de despesa (DESDIS) e a sua conta do tribunal, a mesma
// no relacionamento (arquivos 10 e 11) e no movimento do mês (arquivos 22 e 23).

namespace sql {

/// Conta do tribunal de uma ficha extraorçamentária de receita (apelidos: B a ficha de RECDIS, X a conta
/// de EXTRA): 451120100 para a conta do razão 3237..., senão a conta do tribunal da ficha ou, sem ela, a
/// da conta extra. Também serve ao arquivo da receita extra do mês.
inline constexpr TextoSql kContaTceReceitaExtra{
    "CASE WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3237' THEN '451120100' "
    "ELSE COALESCE(B.BALCO_TCE, X.BALCO_TCE) END"};

/// Conta do tribunal de uma ficha extraorçamentária de despesa (B a ficha de DESDIS, X a conta de
/// EXTRA), a primeira regra que vale decide: 3237... dá 351120100; 3211... de restos não processados
/// (RPROC 'N') 531200000, de processados ('S') 532200000; senão a conta da ficha ou a da conta extra.
/// Também serve ao arquivo da despesa extra do mês.
inline constexpr TextoSql kContaTceDespesaExtra{
    "CASE WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3237' THEN '351120100' "
    "WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND B.RPROC = 'N' THEN '531200000' "
    "WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND B.RPROC = 'S' THEN '532200000' "
    "ELSE COALESCE(B.BALCO_TCE, X.BALCO_TCE) END"};

} // namespace sql
