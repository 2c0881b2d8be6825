#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 21 (ReceitaOrcamentaria.txt): a receita bruta do mês por código e as deduções pelo código que
/// começa com 9, com o tipo de movimento.
class ReceitaOrcamentaria : public GeradorArquivo
{
public:
    ReceitaOrcamentaria();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
