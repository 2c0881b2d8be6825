/*
 * Combines a masked line edit and a tool button into an optional date field. The button opens a
 * fresh calendar popup under the widget. Typing in the edit, or picking a day in the calendar,
 * emits editada; dates set by code do not. No check runs when the field loses focus; callers read
 * data or valida.
 */
#include "platform/ui/EditaDataOpcional.h"

#include "platform/regional/Regional.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

EditaDataOpcional::EditaDataOpcional(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_botao(new QToolButton(this))
{
    // Without a blank character in the mask, unfilled positions are spaces, so texto decides
    // emptiness by looking for digits.
    m_edit->setInputMask(QStringLiteral("99/99/9999"));
    m_edit->setFixedWidth(90);
    m_botao->setText(QStringLiteral("..."));
    m_botao->setToolTip(QStringLiteral("Calendário"));
    // The button never takes focus, so clicking it leaves focus in the line edit.
    m_botao->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_botao);
    layout->addStretch();
    setFocusProxy(m_edit);
    connect(m_botao, &QToolButton::clicked, this, &EditaDataOpcional::abreCalendario);
    connect(m_edit, &QLineEdit::textEdited, this, &EditaDataOpcional::editada);
}

QString EditaDataOpcional::texto() const
{
    const QString t = m_edit->text();
    for (QChar c : t) {
        if (c.isDigit())
            return t;
    }
    return {};
}

std::optional<QDate> EditaDataOpcional::data() const
{
    const QString t = texto();
    if (t.isEmpty())
        return std::nullopt;
    return regional::leData(t);
}

bool EditaDataOpcional::valida() const
{
    const std::optional<QDate> d = data();
    return !d || d->isValid();
}

void EditaDataOpcional::defineData(const QDate& data)
{
    if (data.isValid())
        m_edit->setText(regional::formataData(data));
    else
        m_edit->clear();
}

void EditaDataOpcional::limpa()
{
    m_edit->clear();
}

void EditaDataOpcional::abreCalendario()
{
    if (m_edit->isReadOnly() || !m_edit->isEnabled())
        return;
    // A new calendar is built on each opening and deleted when it closes, through
    // WA_DeleteOnClose.
    auto* calendario = new QCalendarWidget(this);
    calendario->setWindowFlags(Qt::Popup);
    calendario->setAttribute(Qt::WA_DeleteOnClose);
    if (const std::optional<QDate> atual = data(); atual && atual->isValid())
        calendario->setSelectedDate(*atual);
    connect(calendario, &QCalendarWidget::clicked, this, [this, calendario](const QDate& escolhida) {
        // defineData changes the text programmatically, which does not emit textEdited, so editada
        // is emitted explicitly after the pick.
        defineData(escolhida);
        calendario->close();
        emit editada();
    });
    calendario->move(mapToGlobal(QPoint(0, height())));
    calendario->show();
}
