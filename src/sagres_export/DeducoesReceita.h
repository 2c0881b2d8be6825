#pragma once

#include "sagres_export/TextoSql.h"

#include <QString>

// As deduções da receita (RECORC_DEDUCOES): o seu código começa por "9" no lugar do primeiro caractere do
// código da receita deduzida. Servem ao relacionamento da receita orçamentária (arquivo 9) e à receita
// prevista (12).

namespace sql {

/// Código de nível 6 de uma dedução (D a linha de RECORC_DEDUCOES) no relacionamento da receita
/// orçamentária: "9" e os caracteres 2 a 10 do código da receita deduzida.
inline constexpr TextoSql kCodigoDeducaoNivel6{"'9' || SUBSTRING(D.CODRE FROM 2 FOR 9)"};

/// Código de uma dedução na receita prevista e na busca do nome: "9" e os caracteres 2 a 12.
inline constexpr TextoSql kCodigoDeducao{"CAST('9'||SUBSTRING(D.CODRE FROM 2 FOR 11) AS VARCHAR(15))"};

} // namespace sql

/// Código de nível 6 de uma dedução da receita: começa por "9" (o nome vem das deduções).
inline bool CodigoDeducao(const QString& N6)
{
    return N6.startsWith(u'9');
}
