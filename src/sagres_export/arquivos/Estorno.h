#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 16 (Estorno.txt): as anulações de empenho do mês (empenhos de valor negativo).
class Estorno : public GeradorArquivo
{
public:
    Estorno();

protected:
    void gera(QuadroGerador& quadro) override;
};
