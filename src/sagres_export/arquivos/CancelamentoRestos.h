#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 26 (CancelamentoRestos.txt): as anulações do mês de empenhos de restos a pagar, com o ano, o
/// número e a liquidação do empenho anulado.
class CancelamentoRestos : public GeradorArquivo
{
public:
    CancelamentoRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
