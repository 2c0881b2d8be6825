#pragma once

#include <QObject>

class QWidget;

/// Cor de foco de toda a aplicação: o campo de edição com o foco (texto, número, data, lista editável,
/// memo) ganha fundo verde-dinheiro e volta à cor anterior ao perder o foco. Controles com a propriedade
/// dinâmica "tag" igual a 99 ficam de fora.
class CorFoco : public QObject
{
    Q_OBJECT
public:
    /// Instala o filtro na aplicação (uma vez; chamadas seguintes não fazem nada).
    static void instala();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using QObject::QObject;
};
