#include "core/ui/MostraModalFundo.h"

#include "core/ui/TFrmFundo.h"

#include <memory>

int MostraModalFundo(QDialog* Form)
{
    if (!Form)
        return 0;
    std::unique_ptr<TFrmFundo> fundo; // ao sair, libera o fundo e o seu nível
    if (!FrmFundo)
        fundo = std::make_unique<TFrmFundo>();
    else if (!FrmFundo2)
        fundo = std::make_unique<TFrmFundo2>();
    else if (!FrmFundo3)
        fundo = std::make_unique<TFrmFundo3>();
    else if (!FrmFundo4)
        fundo = std::make_unique<TFrmFundo4>();
    else if (!FrmFundo5)
        fundo = std::make_unique<TFrmFundo5>();
    else
        return 0;
    fundo->X = Form;
    return fundo->exec();
}
