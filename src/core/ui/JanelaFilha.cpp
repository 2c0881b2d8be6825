#include "core/ui/JanelaFilha.h"

#include <QCloseEvent>

void JanelaFilha::closeEvent(QCloseEvent* evento)
{
    if (podeFechar())
        evento->accept();
    else
        evento->ignore();
}
