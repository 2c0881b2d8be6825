#pragma once

#include "platform/base/Decimal.h"

#include <QLineEdit>

#include <optional>

/// Edição de valor: digitado com vírgula decimal (pontos de milhar aceitos), mostrado "1.234,56" fora
/// do foco; vazio quando não há valor.
class EditaValor : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditaValor(QWidget* parent = nullptr);

    /// Valor digitado; vazio quando não há texto ou o texto não é um número.
    std::optional<Decimal> valor() const;
    /// Mostra o valor com duas casas (vazio: esvazia).
    void defineValor(const std::optional<Decimal>& valor);

protected:
    void focusOutEvent(QFocusEvent* evento) override;
};
