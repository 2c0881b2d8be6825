#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 5, "Dotacao.txt": as dotações orçamentárias somadas por unidade e classificação completa.
/// Sem filtro de entidade; deixa a sua cláusula de data para o arquivo 6.
class Dotacao : public GeradorArquivo
{
public:
    Dotacao();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
