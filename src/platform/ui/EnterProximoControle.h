#pragma once

#include <QObject>

class QWidget;

/// Enter (ou o Enter do teclado numérico) em qualquer controle da janela leva o foco ao controle
/// seguinte; a tecla não chega ao controle. Instalado uma vez por janela, vive com ela.
class EnterProximoControle : public QObject
{
    Q_OBJECT
public:
    static void instala(QWidget* janela);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit EnterProximoControle(QWidget* janela);
    QWidget* m_janela;
};
