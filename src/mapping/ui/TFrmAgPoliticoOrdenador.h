#pragma once

#include "mapping/CadastroOrdenador.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class DatasetModel;
class EditaDataNula;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

/// Cadastro de ordenadores de despesa por unidade orçamentária: a lista de `VORER_ORDENADOR`, o painel
/// de edição ligado a `dm.cdsORDENADOR` e a cópia do ordenador para todas as unidades.
class TFrmAgPoliticoOrdenador : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAgPoliticoOrdenador(QWidget* parent = nullptr);
    ~TFrmAgPoliticoOrdenador() override;

    CadastroOrdenador cadastro;

    QLabel* pTitulo;
    QPushButton* BitInsirir;
    QPushButton* BitAlterar;
    QPushButton* BitExcluir;
    QPushButton* BitExcluirTodos;
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit3;
    EditaDataNula* EvDBDateEdit1;
    QLineEdit* DBEdit2;
    QPushButton* btnPasta1;
    QLabel* DBText1;
    QPushButton* btnPasta2;
    QLabel* pLista;
    QTableView* DBGrid1;
    QPushButton* BitOk;
    QPushButton* BitCancelar;
    QPushButton* BitSair;

    /// Verdadeiro no modo de edição (depois de "&Inserir" ou "&Alterar").
    bool emEdicao() const { return m_edicao; }

public slots:
    void BitInsirirClick();
    void BitAlterarClick();
    void BitExcluirClick();
    void BitExcluirTodosClick();
    void BitOkClick();
    void BitCancelarClick();
    void btnPasta1Click();
    void btnPasta2Click();
    void DBGrid1DblClick();
    void DBEdit2Exit();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void modoConsulta();
    void modoEdicao();
    /// Mostra nos controles a linha do buffer.
    void mostraBuffer();
    void atualizaLista();
    /// Passa o texto de um controle ao buffer, quando ele está em edição.
    void gravaCampo(const QString& campo, const Valor& valor);
    /// Leva ao buffer a data digitada; falso, com o aviso da edição e o foco nela, quando não é data.
    bool gravaData();

    DatasetModel* m_lista;
    bool m_edicao = false;
    bool m_mostrando = false;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmAgPoliticoOrdenador* FrmAgPoliticoOrdenador;
