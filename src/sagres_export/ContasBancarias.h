#pragma once

#include "sagres_export/TextoSql.h"

// As contas de DESCON: as de caixa pela conta do razão, as outras bancárias (arquivos 27 e 30 a 32).

namespace sql {

/// Contas do razão de caixa (as outras contas de DESCON são bancárias).
inline constexpr TextoSql kContaCaixa{"'3111%'"};

} // namespace sql
