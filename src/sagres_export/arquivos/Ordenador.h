#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// 45. Ordenador: os pares distintos de CPF e nome dos ordenadores enviados no mês, de toda entidade e
// unidade. Parâmetros: primeiro e último dia do mês.
namespace sql {

inline constexpr TextoSql kOrdenador{
    "SELECT DISTINCT   O.CODIGO, O.NOME FROM VORER_ORDENADOR O WHERE   O.DTPRESTACAO >= ? AND "
    "O.DTPRESTACAO <= ?"};

} // namespace sql

/// Arquivo 45 (Ordenador.txt): os pares distintos de CPF e nome dos ordenadores de despesa enviados no
/// mês, de toda entidade e unidade.
class Ordenador : public GeradorArquivo
{
public:
    Ordenador();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
};
