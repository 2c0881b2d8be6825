#pragma once

#include "platform/base/Decimal.h"

#include <QLineEdit>

#include <optional>

/// Edição de valor: digitado com vírgula decimal (pontos só de milhar), mostrado "1.234,56" fora do
/// foco; vazio quando não há valor. O ponto fora do milhar ("12.5") e, num campo de valor do Tribunal
/// com o limite de algarismos antes da vírgula (defineAlgarismos), o negativo, o de algarismos a mais ou o
/// de mais de duas casas não vão ao registro e são recusados, com aviso que nomeia o campo, quando a
/// edição termina (saída do controle, Enter, botão que grava); o registro fica com o valor que tinha.
class EditaValor : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditaValor(QWidget* parent = nullptr);

    /// Valor digitado; vazio quando não há texto ou o texto não é um número (ponto fora do milhar).
    std::optional<Decimal> valor() const;
    /// Mostra o valor com duas casas (vazio: esvazia).
    void defineValor(const std::optional<Decimal>& valor);
    /// Algarismos antes da vírgula que o campo leva (0: sem limite, com sinal).
    void defineAlgarismos(int algarismos);
    /// Verdadeiro quando o texto vai ao campo (vazio ou dentro do limite); senão mostra o aviso, põe o
    /// foco no controle e devolve falso.
    bool confere();

protected:
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QString recusa() const;
};
