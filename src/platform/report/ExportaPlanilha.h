#pragma once

#include "platform/report/ModeloPagina.h"

#include <QString>

namespace relatorio {

/// Grava o documento numa planilha XLSX de uma folha: cada linha impressa numa linha da planilha, na
/// ordem das páginas, e cada texto na coluna da sua posição horizontal (posições a menos de 1 mm
/// formam uma coluna). Valores no formato brasileiro ("1.234,56") vão como números e datas
/// ("31/12/2013") como datas; o resto como texto. Falso quando o arquivo não pôde ser gravado.
bool exportaPlanilha(const Documento& documento, const QString& arquivo);

} // namespace relatorio
