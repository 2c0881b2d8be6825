#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/Obras.h"
#include "sagres_export/TextoSql.h"

namespace sql {

/// 35. ObraCadastro: obras iniciadas no mês. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kObraCadastroAntes{
    "SELECT * FROM CADOBRA A  WHERE (A.DATAINI >= ? AND A.DATAINI <= ?)"};
inline constexpr ComandoEntidade kObraCadastro{kObraCadastroAntes.vista(), "A", {}};

} // namespace sql

/// Arquivo 35 (ObraCadastro.txt): as obras iniciadas no mês, com a descrição e o valor.
class ObraCadastro : public GeradorArquivo
{
public:
    ObraCadastro();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
