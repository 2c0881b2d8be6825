#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/Obras.h"
#include "sagres_export/TextoSql.h"

namespace sql {

/// Parâmetro: último dia do mês.
inline constexpr ComandoEntidade kObraInicio{kObrasIniciadasAntes.vista(), "A", {}};

} // namespace sql

/// Arquivo 36 (ObraInicio.txt): o início de toda obra iniciada até o fim do mês, com a estimativa.
class ObraInicio : public GeradorArquivo
{
public:
    ObraInicio();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
