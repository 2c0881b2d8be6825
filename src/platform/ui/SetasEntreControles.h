#pragma once

#include <QObject>

class QWidget;

/// Enter e seta para baixo num controle levam o foco ao próximo controle da ordem de tabulação, seta
/// para cima ao anterior; o Enter não chega ao controle.
class SetasEntreControles : public QObject
{
    Q_OBJECT
public:
    /// Liga o comportamento ao controle (um filtro de eventos comum a todos).
    static void instala(QWidget* controle);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using QObject::QObject;
};
