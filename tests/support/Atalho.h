#pragma once

#include <QTest>
#include <QWidget>

/// Alt+letra com o foco em `foco`, como o usuário aciona o botão pelo atalho, e a espera do clique: o
/// atalho aperta o botão na hora e o solta (o clique) só cerca de 100 ms depois.
inline void acionaAtalho(QWidget* foco, Qt::Key letra)
{
    QTest::keyClick(foco, letra, Qt::AltModifier);
    QTest::qWait(200);
}
