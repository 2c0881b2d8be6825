#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 15 (Empenhos.txt): os empenhos do mês, com classificação, subelemento do tribunal, licitação,
/// credor, fonte de recurso e ordenador, validados linha a linha.
class Empenhos : public GeradorArquivo
{
public:
    Empenhos();

protected:
    void gera(QuadroGerador& quadro) override;
};
