#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 38 (ObraSituacao.txt): a situação de toda obra iniciada até o fim do mês.
class ObraSituacao : public GeradorArquivo
{
public:
    ObraSituacao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
