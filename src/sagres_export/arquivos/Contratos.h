#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/NumeroLicitacao.h"

/// Arquivo 42 (Contratos.txt): os contratos assinados no mês, de todas as entidades, com o documento do
/// credor e a licitação de cada um. O número da licitação guarda o ano só deste arquivo.
class Contratos : public GeradorArquivo
{
public:
    Contratos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;

private:
    NumeroLicitacao m_licitacao; // da execução em curso
};
