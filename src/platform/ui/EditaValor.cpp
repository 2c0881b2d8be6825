#include "platform/ui/EditaValor.h"

#include "platform/regional/Regional.h"

#include <QRegularExpressionValidator>

EditaValor::EditaValor(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]*)?")), this));
}

std::optional<Decimal> EditaValor::valor() const
{
    QString t = text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.remove(u'.');
    t.replace(u',', u'.');
    return Decimal::deTexto(t);
}

void EditaValor::defineValor(const std::optional<Decimal>& valor)
{
    if (valor)
        setText(regional::formataValor(*valor, 2));
    else
        clear();
}

void EditaValor::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    if (const auto v = valor())
        setText(regional::formataValor(*v, 2));
}
