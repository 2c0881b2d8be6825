#include "platform/ui/FilhosAntesDosDados.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

template <typename T>
void apagaFilhos(QObject* janela)
{
    QList<QPointer<T>> filhos;
    for (T* filho : janela->findChildren<T*>(Qt::FindDirectChildrenOnly))
        filhos << filho;
    for (const QPointer<T>& filho : filhos)
        delete filho.data();
}

} // namespace

FilhosAntesDosDados::~FilhosAntesDosDados()
{
    // O destrutor da janela já rodou: durante a descarga ela não responde mais aos filhos, nem pelos
    // filtros de eventos nem pelas conexões em que ela recebe.
    const QList<QObject*> todos = m_janela->findChildren<QObject*>();
    for (QObject* filho : todos) {
        filho->removeEventFilter(m_janela);
        QObject::disconnect(filho, nullptr, m_janela, nullptr);
    }
    // Os widgets primeiro (as grades soltam os modelos), depois modelos e os demais filhos.
    apagaFilhos<QWidget>(m_janela);
    apagaFilhos<QObject>(m_janela);
}
