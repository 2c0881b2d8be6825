#pragma once

#include "platform/db/ConsultaSql.h"

#include <QString>

#include <vector>

/// Um vínculo de aplicação do seletor `TFrmPesquisaVinculo`: a chave (grupo e código) e os textos da
/// árvore ("GGG   nome do grupo" e "GGG CCC   nome").
struct ItemVinculo
{
    QString grupo;
    QString vinculo;
    QString textoGrupo;
    QString texto;
};

/// A lista do seletor de vínculos de aplicação.
namespace pesquisavinculo {

/// Abre em `cdsLocVinculo` os vínculos com o nome do grupo, por grupo e código (com `soComFicha`, só os
/// que têm ficha de receita, de despesa ou conta) e os devolve na mesma ordem.
std::vector<ItemVinculo> abre(db::ConsultaSql& cdsLocVinculo, bool soComFicha);

} // namespace pesquisavinculo
