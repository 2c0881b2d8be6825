#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 46 (CodigoAgrupamentoFolhaPagamento.txt): em janeiro, o registro fixo do agrupamento geral da
/// folha de pagamento; vazio nos outros meses.
class CodigoAgrupamentoFolhaPagamento : public GeradorArquivo
{
public:
    CodigoAgrupamentoFolhaPagamento();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
