#pragma once

#include <QString>

/// Filtros e contas de um código de receita: os lados de variação (V) e competência (C).
struct TPCASPReceitaResult
{
    QString CONTA_BALCO_PATRIM_V;
    QString CONTA_BALCO_PATRIM_C;
    QString FILTRO_BALCO_PATRIM_V;
    QString FILTRO_BALCO_PATRIM_C;
};
