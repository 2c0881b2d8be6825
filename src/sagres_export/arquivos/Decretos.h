#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 14 (Decretos.txt): os decretos de crédito do mês, de todas as entidades, com a lei que os
/// autoriza (a lei orçamentária quando o decreto não tem lei).
class Decretos : public GeradorArquivo
{
public:
    Decretos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
