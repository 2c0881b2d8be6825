#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 28 (EstornoPagamentoRestos.txt): as parcelas negativas (estornos) do mês de empenhos de restos
/// a pagar. Não tem condição de entidade própria: usa a que o arquivo 27 deixou.
class EstornoPagamentoRestos : public GeradorArquivo
{
public:
    EstornoPagamentoRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
