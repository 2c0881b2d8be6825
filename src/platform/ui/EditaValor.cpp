/*
 * Provides a right-aligned line edit for a decimal value. recusa builds the warning for the
 * current text, using the digit limit read back from the kAlgarismosValor property, and returns
 * empty when the text is accepted. confere shows that warning and returns focus to the field.
 * Focus out either queues a delayed warning or rewrites an accepted value with two decimals. Enter
 * with refused text is swallowed.
 */
#include "platform/ui/EditaValor.h"

#include "platform/app/Mensagem.h"
#include "platform/regional/Regional.h"
#include "platform/ui/ConfereDigitacao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

EditaValor::EditaValor(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Starts with 0 as the digit count; defineAlgarismos reapplies protegeValor with the caller's
    // limit.
    digitacao::protegeValor(this, 0);
}

void EditaValor::defineAlgarismos(int algarismos)
{
    digitacao::protegeValor(this, algarismos);
}

std::optional<Decimal> EditaValor::valor() const
{
    return regional::leValor(text());
}

void EditaValor::defineValor(const std::optional<Decimal>& valor)
{
    if (valor)
        setText(regional::formataValor(*valor, 2));
    else
        clear();
}

QString EditaValor::recusa() const
{
    return digitacao::recusaTextoValor(digitacao::nomeDoCampo(this, QStringLiteral("Valor")), text(),
                                       property(digitacao::kAlgarismosValor).toInt());
}

bool EditaValor::confere()
{
    const QString aviso = recusa();
    if (aviso.isEmpty())
        return true;
    mensagem::mostra(digitacao::kTitulo, aviso, mensagem::Icone::Aviso);
    digitacao::voltaParaCorrigir(this);
    return false;
}

void EditaValor::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    // Refused text is left exactly as typed so the user can correct it.
    if (const QString aviso = recusa(); !aviso.isEmpty()) {
        // Como na data: outra janela (uma caixa de mensagem) não termina a edição; o botão que grava
        // confere, o que descarta não precisa.
        const bool outraJanela =
            evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason;
        if (!outraJanela && !qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            digitacao::avisaDepois(this, aviso, true);
        return;
    }
    // An empty field yields no value and stays empty; only a parsed value is rewritten in the
    // two-decimal form.
    if (const auto v = valor())
        setText(regional::formataValor(*v, 2));
}

void EditaValor::keyPressEvent(QKeyEvent* evento)
{
    // A refused Enter is accepted and kept from QLineEdit, so returnPressed and any default button
    // do not fire.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && !confere()) {
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}
