#include "platform/ui/EdicaoPendente.h"

#include "platform/ui/ConfereDigitacao.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EditaValor.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPointer>

namespace edicao {

namespace {

/// Grava o editor aberto de uma célula e o fecha; falso quando o modelo recusou o texto (o aviso vem
/// logo depois, e a grade volta à célula).
bool confirmaCelula(QAbstractItemView* grade)
{
    // As grades não têm widgets fixos nas células: o que está na célula atual é o editor aberto.
    const QModelIndex celula = grade->currentIndex();
    QWidget* editor = celula.isValid() ? grade->indexWidget(celula) : nullptr;
    if (QAbstractItemDelegate* delegate = grade->itemDelegateForIndex(celula); editor && delegate) {
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Também a recusa de um editor que já fechou (o clique no botão tirou o foco da célula).
    const auto* modelo = qobject_cast<const DatasetModel*>(grade->model());
    return !modelo || !modelo->recusaPendente();
}

/// Os avisos de digitação da janela que ainda vão aparecer, nos controles e nas grades, caem.
void descartaAvisos(QWidget* janela)
{
    if (!janela)
        return;
    digitacao::descartaAvisos(janela);
    for (QAbstractItemView* grade : janela->window()->findChildren<QAbstractItemView*>()) {
        if (auto* modelo = qobject_cast<DatasetModel*>(grade->model()))
            modelo->descartaAvisos();
    }
}

} // namespace

bool confirma(QWidget* janela)
{
    if (!janela)
        return true;
    janela = janela->window();
    for (QAbstractItemView* grade : janela->findChildren<QAbstractItemView*>()) {
        if (grade->isVisible() && !confirmaCelula(grade))
            return false;
    }
    const auto emEdicao = [](const QLineEdit* edit) {
        return edit->isVisible() && edit->isEnabled() && !edit->isReadOnly();
    };
    for (EditaDataNula* data : janela->findChildren<EditaDataNula*>()) {
        if (emEdicao(data) && !data->confirmaDigitacao())
            return false;
    }
    for (EditaValor* valor : janela->findChildren<EditaValor*>()) {
        if (emEdicao(valor) && !valor->confere())
            return false;
    }
    return true;
}

void aoGravar(QAbstractButton* botao, QObject* contexto, std::function<void()> acao)
{
    QObject::connect(botao, &QAbstractButton::clicked, contexto, [botao, acao = std::move(acao)] {
        if (confirma(botao->window()))
            acao();
    });
}

void aoDescartar(QAbstractButton* botao, QObject* contexto, std::function<void()> acao)
{
    QObject::connect(botao, &QAbstractButton::clicked, contexto, [botao, acao = std::move(acao)] {
        // A ação pode fechar e apagar a janela.
        const QPointer<QWidget> janela = botao->window();
        descartaAvisos(janela);
        acao();
        descartaAvisos(janela);
    });
}

} // namespace edicao
