#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 17 (Liquidacao.txt): as liquidações do mês, uma linha por nota fiscal.
class Liquidacao : public GeradorArquivo
{
public:
    Liquidacao();

protected:
    void gera(QuadroGerador& quadro) override;
};
