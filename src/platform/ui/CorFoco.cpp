/*
 * Application-wide event filter that paints the Base palette color of the focused edit widget
 * green on FocusIn and restores it on FocusOut. The color to restore is kept in a dynamic property
 * on the widget itself. campoDeEdicao maps the object that received focus to the widget to paint,
 * or to null for anything else. The filter never consumes an event.
 */
#include "platform/ui/CorFoco.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const QColor kVerdeDinheiro(192, 220, 192);
const char* const kCorAnterior = "_corAntesDoFoco";

// O campo que recebe a cor: a lista ou o número quando o foco está na linha de edição interna.
QWidget* campoDeEdicao(QObject* objeto)
{
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w)
        return nullptr;
    // The inner line edit of a combo box or spin box gets the focus events, but the color goes on
    // the enclosing control.
    if (auto* pai = w->parentWidget();
        pai && (qobject_cast<QComboBox*>(pai) || qobject_cast<QAbstractSpinBox*>(pai)))
        w = pai;
    const bool edicao = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                        (qobject_cast<QComboBox*>(w) && static_cast<QComboBox*>(w)->isEditable());
    // Non-editable combo boxes and any widget whose "tag" property is 99 are skipped.
    if (!edicao || w->property("tag").toInt() == 99)
        return nullptr;
    return w;
}

} // namespace

void CorFoco::instala()
{
    // The filter is parented to qApp, so it lives as long as the application. The static pointer
    // makes later calls do nothing.
    static CorFoco* instalado = nullptr;
    if (instalado || !qApp)
        return;
    instalado = new CorFoco(qApp);
    qApp->installEventFilter(instalado);
}

bool CorFoco::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
        return false;
    QWidget* w = campoDeEdicao(objeto);
    if (!w)
        return false;
    QPalette p = w->palette();
    if (evento->type() == QEvent::FocusIn) {
        // The current color is saved only when it is not already green, so a repeated FocusIn does
        // not store green as the color to restore.
        if (p.color(QPalette::Base) != kVerdeDinheiro)
            w->setProperty(kCorAnterior, p.color(QPalette::Base));
        p.setColor(QPalette::Base, kVerdeDinheiro);
        w->setPalette(p);
    } else if (p.color(QPalette::Base) == kVerdeDinheiro) {
        // Só volta a cor quando ninguém a trocou enquanto o campo tinha o foco.
        const QVariant anterior = w->property(kCorAnterior);
        // With no saved color, the application palette's Base color for this widget is used.
        p.setColor(QPalette::Base, anterior.isValid() ? anterior.value<QColor>()
                                                      : QApplication::palette(w).color(QPalette::Base));
        w->setPalette(p);
    }
    return false;
}
