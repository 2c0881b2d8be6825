#pragma once

#include "platform/dataset/Dataset.h"

#include <QDialog>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

/// O comum dos seletores de listas do tribunal ("LISTA"): título `pNome`, pesquisa por código e
/// descrição, a grade, a faixa `lblStatus` e o rodapé (ajuda, OK com resultado 1, Voltar). Seta para
/// baixo numa caixa de pesquisa vai à grade; Enter ou duplo clique na grade confirma.
class JanelaLista : public QDialog
{
    Q_OBJECT
public:
    QLabel* pNome;
    QLineEdit* edCodigo;
    QLineEdit* edPesquisa;
    QPushButton* BitPesquisar;
    QTableView* DBGrid1;
    QLabel* lblStatus;
    QToolButton* spHelp;
    QPushButton* btnOK;
    QPushButton* btncancelar;

    virtual Dataset& cdsDados() = 0;

public slots:
    virtual void BitPesquisarClick() = 0;
    virtual void spHelpClick() = 0;

protected:
    /// Monta a janela; a grade recebe o modelo por ligaModelo().
    JanelaLista(QWidget* parent, const QSize& tamanho);

    /// Põe o modelo na grade: a linha atual da grade é o registro atual de cdsDados().
    void ligaModelo(QAbstractItemModel* modelo);

    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
