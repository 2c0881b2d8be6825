#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// Parâmetros de configuração do módulo em [PCEPB] do TCEPBPARAM.INI: o uso do cadastro de licitações do
/// módulo e três códigos que o usuário não vê, regravados como foram lidos.
class TFrmEnte : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmEnte(QWidget* parent = nullptr);

    QLabel* pTitulo;
    QGroupBox* GroupBox1;
    QCheckBox* chLicita;
    QLineEdit* edEnte;
    QLineEdit* edReceita;
    QLineEdit* edDespesa;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    /// Grava as quatro chaves; uma falha de gravação segue para a caixa de erro da aplicação.
    void btnOKClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
};

extern TFrmEnte* FrmEnte;
