#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 4, "Acao.txt": os projetos e atividades que têm despesa orçada.
class Acao : public GeradorArquivo
{
public:
    Acao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
