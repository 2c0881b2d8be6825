/*
 * Date field made of a masked line edit and a button that pops a calendar below the widget.
 * Picking a day writes it back in the regional date format and closes the popup.
 */
#include "annexes/ui/EditaDataCalendario.h"

#include "platform/regional/Regional.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

EditaDataCalendario::EditaDataCalendario(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_botao(new QToolButton(this))
{
    m_edit->setInputMask(QStringLiteral("00/00/0000"));
    m_edit->setFixedWidth(90);
    m_botao->setText(QStringLiteral("..."));
    m_botao->setToolTip(QStringLiteral("Calendário"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_botao);
    // Focus given to the composite widget lands in the line edit.
    setFocusProxy(m_edit);
    connect(m_botao, &QToolButton::clicked, this, &EditaDataCalendario::abreCalendario);
}

QString EditaDataCalendario::text() const
{
    return m_edit->text();
}

void EditaDataCalendario::setText(const QString& texto)
{
    m_edit->setText(texto);
}

void EditaDataCalendario::abreCalendario()
{
    auto* calendario = new QCalendarWidget(this);
    calendario->setWindowFlags(Qt::Popup);
    // The popup deletes itself when closed, so each click creates a fresh one without accumulating
    // widgets.
    calendario->setAttribute(Qt::WA_DeleteOnClose);
    // Text that does not parse as a date, such as an empty field, leaves the calendar on its
    // default selection.
    const QDate atual = regional::leData(m_edit->text());
    if (atual.isValid())
        calendario->setSelectedDate(atual);
    connect(calendario, &QCalendarWidget::clicked, this, [this, calendario](const QDate& escolhida) {
        m_edit->setText(regional::formataData(escolhida));
        calendario->close();
    });
    calendario->move(mapToGlobal(QPoint(0, height())));
    calendario->show();
}
