#pragma once

#include "mapping/ContasCorrentes.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class ComboEntidade;
class DatasetModel;
class EditaDataNula;
class GradeDataset;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

/// Acerta a referência das contas correntes: a data `DT_INSERIR` de cada conta bancária, que a põe na
/// remessa do mês, editada na grade ou em todas as contas listadas de uma vez e gravada por "&Salvar".
class TfrmContaCorrentePI : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmContaCorrentePI(QWidget* parent = nullptr);

    ContasCorrentes contas;

    QLabel* pTitulo;
    QGroupBox* gbEntidade;
    ComboEntidade* cboEnt;
    QPushButton* btnAplicar;
    GradeDataset* DBGrid1;
    QLabel* lblReferencia;
    EditaDataNula* EvDateEdit1;
    QPushButton* BitAlterar;
    QLabel* lblNota;
    QToolButton* spHelp;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void btnAplicarClick();
    void BitAlterarClick();
    void btnOKClick();
    void btncancelarClick();
    void spHelpClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    void atualizaGrade();

    DatasetModel* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TfrmContaCorrentePI* frmContaCorrentePI;
