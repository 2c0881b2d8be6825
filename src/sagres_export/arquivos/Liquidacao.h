#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 17 (Liquidacao.txt): as liquidações do mês, uma linha por nota fiscal. Usa a condição de
/// entidade que o arquivo 16 deixou.
class Liquidacao : public GeradorArquivo
{
public:
    Liquidacao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
