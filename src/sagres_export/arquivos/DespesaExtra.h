#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 23 (DespesaExtra.txt): a despesa extraorçamentária paga no mês por conta do tribunal (a conta que
/// soma zero fica de fora), com o tipo de movimento.
class DespesaExtra : public GeradorArquivo
{
public:
    DespesaExtra();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
