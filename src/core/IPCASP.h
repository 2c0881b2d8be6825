#pragma once

#include "platform/dataset/Dataset.h"

#include <QString>

#include <vector>

/// Fonte de dados das regras: roda uma consulta na base de referência com parâmetros ligados.
class IPCASPDataAccess
{
public:
    virtual ~IPCASPDataAccess() = default;
    virtual Dataset getDados(const QString& sql, const std::vector<Valor>& parametros) = 0;
};
