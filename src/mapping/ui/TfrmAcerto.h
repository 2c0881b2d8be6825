#pragma once

#include "mapping/AcertoReferencia.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

/// Acerta a referência de importação: leva uma ação, uma unidade orçamentária ou um programa para a
/// remessa do mês escolhido (`DT_INSERIR` no primeiro dia do mês). Cada "Executar" grava na hora.
class TfrmAcerto : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAcerto(QWidget* parent = nullptr);

    QLabel* pTitulo;
    QGroupBox* gbAcao;
    QLineEdit* Edit2;
    QToolButton* btnconsulta2;
    QComboBox* cboAno2;
    QPushButton* btnExecutar2;
    QGroupBox* gbUnidade;
    QLineEdit* Edit3;
    QToolButton* btnconsulta3;
    QComboBox* cboAno3;
    QPushButton* btnExecutar3;
    QGroupBox* gbPrograma;
    QLineEdit* Edit1;
    QToolButton* btnconsulta;
    QComboBox* cboAno;
    QPushButton* btnExecutar;
    QToolButton* spHelp;
    QPushButton* btncancelar;

public slots:
    void btnExecutarClick();
    void btnExecutar2Click();
    void btnExecutar3Click();
    void btnconsultaClick();
    void btnconsulta2Click();
    void btnconsulta3Click();
    void spHelpClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    void executa(AcertoReferencia::Quadro quadro, QLineEdit* codigo, QComboBox* referencia);
    void consulta(AcertoReferencia::Quadro quadro, QLineEdit* codigo);
};

extern TfrmAcerto* frmAcerto;
