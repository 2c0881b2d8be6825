#pragma once

#include "platform/report/Definicao.h"
#include "platform/report/MedidorTexto.h"
#include "platform/report/ModeloPagina.h"

class Dataset;

namespace relatorio {

/// Monta o relatório sobre as linhas do dataset, na ordem em que estão, e devolve as páginas.
/// Um campo inexistente (de grupo, texto ou soma) lança ErroDataset.
Documento gera(const Definicao& definicao, const Dataset& dados, const MedidorTexto& medidor);

} // namespace relatorio
