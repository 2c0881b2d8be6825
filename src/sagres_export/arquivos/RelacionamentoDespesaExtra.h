#pragma once

#include "sagres_export/arquivos/RelacionamentoExtra.h"

/// Arquivo 11 (RelacionamentoDespesaExtra.txt): a conta do tribunal de cada ficha extraorçamentária de
/// despesa exportada com o código do tribunal relacionado, os mesmos em todo mês. Com uma ficha exportada
/// sem código do tribunal, o arquivo é recusado.
class RelacionamentoDespesaExtra : public RelacionamentoExtra
{
public:
    RelacionamentoDespesaExtra();
};
