#pragma once

#include <QObject>

class QWidget;

/// Enter (ou o Enter do teclado numérico) leva o foco ao controle seguinte da ordem de tabulação; a
/// tecla não chega ao controle, menos num botão, que o Enter pressiona (TecladoAplicacao). Com as setas,
/// a seta para baixo também avança e a seta para cima volta.
class EnterProximoControle : public QObject
{
    Q_OBJECT
public:
    enum class Setas { Nao, Sim };

    /// Em qualquer controle da janela (só o Enter). Instalado uma vez por janela, vive com ela.
    static void instala(QWidget* janela);
    /// Só no controle dado (um filtro de eventos comum a todos os controles do mesmo modo).
    static void instalaNoControle(QWidget* controle, Setas setas);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    EnterProximoControle(QObject* dono, QWidget* janela, Setas setas);

    QWidget* m_janela;
    Setas m_setas;
};
