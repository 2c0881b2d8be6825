#pragma once

#include "platform/db/ConsultaSql.h"
#include "mapping/PesquisaUnidadeOrc.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class DatasetModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QToolButton;

/// Pesquisa de unidades orçamentárias do exercício por código, começo do nome ou partes do nome. Com o
/// resultado 1, o registro atual de `Query1` (`CODLO`, `NOME`) é a unidade escolhida.
class TFrmPesqUnidadeOrc : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPesqUnidadeOrc(QWidget* owner = nullptr);

    db::ConsultaSql Query1;

    QGroupBox* RadioGroup1;
    QRadioButton* rbCodigo;
    QRadioButton* rbComeca;
    QRadioButton* rbContem;
    QLineEdit* MaskEdit1;
    QPushButton* BitBtn3;
    QTableView* DBGrid1;
    QToolButton* btnPrimeiro;
    QToolButton* btnAnterior;
    QToolButton* btnProximo;
    QToolButton* btnUltimo;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QStatusBar* StatusBar1;

    /// A opção escolhida no grupo de opções.
    PesquisaUnidadeOrc::Opcao opcao() const;

public slots:
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void move(int registro);
    void mostraRegistro();
    void habilitaNavegacao();

    DatasetModel* m_modelo;
    QLabel* m_painel;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmPesqUnidadeOrc* FrmPesqUnidadeOrc;
