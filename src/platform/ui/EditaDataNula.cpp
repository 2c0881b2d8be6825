/*
 * Provides a masked line edit for a date that may stay empty, with a calendar popup reused across
 * openings. m_confirmado holds the last text that was confirmed or set by code, so dataConfirmada
 * fires only when an edit ends with different text. valida accepts a field with no digits or a
 * text that parses as a date. confere warns and returns focus to the field. Focus out, Enter and a
 * calendar click each end the edit and pass through confirma.
 */
#include "platform/ui/EditaDataNula.h"

#include "platform/app/Mensagem.h"
#include "platform/regional/Regional.h"
#include "platform/ui/ConfereDigitacao.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

EditaDataNula::EditaDataNula(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(kMascara);
    // The starting confirmed text is the empty mask's display, so leaving the field untouched
    // emits nothing.
    m_confirmado = displayText();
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
    // Mask blanks and slashes alone count as empty; a single digit, as in "1_/__/____", makes the
    // field non-empty and therefore invalid until complete.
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
    // A date set by code counts as already confirmed, so no dataConfirmada follows until the user
    // changes it.
    m_confirmado = displayText();
}

bool EditaDataNula::confere()
{
    if (valida())
        return true;
    mensagem::mostra(
        digitacao::kTitulo,
        digitacao::mensagemData(digitacao::nomeDoCampo(this, QStringLiteral("Data")), displayText()),
        mensagem::Icone::Aviso);
    digitacao::voltaParaCorrigir(this);
    return false;
}

bool EditaDataNula::confirmaDigitacao()
{
    if (!confere())
        return false;
    confirma();
    return true;
}

void EditaDataNula::confirma()
{
    // Comparing with the last confirmed text keeps two endings of the same edit, such as Enter
    // then focus out, from emitting twice.
    if (displayText() == m_confirmado)
        return;
    m_confirmado = displayText();
    emit dataConfirmada();
}

void EditaDataNula::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    // Outra janela (uma caixa de mensagem, o calendário) não termina a edição.
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason)
        return;
    if (valida()) {
        confirma();
        return;
    }
    // When focus moved to a button, no delayed warning is queued and the invalid text stays
    // unconfirmed.
    if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
        return;
    digitacao::avisaDepois(
        this, digitacao::mensagemData(digitacao::nomeDoCampo(this, QStringLiteral("Data")), displayText()), true);
}

void EditaDataNula::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // A rejected Enter is accepted and not passed to QLineEdit, so it does not go on to
        // trigger returnPressed or a default button.
        if (!confere()) {
            evento->accept();
            return;
        }
        confirma();
    }
    QLineEdit::keyPressEvent(evento);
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
            // setText does not end the edit by itself, so confirma is called after dataEscolhida
            // is emitted.
            setText(regional::formataData(d));
            emit dataEscolhida(d);
            confirma();
        });
    }
    if (data().isValid())
        m_calendario->setSelectedDate(data());
    m_calendario->move(mapToGlobal(QPoint(0, height())));
    m_calendario->show();
}
