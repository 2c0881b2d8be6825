#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 16 (Estorno.txt): as anulações de empenho do mês (empenhos de valor negativo). Deixa a sua
/// condição de entidade para o arquivo 17.
class Estorno : public GeradorArquivo
{
public:
    Estorno();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
