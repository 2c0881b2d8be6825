#pragma once

#include "platform/report/ModeloPagina.h"

#include <QByteArray>

namespace relatorio {

/// O documento numa página HTML (UTF-8): as páginas em ordem, do tamanho do papel, com os textos como
/// texto (na ordem de leitura, cada linha onde foi impressa) e as réguas e faixas em SVG. A marcação é
/// XML bem formado; `xhtml` acrescenta a declaração XML.
QByteArray exportaHtml(const Documento& documento, bool xhtml = false);

} // namespace relatorio
