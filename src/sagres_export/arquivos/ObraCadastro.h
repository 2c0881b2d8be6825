#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 35 (ObraCadastro.txt): as obras iniciadas no mês, com a descrição e o valor.
class ObraCadastro : public GeradorArquivo
{
public:
    ObraCadastro();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
