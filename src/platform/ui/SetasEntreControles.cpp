/*
 * A single event filter shared by every control it is installed on turns Enter, keypad Enter and
 * the down arrow into a Tab press, and the up arrow into Shift+Tab. instala attaches it, and
 * eventFilter rewrites the key.
 */
#include "platform/ui/SetasEntreControles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void SetasEntreControles::instala(QWidget* controle)
{
    // Created on the first call only and parented to the application, so later calls reuse the
    // same filter.
    static auto* filtro = new SetasEntreControles(qApp);
    controle->installEventFilter(filtro);
}

bool SetasEntreControles::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* controle = qobject_cast<QWidget*>(objeto);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (!controle || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int destino = 0;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        destino = Qt::Key_Tab;
        break;
    case Qt::Key_Up:
        destino = Qt::Key_Backtab;
        break;
    default:
        return false;
    }
    // O controle trata o Tab como sempre: o foco segue a ordem de tabulação da janela.
    QKeyEvent tab(QEvent::KeyPress, destino, destino == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(controle, &tab);
    return true;
}
