#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 27 (PagamentosRestos.txt): toda parcela do mês de empenhos de restos a pagar de ficha
/// extraorçamentária, paga por banco ou pelo caixa. Deixa a sua condição de entidade para o arquivo 28.
class PagamentosRestos : public GeradorArquivo
{
public:
    PagamentosRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
