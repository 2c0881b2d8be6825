/*
 * Checks the frameless wait window: its caption, size and bar maximum of 100, and that the bar
 * shows only if its "tag" property is set before show.
 */
#include "core/ui/Tfrmaguarde.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

TEST(Tfrmaguarde, RotuloEBarraSoComTag)
{
    Tfrmaguarde j;
    EXPECT_EQ(j.lblCaption->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(j.size(), QSize(400, 100));
    EXPECT_TRUE(j.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(j.PROGRESS->maximum(), 100);
    j.show();
    EXPECT_FALSE(j.PROGRESS->isVisible()) << "ninguém liga a barra";
    j.hide();
    j.PROGRESS->setProperty("tag", 1);
    j.show();
    EXPECT_TRUE(j.PROGRESS->isVisible());
}
