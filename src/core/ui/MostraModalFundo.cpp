#include "core/ui/MostraModalFundo.h"

#include "core/ui/TFrmFundo.h"

#include <QPointer>
#include <QScopeGuard>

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

std::optional<int> AbreModal(QDialog* janela, const std::function<void(int)>& le, Fundo fundo)
{
    const QPointer<QDialog> guarda(janela);
    // Liberada também quando a leitura da escolha lança; a que já saiu não é apagada de novo.
    const auto libera = qScopeGuard([&guarda] { delete guarda.data(); });
    int resultado = 2;
    if (fundo == Fundo::Com) {
        resultado = MostraModalFundo(janela);
    } else if (janela) {
        const int r = janela->exec();
        resultado = r == QDialog::Rejected ? 2 : r;
    }
    if (!guarda)
        return std::nullopt;
    if (le)
        le(resultado);
    return resultado;
}
