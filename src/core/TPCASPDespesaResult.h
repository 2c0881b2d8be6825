#pragma once

#include "core/IPCASP.h"

/// Filtros e contas de um código de despesa.
class TPCASPDespesaResult : public IPCASPDespesaResult
{
public:
    QString getContaDebito() const override { return FContaDebito; }
    QString getFiltroDebito() const override { return FFiltroDebito; }
    QString getContaCredito() const override { return FContaCredito; }
    QString getFiltroCredito() const override { return FFiltroCredito; }
    void setContaDebito(const QString& valor) override { FContaDebito = valor; }
    void setContaCredito(const QString& valor) override { FContaCredito = valor; }
    void setFiltroDebito(const QString& valor) override { FFiltroDebito = valor; }
    void setFiltroCredito(const QString& valor) override { FFiltroCredito = valor; }

private:
    QString FFiltroCredito, FFiltroDebito, FContaCredito, FContaDebito;
};
