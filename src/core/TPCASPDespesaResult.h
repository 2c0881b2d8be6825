#pragma once

#include <QString>

/// Filtros e contas de um código de despesa.
struct TPCASPDespesaResult
{
    QString ContaDebito;
    QString FiltroDebito;
    QString ContaCredito;
    QString FiltroCredito;
};
