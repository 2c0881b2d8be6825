#pragma once

#include "annexes/AnexoTCE.h"

/// Anexo I: empenhos emitidos até o mês, por unidade, projeto/atividade e elemento.
class TFAnexoEmpenhos : public AnexoTCE
{
public:
    QString nome() const override { return QStringLiteral("Anexo I"); }
    QString titulo() const override;
    bool exigeMes() const override { return true; }
    /// "REFERÊNCIA : " e o nome do mês em maiúsculas, " DE " e o exercício.
    QString referencia(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    std::vector<Coluna> colunas() const override;
};
