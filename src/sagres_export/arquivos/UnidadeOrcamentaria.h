#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 2, "UnidadeOrcamentaria.txt": as unidades orçamentárias que têm despesa orçada, com o
/// secretário responsável. Sem filtro de entidade.
class UnidadeOrcamentaria : public GeradorArquivo
{
public:
    UnidadeOrcamentaria();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
