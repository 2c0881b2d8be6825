#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 45 (Ordenador.txt): os pares distintos de CPF e nome dos ordenadores de despesa enviados no
/// mês, de toda entidade e unidade.
class Ordenador : public GeradorArquivo
{
public:
    Ordenador();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
};
