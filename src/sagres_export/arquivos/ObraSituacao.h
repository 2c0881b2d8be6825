#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/Obras.h"
#include "sagres_export/TextoSql.h"

namespace sql {

/// Parâmetro: último dia do mês.
inline constexpr ComandoEntidade kObraSituacao{kObrasIniciadasAntes.vista(), "A", {}};

} // namespace sql

/// Arquivo 38 (ObraSituacao.txt): a situação de toda obra iniciada até o fim do mês.
class ObraSituacao : public GeradorArquivo
{
public:
    ObraSituacao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
