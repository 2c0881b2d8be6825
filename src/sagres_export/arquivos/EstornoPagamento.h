#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 19 (EstornoPagamento.txt): os estornos de pagamento do mês (rateios negativos). Usa a
/// condição de entidade que o arquivo 18 deixou.
class EstornoPagamento : public GeradorArquivo
{
public:
    EstornoPagamento();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
