#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 13 (AtualizacaoOrcamentaria.txt): as alterações de dotação do mês somadas por ficha, decreto e
/// IE, com o tipo da alteração.
class AtualizacaoOrcamentaria : public GeradorArquivo
{
public:
    AtualizacaoOrcamentaria();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
