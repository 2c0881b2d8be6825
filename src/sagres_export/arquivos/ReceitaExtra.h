#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 22 (ReceitaExtra.txt): a receita extraorçamentária do mês por conta do tribunal (a conta que soma
/// zero fica de fora), com o tipo de movimento.
class ReceitaExtra : public GeradorArquivo
{
public:
    ReceitaExtra();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
