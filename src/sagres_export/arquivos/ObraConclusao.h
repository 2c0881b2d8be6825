#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/Obras.h"
#include "sagres_export/TextoSql.h"

namespace sql {

/// 37. ObraConclusao: obras concluídas no mês; a condição de entidade fica entre os dois limites, dentro
/// dos parênteses. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kObraConclusaoAntes{"SELECT * FROM CADOBRA A  WHERE (A.DATACON >= ?"};
inline constexpr TextoSql kObraConclusaoDepois{" AND A.DATACON <= ?)"};
inline constexpr ComandoEntidade kObraConclusao{kObraConclusaoAntes.vista(), "A",
                                                kObraConclusaoDepois.vista()};

} // namespace sql

/// Arquivo 37 (ObraConclusao.txt): as obras concluídas no mês.
class ObraConclusao : public GeradorArquivo
{
public:
    ObraConclusao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
