#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// Sem condição de entidade (os decretos de todas as entidades).
namespace sql {

/// O decreto sem lei própria leva a lei orçamentária de PARAMORC; com mais de uma linha lá, a de menor
/// lei preenchida. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kDecretos{
    "SELECT   DECRETO,   COALESCE(LEI, (SELECT FIRST 1 P.LEI FROM PARAMORC P ORDER BY P.LEI NULLS LAST)) "
    "AS \"LEI\",   DTLAN FROM CADDECRETO WHERE (DTLAN >= ? AND DTLAN <= ?)"};

} // namespace sql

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
