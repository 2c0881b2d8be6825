/*
 * Declares the dialog that acts as the view of a CadastroLicitacao. It implements IVisaoLicitacao
 * privately, so the logic object it owns can switch edit mode, show the record tab, focus a
 * control and refresh the record or the list through the private overrides. The public slots
 * receive the button, combo box and grid events and pass them on. The widget pointers are public
 * so other code can reach the controls.
 */
#pragma once

#include "mapping/CadastroLicitacao.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class ControlesDataset;
class DatasetModel;
class EditaDataNula;
class EditaValor;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

/// Cadastro de licitações homologadas: o registro de uma licitação, a lista por entidade e as
/// sub-janelas de participantes e propostas.
class TFrmLicitacao : public QDialog, private IVisaoLicitacao
{
    Q_OBJECT
public:
    explicit TFrmLicitacao(QWidget* owner = nullptr);
    ~TFrmLicitacao() override;

    // Returns the logic object owned by this dialog. The reference stays valid only while the
    // dialog exists.
    CadastroLicitacao& logica() { return m_logica; }

    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QTabWidget* PG;
    QLineEdit* DBEdit1;
    QComboBox* DBComboBox1;
    QComboBox* DBComboBox2;
    QLineEdit* DBEdit3;
    QToolButton* spEntidade;
    EditaDataNula* EvDBDateEdit1;
    EditaValor* EvDBNumEdit1;
    QLineEdit* DBEdit2;
    QPlainTextEdit* DBMemo1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QComboBox* cboEntidade;
    QTableView* DBGrid1;
    QPushButton* btnOK;
    QPushButton* bntCancela;
    QPushButton* btnSair;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void btnOKClick();
    void bntCancelaClick();
    void spEntidadeClick();
    void BitBtn4Click();
    void BitBtn5Click();
    void cboEntidadeChange();
    void DBGrid1DblClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void defineModoEdicao(bool edicao) override;
    void mostraAbaCadastro() override;
    void focaControle(ControleLicitacao controle) override;
    void atualizaCadastro() override;
    void atualizaLista() override;
    TextosLicitacao textos() const;
    // Takes a global window pointer by reference, with one template instance for each sub-window
    // type.
    template <class Janela> void abreSubJanela(Janela*& global);

    CadastroLicitacao m_logica;
    // Raw pointers with no ownership rule stated here; m_filhosAntes, declared last, governs
    // teardown order.
    ControlesDataset* m_controles;
    DatasetModel* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmLicitacao* FrmLicitacao;
