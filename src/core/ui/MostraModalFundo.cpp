#include "core/ui/MostraModalFundo.h"

#include <QDialog>

int MostraModalFundo(QDialog* Form)
{
    if (!Form)
        return 0;
    const int r = Form->exec();
    return r == QDialog::Rejected ? 2 : r;
}
