#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 20 (Retencao.txt): os valores retidos dos pagamentos de empenho e arrecadados como receita.
class Retencao : public GeradorArquivo
{
public:
    Retencao();

protected:
    void gera(QuadroGerador& quadro) override;
};
