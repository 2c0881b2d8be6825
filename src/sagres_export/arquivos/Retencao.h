#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 20 (Retencao.txt): os valores retidos dos pagamentos de empenho e arrecadados como receita.
class Retencao : public GeradorArquivo
{
public:
    Retencao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
