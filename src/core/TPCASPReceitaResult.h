#pragma once

#include "core/IPCASP.h"

/// Filtros e contas de um código de receita.
class TPCASPReceitaResult : public IPCASPReceitaResult
{
public:
    QString getCONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString getCONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString getFILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString getFILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void setCONTA_BALCO_PATRIM_V(const QString& valor) override { FCONTA_BALCO_PATRIM_V = valor; }
    void setCONTA_BALCO_PATRIM_C(const QString& valor) override { FCONTA_BALCO_PATRIM_C = valor; }
    void setFILTRO_BALCO_PATRIM_V(const QString& valor) override { FFILTRO_BALCO_PATRIM_V = valor; }
    void setFILTRO_BALCO_PATRIM_C(const QString& valor) override { FFILTRO_BALCO_PATRIM_C = valor; }

private:
    QString FCONTA_BALCO_PATRIM_V, FFILTRO_BALCO_PATRIM_V, FCONTA_BALCO_PATRIM_C, FFILTRO_BALCO_PATRIM_C;
};
