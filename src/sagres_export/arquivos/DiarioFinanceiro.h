#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/NumeracaoDiario.h"

#include <QHash>
#include <QString>

#include <vector>

/// Arquivo 33 (DiarioFinanceiro.txt): numera os lançamentos do mês ainda sem número (todas as
/// entidades, numa conexão própria à mesma base) e escreve um registro por lançamento numerado, com o
/// histórico. Um lote da numeração que não foi gravado vira achado, e o arquivo 34 fica sabendo pela
/// passagem.
class DiarioFinanceiro : public GeradorArquivo
{
public:
    explicit DiarioFinanceiro(int linhasPorLote = NumeracaoDiario::kLinhasPorLote);

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    int m_linhasPorLote;
    std::vector<NumeracaoDiario::LoteRecusado> m_recusados; // da numeração desta execução
    QHash<qint64, QString> m_historicos;                    // número -> o histórico que vale para ele
};
