#include "sagres_export/ui/VisualizaErrosSagres.h"

#include "core/BaseDados.h"
#include "sagres_export/RelatorioErrosSagres.h"
#include "ui/MedidorFonte.h"
#include "ui/PreviaRelatorio.h"

void VisualizaErrosSagres(const Dataset& log, QWidget* pai)
{
    const auto cabecalho = RelatorioErrosSagres::leCabecalho(dm->qrCliente, ExercicioSAGRES);
    PreviaRelatorio::mostra(RelatorioErrosSagres::gera(log, cabecalho, MedidorFonte()), pai);
}
