#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 25 (TransfConcedida.txt): as transferências concedidas no mês pela entidade do código da unidade,
/// por entidade de destino e tipo (decidido por transferência antes da soma). Consolidada ou não, só a
/// entidade da unidade.
class TransfConcedida : public GeradorArquivo
{
public:
    TransfConcedida();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
};
