#include "platform/ui/EnterProximoControle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

EnterProximoControle::EnterProximoControle(QWidget* janela) : QObject(janela), m_janela(janela) {}

void EnterProximoControle::instala(QWidget* janela)
{
    qApp->installEventFilter(new EnterProximoControle(janela));
}

bool EnterProximoControle::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w || !w->isWidgetType() || w->window() != m_janela || w == m_janela)
        return false;
    // O foco vai ao próximo controle da cadeia que aceita foco pelo Tab.
    QWidget* atual = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    for (QWidget* p = atual->nextInFocusChain(); p && p != atual; p = p->nextInFocusChain()) {
        if (p->window() == m_janela && p->isEnabled() && p->isVisible() &&
            (p->focusPolicy() & Qt::TabFocus) && !p->focusProxy()) {
            p->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}
