#pragma once

// Base dos testes dos arquivos 21 a 25, 33 e 34: a base de demonstração (db/demo/demo_2013_diario.sql)
// no mês de abril, exportação consolidada da unidade 20101.

#include "TesteExportacao.h"

class TesteAbril : public TesteExportacao
{
protected:
    void SetUp() override
    {
        TesteExportacao::SetUp();
        entrada.mes = 4;
    }
};
