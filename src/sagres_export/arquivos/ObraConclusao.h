#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 37 (ObraConclusao.txt): as obras concluídas no mês.
class ObraConclusao : public GeradorArquivo
{
public:
    ObraConclusao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
