#include "platform/ui/EnterProximoControle.h"

#include "platform/ui/TecladoAplicacao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace {

// A regra fica no próprio controle ou na janela e morre com eles: o valor é o de Setas.
constexpr char kRegra[] = "_enterProximoControle";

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

void marca(QWidget* w, EnterProximoControle::Setas setas)
{
    w->setProperty(kRegra, static_cast<int>(setas));
    TecladoAplicacao::instala();
}

} // namespace

void EnterProximoControle::instala(QWidget* janela)
{
    marca(janela, Setas::Nao);
}

void EnterProximoControle::instalaNoControle(QWidget* controle, Setas setas)
{
    marca(controle, setas);
}

bool EnterProximoControle::trataTecla(QWidget* controle, const QKeyEvent& tecla)
{
    const int k = tecla.key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if ((!enter && k != Qt::Key_Down && k != Qt::Key_Up) || controle->isWindow())
        return false;
    // A regra do controle; sem ela, a da janela, que vale nos seus controles e não nela mesma.
    QVariant regra = controle->property(kRegra);
    if (!regra.isValid())
        regra = controle->window()->property(kRegra);
    if (!regra.isValid())
        return false;
    // As setas só onde foram pedidas; com Ctrl, Alt ou Shift seguem para o controle (seleção de texto,
    // atalhos).
    if (!enter && (regra.toInt() != static_cast<int>(Setas::Sim) ||
                   (tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier))
        return false;
    moveFoco(QApplication::focusWidget() ? QApplication::focusWidget() : controle, k != Qt::Key_Up);
    return true;
}
