#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 43 (Aditivos.txt): os termos aditivos lançados no mês cujo contrato existe, de todas as
/// entidades.
class Aditivos : public GeradorArquivo
{
public:
    Aditivos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
