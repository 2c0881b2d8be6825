#pragma once

#include "report/Definicao.h"
#include "report/MedidorTexto.h"
#include "report/ModeloPagina.h"

class Dataset;

namespace relatorio {

/// Monta o relatório sobre as linhas do dataset, na ordem em que estão, e devolve as páginas.
/// Um campo inexistente (de grupo, texto ou soma) lança ErroDataset.
Documento gera(const Definicao& definicao, const Dataset& dados, const MedidorTexto& medidor);

} // namespace relatorio
