#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 31 (SaldoInicial.txt): o saldo inicial de cada conta bancária aberta até o fim do mês e o
/// total das contas de caixa. Não é gerado quando os arquivos iniciais não são exportados.
class SaldoInicial : public GeradorArquivo
{
public:
    SaldoInicial();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
