#pragma once

#include "sagres_export/GeradorSagres.h"

#include <QString>

/// Arquivo 18 (Pagamentos.txt): os pagamentos do mês pelos rateios, com o total do mês de cada empenho e
/// liquidação na unidade.
class Pagamentos : public GeradorArquivo
{
public:
    Pagamentos();

    /// O FROM dos rateios de pagamento (A) com empenho (B), ficha (C), credor (D), conta (E), vínculo (G)
    /// e unidade (T), que o estorno de pagamento também usa.
    static const QString& juncoes();

protected:
    void gera(QuadroGerador& quadro) override;
};
