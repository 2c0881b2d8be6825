#pragma once

#include <QDialog>

class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

/// Caminho do editor de texto ([PCEPB] BLOCO_NOTAS) que a lista de status usa para abrir os arquivos
/// gerados. O caminho é gravado como está, sem conferência.
class TfrmCaminhoNotas : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCaminhoNotas(QWidget* parent = nullptr);

    QLabel* pTitulo;
    QGroupBox* GroupBox1;
    QLineEdit* edCaminho;
    QToolButton* btnAbrir;
    QLabel* lblNota;
    QPushButton* btnOK;
    /// Escolha do programa: as pastas e os arquivos ("Aplicativos").
    QFileDialog* OpenDialog1;

public slots:
    void btnAbrirClick();
    /// Grava o caminho; uma falha de gravação segue para a caixa de erro da aplicação.
    void btnOKClick();

protected:
    void showEvent(QShowEvent* evento) override;
};

extern TfrmCaminhoNotas* frmCaminhoNotas;
