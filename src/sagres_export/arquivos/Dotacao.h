#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivo 5, "Dotacao.txt": as dotações orçamentárias somadas por unidade e classificação completa.
/// Sem filtro de entidade; a cláusula de data que deixa em FILTRA_DATA nunca é vazia.
class Dotacao : public GeradorArquivo
{
public:
    Dotacao();

protected:
    void gera(QuadroGerador& quadro) override;
};
