#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

/// Alt+letra com o foco em `foco`, como o usuário aciona o botão pelo atalho, e a espera do clique: o
/// atalho aperta o botão na hora e só o solta (o clique) cerca de 100 ms depois.
inline void acionaAtalho(QWidget* foco, Qt::Key letra)
{
    QWidget* janela = foco->window();
    QTest::keyClick(foco, letra, Qt::AltModifier);
    const bool solto = QTest::qWaitFor(
        [janela] {
            for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
                if (b->isDown())
                    return false;
            }
            return true;
        },
        5000);
    EXPECT_TRUE(solto) << "o botão do atalho não foi solto";
    QApplication::processEvents();
}
