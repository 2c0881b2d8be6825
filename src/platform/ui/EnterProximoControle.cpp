#include "platform/ui/EnterProximoControle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

// O foco vai ao controle seguinte (ou anterior) da cadeia que aceita foco pelo Tab, na mesma janela.
void moveFoco(QWidget* atual, bool avanca)
{
    QWidget* janela = atual->window();
    for (QWidget* p = avanca ? atual->nextInFocusChain() : atual->previousInFocusChain(); p && p != atual;
         p = avanca ? p->nextInFocusChain() : p->previousInFocusChain()) {
        if (p->window() == janela && p != janela && p->isEnabled() && p->isVisible() &&
            (p->focusPolicy() & Qt::TabFocus) && !p->focusProxy()) {
            p->setFocus(avanca ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace

EnterProximoControle::EnterProximoControle(QObject* dono, QWidget* janela, Setas setas)
    : QObject(dono), m_janela(janela), m_setas(setas)
{
}

void EnterProximoControle::instala(QWidget* janela)
{
    qApp->installEventFilter(new EnterProximoControle(janela, janela, Setas::Nao));
}

void EnterProximoControle::instalaNoControle(QWidget* controle, Setas setas)
{
    static auto* soEnter = new EnterProximoControle(qApp, nullptr, Setas::Nao);
    static auto* comSetas = new EnterProximoControle(qApp, nullptr, Setas::Sim);
    controle->installEventFilter(setas == Setas::Sim ? comSetas : soEnter);
}

bool EnterProximoControle::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Com Ctrl, Alt ou Shift as setas seguem para o controle (seleção de texto, atalhos).
    const bool semModificador = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    bool avanca = true;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (m_setas == Setas::Nao || !semModificador)
            return false;
        avanca = tecla->key() == Qt::Key_Down;
        break;
    default:
        return false;
    }
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w)
        return false;
    if (m_janela && (w->window() != m_janela || w == m_janela))
        return false;
    QWidget* atual = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    // Enter num botão o pressiona (TecladoAplicacao), em toda janela.
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QPushButton*>(atual))
        return false;
    moveFoco(atual, avanca);
    return true;
}
