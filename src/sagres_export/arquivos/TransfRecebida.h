#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 24 (TransfRecebida.txt): as transferências recebidas no mês pela entidade do código da unidade,
/// por entidade de origem e tipo (decidido por transferência antes da soma). Consolidada ou não, só a
/// entidade da unidade.
class TransfRecebida : public GeradorArquivo
{
public:
    TransfRecebida();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
};
