#pragma once

#include "annexes/AnexoTCE.h"

/// Anexo III: empenhos com saldo a pagar na ordem do nome do credor.
class TFAnexoRestosFornecedor : public AnexoTCE
{
public:
    QString nome() const override { return QStringLiteral("Anexo III"); }
    QString titulo() const override;
    bool exigeMes() const override { return true; }
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const override;
    std::vector<Coluna> colunas() const override;
};
