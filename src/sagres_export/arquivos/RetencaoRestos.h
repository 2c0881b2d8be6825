#pragma once

#include "platform/db/Comando.h"
#include "sagres_export/GeradorArquivo.h"

#include <optional>

/// Arquivo 29 (RetencaoRestos.txt): uma linha por empenho de restos a pagar com retenções lançadas no
/// mês, com a parcela retida do mês e o tipo da retenção.
class RetencaoRestos : public GeradorArquivo
{
public:
    RetencaoRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    std::optional<db::Comando> m_parcela; // a parcela retida do empenho no mês
    std::optional<db::Comando> m_receita; // a primeira receita do empenho
};
