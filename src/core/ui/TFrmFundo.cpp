/*
 * Keeps one translucent backdrop per modal level. Each instance writes itself into its level's
 * global slot when built and clears the slot when destroyed, which is how MostraModalFundo finds
 * the first free level. Once the backdrop is shown modally, its timer fires and the backdrop runs
 * X's own modal loop on top of itself. It then ends its own loop with X's result, since Esc and
 * the close button cannot end it earlier.
 */
#include "core/ui/TFrmFundo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

TFrmFundo* FrmFundo = nullptr;
TFrmFundo* FrmFundo2 = nullptr;
TFrmFundo* FrmFundo3 = nullptr;
TFrmFundo* FrmFundo4 = nullptr;
TFrmFundo* FrmFundo5 = nullptr;

namespace {

TFrmFundo** variavel(int nivel)
{
    // Level 1 maps to index 0 and level 5 to index 4, so only the header's range of 1 to 5 is
    // valid.
    static TFrmFundo** const variaveis[] = {&FrmFundo, &FrmFundo2, &FrmFundo3, &FrmFundo4, &FrmFundo5};
    return variaveis[nivel - 1];
}

} // namespace

TFrmFundo::TFrmFundo(int nivel)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), Timer1(new QTimer(this)), m_nivel(nivel)
{
    // Level 1 is named "FrmFundo" and level 3 is named "FrmFundo3".
    setObjectName(nivel == 1 ? QStringLiteral("FrmFundo") : QStringLiteral("FrmFundo%1").arg(nivel));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(p);
    setAutoFillBackground(true);
    // 200 of 255 leaves the backdrop about 78% opaque.
    setWindowOpacity(200.0 / 255.0);

    // Cobre a área de trabalho (a tela sem a barra de tarefas), ou a tela inteira.
    if (QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect area = tela->availableGeometry();
        if (area.isEmpty())
            area = tela->geometry();
        // Spans from the screen origin to the bottom-right of the area. For example, an area at y
        // 40 that is 1000 high gives a height of 1040, so the backdrop also covers what lies above
        // the area.
        setGeometry(0, 0, area.x() + area.width(), area.y() + area.height());
    }

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(nivel <= 3 ? 100 : 50);
    connect(Timer1, &QTimer::timeout, this, &TFrmFundo::Timer1Timer);
    // Started here, so the first timeout arrives as soon as exec() runs the event loop.
    // religaTemporizador restarting a running timer only pushes that timeout back by one interval.
    Timer1->start();
    *variavel(nivel) = this;
}

TFrmFundo::~TFrmFundo()
{
    // Clears the slot only while it still points at this instance, so a later backdrop registered
    // on the same level keeps its slot.
    if (*variavel(m_nivel) == this)
        *variavel(m_nivel) = nullptr;
}

// Esc reaches reject(), and doing nothing keeps the backdrop up until X's result ends it.
void TFrmFundo::reject() {}

void TFrmFundo::closeEvent(QCloseEvent* evento)
{
    evento->ignore(); // o fundo só termina com o resultado da janela que mostra
}

void TFrmFundo::religaTemporizador()
{
    // Once the first timeout has run, later show or activation events (such as when the backdrop
    // is active again after X closes) do not run X a second time.
    if (!m_disparou)
        Timer1->start();
}

void TFrmFundo::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_nivel <= 3)
        religaTemporizador();
}

void TFrmFundo::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (m_nivel > 3 && evento->type() == QEvent::ActivationChange && isActiveWindow())
        religaTemporizador();
}

void TFrmFundo::Timer1Timer()
{
    // Stopped first because X->exec() runs a nested loop, during which this timer would keep
    // firing.
    Timer1->stop();
    if (m_disparou)
        return;
    m_disparou = true;
    int resultado = 2;
    try {
        // X is null when it was deleted before appearing, and an X that is already visible is not
        // run again; both keep the result at 2.
        if (X && !X->isVisible()) {
            const int r = X->exec();
            // Rejected (0) becomes 2 and done(1) stays 1, so a result of 0 only ever comes from
            // MostraModalFundo finding no free level.
            resultado = r == QDialog::Rejected ? 2 : r;
        }
    } catch (...) {
        // Any exception from X's loop is swallowed and counts as a cancel.
        resultado = 2;
    }
    // Ends the backdrop's own exec with X's result, which MostraModalFundo returns.
    done(resultado);
}
