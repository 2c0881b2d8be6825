#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 19 (EstornoPagamento.txt): os estornos de pagamento do mês (rateios negativos).
class EstornoPagamento : public GeradorArquivo
{
public:
    EstornoPagamento();

protected:
    void gera(QuadroGerador& quadro) override;
};
