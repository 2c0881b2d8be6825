#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 44 (Fornecedores.txt): os credores dos empenhos até o fim do mês e os participantes das
/// licitações do cadastro homologadas no mês, com as verificações do documento e do nome.
class Fornecedores : public GeradorArquivo
{
public:
    Fornecedores();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
