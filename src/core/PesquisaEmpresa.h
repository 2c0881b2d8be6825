#pragma once

#include "platform/db/ConsultaSql.h"

/// A lista do seletor de entidades (`TFrmPesquisaEmpresa`).
namespace pesquisaempresa {

/// Abre em `cdsLocEmpresa` o código, o nome e o código do Tribunal (`CODAUDESP`) de todas as entidades,
/// pelo nome.
void abre(db::ConsultaSql& cdsLocEmpresa);

} // namespace pesquisaempresa
