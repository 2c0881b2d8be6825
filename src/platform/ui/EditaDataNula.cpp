#include "platform/ui/EditaDataNula.h"

#include "platform/regional/Regional.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>

EditaDataNula::EditaDataNula(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    QAction* botao =
        addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QLineEdit::TrailingPosition);
    botao->setObjectName(QStringLiteral("calendario"));
    connect(botao, &QAction::triggered, this, &EditaDataNula::abreCalendario);
}

QDate EditaDataNula::data() const
{
    return regional::leData(displayText());
}

bool EditaDataNula::vazia() const
{
    for (const QChar c : displayText()) {
        if (c.isDigit())
            return false;
    }
    return true;
}

std::optional<QDate> EditaDataNula::dataOpcional() const
{
    if (vazia())
        return std::nullopt;
    return data();
}

bool EditaDataNula::valida() const
{
    return vazia() || data().isValid();
}

QString EditaDataNula::texto() const
{
    return vazia() ? QString() : text();
}

void EditaDataNula::defineData(const QDate& data)
{
    if (data.isValid())
        setText(regional::formataData(data));
    else
        clear();
}

void EditaDataNula::abreCalendario()
{
    if (isReadOnly() || !isEnabled())
        return;
    if (!m_calendario) {
        m_calendario = new QCalendarWidget(this);
        m_calendario->setWindowFlags(Qt::Popup);
        connect(m_calendario, &QCalendarWidget::clicked, this, [this](const QDate& d) {
            m_calendario->hide();
            defineData(d);
            emit dataEscolhida(d);
        });
    }
    if (data().isValid())
        m_calendario->setSelectedDate(data());
    m_calendario->move(mapToGlobal(QPoint(0, height())));
    m_calendario->show();
}
