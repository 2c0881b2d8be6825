#pragma once

#include "annexes/AnexoTCE.h"

/// Anexo IV: bens adquiridos no período e não baixados nele, por tipo (móveis e imóveis).
class TFAnexoBens : public AnexoTCE
{
public:
    QString nome() const override { return QStringLiteral("Anexo IV"); }
    QString titulo() const override;
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    std::vector<Coluna> colunas() const override;
};
