#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 30 (ConciliacaoBancaria.txt): os itens da conciliação do mês de cada conta bancária, como o
/// procedimento CONCILIA os devolve, numerados em sequência.
class ConciliacaoBancaria : public GeradorArquivo
{
public:
    ConciliacaoBancaria();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;

private:
    int m_sequencia = 0; // avança também nos itens sem valor, que não são escritos
};
