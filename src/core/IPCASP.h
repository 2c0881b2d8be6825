#pragma once

#include "dataset/Dataset.h"

#include <QString>

#include <vector>

/// Resultado das regras de despesa: filtros e contas de débito e crédito do empenho.
class IPCASPDespesaResult
{
public:
    virtual ~IPCASPDespesaResult() = default;
    virtual QString getContaDebito() const = 0;
    virtual QString getFiltroDebito() const = 0;
    virtual QString getContaCredito() const = 0;
    virtual QString getFiltroCredito() const = 0;
    virtual void setContaDebito(const QString& valor) = 0;
    virtual void setContaCredito(const QString& valor) = 0;
    virtual void setFiltroDebito(const QString& valor) = 0;
    virtual void setFiltroCredito(const QString& valor) = 0;
};

/// Resultado das regras de receita: contas e filtros dos lados de variação (V) e competência (C).
class IPCASPReceitaResult
{
public:
    virtual ~IPCASPReceitaResult() = default;
    virtual QString getCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString getCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString getFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString getFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void setCONTA_BALCO_PATRIM_V(const QString& valor) = 0;
    virtual void setCONTA_BALCO_PATRIM_C(const QString& valor) = 0;
    virtual void setFILTRO_BALCO_PATRIM_V(const QString& valor) = 0;
    virtual void setFILTRO_BALCO_PATRIM_C(const QString& valor) = 0;
};

/// Fonte de dados das regras: roda uma consulta na base de referência com parâmetros ligados.
class IPCASPDataAccess
{
public:
    virtual ~IPCASPDataAccess() = default;
    virtual Dataset getDados(const QString& sql, const std::vector<Valor>& parametros) = 0;
};
