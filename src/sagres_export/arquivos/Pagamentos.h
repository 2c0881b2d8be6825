#pragma once

#include "platform/base/Decimal.h"
#include "sagres_export/GeradorArquivo.h"

#include <QByteArray>
#include <QHash>
#include <QString>

/// Arquivo 18 (Pagamentos.txt): os pagamentos do mês pelos rateios, com o total do mês de cada empenho e
/// liquidação na unidade. Deixa a sua condição de entidade para o arquivo 19.
class Pagamentos : public GeradorArquivo
{
public:
    Pagamentos();

    /// O FROM dos rateios de pagamento (A) com empenho (B), ficha (C), credor (D), conta (E), vínculo (G)
    /// e unidade (T), que o estorno de pagamento também usa.
    static const QString& juncoes();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    /// O cheque de cada desconto, achado numa consulta agrupada lida uma vez, e as linhas sem repetidas na
    /// ordem de todas as colunas.
    void rearranja(QuadroGerador& quadro, Dataset& linhas) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    QHash<QByteArray, Decimal> m_totais; // o total do mês por unidade, empenho e liquidação
};
