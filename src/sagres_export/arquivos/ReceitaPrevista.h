#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 12 (ReceitaPrevista.txt): a previsão inicial de cada código de receita e, em janeiro, o valor
/// de cada código de dedução. Vazio com chINICIAL marcada.
class ReceitaPrevista : public GeradorArquivo
{
public:
    ReceitaPrevista();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
