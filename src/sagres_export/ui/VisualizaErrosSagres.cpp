/*
 * Builds the error report from the log dataset and a header read for the current exercise, then
 * shows it in a preview under the given parent, along with the given folder.
 */
#include "sagres_export/ui/VisualizaErrosSagres.h"

#include "core/BaseDados.h"
#include "platform/ui/MedidorFonte.h"
#include "platform/ui/PreviaRelatorio.h"
#include "sagres_export/RelatorioErrosSagres.h"

void VisualizaErrosSagres(const Dataset& log, QWidget* pai, const QString& pasta)
{
    const auto cabecalho = RelatorioErrosSagres::leCabecalho(dm->qrCliente, ExercicioSAGRES);
    PreviaRelatorio::mostra(RelatorioErrosSagres::gera(log, cabecalho, MedidorFonte()), pai, pasta);
}
