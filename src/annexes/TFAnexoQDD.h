#pragma once

#include "annexes/AnexoTCE.h"

/// Anexo V: despesa empenhada até o mês por poder, unidade e funcional, repartida pelo tipo da ação.
class TFAnexoQDD : public AnexoTCE
{
public:
    QString nome() const override { return QStringLiteral("Anexo V"); }
    QString titulo() const override;
    bool exigeMes() const override { return true; }
    /// Os campos calculados VAL_PROJETO, VAL_ATIVIDADE e VAL_OPESPECIAL pelo TIPO da ação.
    void preparaDados(Dataset& dados) const override;
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    std::vector<Coluna> colunas() const override;
};
