#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 4, "Acao.txt": os projetos e atividades que têm despesa orçada.
class Acao : public GeradorArquivo
{
public:
    Acao();

protected:
    void gera(QuadroGerador& quadro) override;
};
