#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/dataset/IndiceTexto.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/NumeroLicitacao.h"

#include <optional>

/// Arquivo 15 (Empenhos.txt): os empenhos do mês, com classificação, subelemento do tribunal, licitação,
/// credor, fonte de recurso e ordenador, validados linha a linha.
class Empenhos : public GeradorArquivo
{
public:
    Empenhos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;

private:
    // Da execução em curso: as tabelas do tribunal (uma que falta ou não se lê fica de fora, sem a sua
    // checagem) e o ano da licitação.
    std::optional<Dataset> m_elementos, m_subelementos;
    // As buscas por linha vão a índices de texto montados uma vez (não varrem as tabelas).
    IndiceTexto m_indiceElementos, m_indiceSubelementos;
    NumeroLicitacao m_licitacao;
};
