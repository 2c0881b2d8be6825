/*
 * Builds the frameless, semi-transparent wait window and, on every show, decides whether its
 * progress bar is visible and centres the window on its screen. The constructor sets a fixed
 * 400×100 layout with an icon, a caption and a 0–100 bar. `showEvent` reads the bar's "tag"
 * property, so callers set that property before calling `show`.
 */
#include "core/ui/Tfrmaguarde.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

Tfrmaguarde* frmaguarde = nullptr;

Tfrmaguarde::Tfrmaguarde(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint),
      lblCaption(new QLabel(QStringLiteral("Aguarde..."), this)), imgFigura(new QLabel(this)),
      PROGRESS(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmaguarde"));
    setFixedSize(400, 100);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    // 220/255 gives an opacity of about 0.86.
    setWindowOpacity(220.0 / 255.0);

    imgFigura->setObjectName(QStringLiteral("imgFigura"));
    imgFigura->setGeometry(8, 6, 76, 77);
    imgFigura->setAlignment(Qt::AlignCenter);
    imgFigura->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));

    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(96, 22, 283, 40);
    lblCaption->setAlignment(Qt::AlignCenter);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(16);
    fonte.setBold(true);
    lblCaption->setFont(fonte);

    PROGRESS->setObjectName(QStringLiteral("PROGRESS"));
    PROGRESS->setGeometry(5, 84, 390, 14);
    PROGRESS->setRange(0, 100);
    PROGRESS->setFormat(QStringLiteral("%p%"));
    // A tag of 0 means the bar starts hidden; any caller that wants it shown must set a non-zero
    // tag before the next show.
    PROGRESS->setProperty("tag", 0);
}

void Tfrmaguarde::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The tag is checked again on each show, so the same window can appear with or without the
    // bar.
    PROGRESS->setVisible(PROGRESS->property("tag").toInt() != 0);
    // Subtracting the window's own rect centre from the screen centre puts the middle of the
    // 400×100 window on the middle of the screen.
    if (QScreen* tela = screen())
        move(tela->geometry().center() - rect().center());
}
