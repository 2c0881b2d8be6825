#pragma once

#include "annexes/AnexoTCE.h"

/// Anexo II: empenhos com saldo a pagar (CALCULA_APAGAR na data final), um por linha.
class TFAnexoRestos : public AnexoTCE
{
public:
    QString nome() const override { return QStringLiteral("Anexo II"); }
    QString titulo() const override;
    bool exigeMes() const override { return true; }
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    std::vector<Coluna> colunas() const override;
};
