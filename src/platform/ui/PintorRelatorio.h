#pragma once

#include "platform/report/ModeloPagina.h"

class QPagedPaintDevice;
class QPainter;

/// Pinta páginas do modelo num QPainter (pré-visualização, impressora, PDF), sem remontar nada: cada
/// linha de texto vai onde a montagem a pôs.
namespace pintor {

/// Pinta a página com a origem no canto do papel; pxPorMm é a escala do dispositivo.
void pintaPagina(QPainter& painter, const relatorio::Pagina& pagina, double pxPorMm);

/// Pinta as páginas de `primeira` a `ultima` (de 1) num dispositivo paginado (impressora, PDF) já
/// aberto no painter, na resolução dele, com a origem no canto do papel.
void pintaPaginas(QPainter& painter, QPagedPaintDevice& dispositivo, const relatorio::Documento& documento,
                  int primeira, int ultima);

} // namespace pintor
