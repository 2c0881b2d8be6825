#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

/// Janela de espera, sem borda, mostrada (não modal) enquanto um trabalho longo corre. A barra
/// `PROGRESS` só aparece quando a sua propriedade dinâmica "tag" não é 0.
class Tfrmaguarde : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrmaguarde(QWidget* owner = nullptr);

    QLabel* lblCaption;
    QLabel* imgFigura;
    QProgressBar* PROGRESS;

protected:
    void showEvent(QShowEvent* evento) override;
};

extern Tfrmaguarde* frmaguarde;
