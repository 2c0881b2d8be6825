#pragma once

#include "annexes/AnexoRazaoExtra.h"

/// Anexo VII: razão das contas extraorçamentárias no período, por entidade e conta.
class TFAnexoExtraDetalhes : public AnexoRazaoExtra
{
public:
    QString nome() const override { return QStringLiteral("Anexo VII"); }
    QString titulo() const override;
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    std::vector<Coluna> colunas() const override;
};
