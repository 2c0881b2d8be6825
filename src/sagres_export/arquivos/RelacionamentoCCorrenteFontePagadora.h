#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 8 (RelacionamentoCCorrenteFontePagadora.txt): as contas bancárias (menos o caixa) com a sua
/// fonte de recurso; em janeiro todas, nos outros meses as de data de referência no mês. Um registro fixo
/// abre o arquivo quando há contas.
class RelacionamentoCCorrenteFontePagadora : public GeradorArquivo
{
public:
    RelacionamentoCCorrenteFontePagadora();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
};
