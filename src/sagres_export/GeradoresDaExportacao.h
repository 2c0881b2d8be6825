#pragma once

#include "sagres_export/GeradorSagres.h"

#include <memory>
#include <vector>

/// Os lugares da lista de geradores de uma execução (a barra GTodos vai até aqui).
inline constexpr int kLugaresDaExportacao = 44;

/// Os 44 geradores da exportação, na ordem da execução.
std::vector<std::unique_ptr<GeradorSagres>> GeradoresDaExportacao();
