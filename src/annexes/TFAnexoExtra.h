#pragma once

#include "annexes/AnexoRazaoExtra.h"

/// Anexo VI: contas extraorçamentárias no período, uma por linha, por entidade.
class TFAnexoExtra : public AnexoRazaoExtra
{
public:
    QString nome() const override { return QStringLiteral("Anexo VI"); }
    QString titulo() const override;
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    std::vector<Coluna> colunas() const override;
};
