#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 2, "UnidadeOrcamentaria.txt": as unidades orçamentárias que têm despesa orçada, com o
/// secretário responsável. Sem filtro de entidade.
class UnidadeOrcamentaria : public GeradorArquivo
{
public:
    UnidadeOrcamentaria();

protected:
    void gera(QuadroGerador& quadro) override;
};
