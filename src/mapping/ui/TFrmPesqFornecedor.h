#pragma once

#include "mapping/PesquisaFornecedor.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class DatasetModel;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

/// Pesquisa de fornecedores por código, razão social ou nome fantasia. Com o resultado 1, o registro
/// atual de `Query1` é o fornecedor escolhido.
class TFrmPesqFornecedor : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPesqFornecedor(QWidget* owner = nullptr);

    PesquisaFornecedor& logica() { return m_logica; }
    /// Verdadeiro quando há um fornecedor no registro atual.
    bool temEscolha() const { return m_logica.Query1.ativo() && !m_logica.Query1.vazio(); }

    QGroupBox* rgOpcoes;
    QRadioButton* rbCodigo;
    QRadioButton* rbRazaoSocial;
    QRadioButton* rbNomeFantasia;
    QGroupBox* rgFiltro;
    QRadioButton* rbComeca;
    QRadioButton* rbContem;
    QLineEdit* MaskEdit1;
    QPushButton* BitBtn3;
    QTableView* DBGrid1;
    QPushButton* btnPrimeiro;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* btnUltimo;
    QLabel* StatusBar1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn3Click();
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void vaiPara(int registro);
    void mostraRegistro();

    PesquisaFornecedor m_logica;
    DatasetModel* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmPesqFornecedor* FrmPesqFornecedor;
