#pragma once

#include "sagres_export/ExportacaoSagres.h"

#include <QString>

/// FILTRA_DATA do mês: em janeiro a cláusula de janeiro, sem valores; nos outros meses a cláusula do mês,
/// cujos dois "?" recebem o primeiro e o último dia do mês. A cláusula fica na exportação para o gerador
/// seguinte.
inline void DefineFiltraData(ExportacaoSagres& exportacao, const QString& clausulaJaneiro,
                             const QString& clausulaMes)
{
    if (exportacao.janeiro()) {
        exportacao.FILTRA_DATA = clausulaJaneiro;
        exportacao.FILTRA_DATA_parametros.clear();
    } else {
        exportacao.FILTRA_DATA = clausulaMes;
        exportacao.FILTRA_DATA_parametros = {exportacao.periodo.inicio, exportacao.periodo.fim};
    }
}
