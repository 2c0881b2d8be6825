#pragma once

#include "mapping/PesquisaLista.h"

#include <QDialog>

class DatasetModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

/// Seletor das listas do tribunal ("LISTA"). Quem chama define `LISTA`, o título `pNome`, a faixa
/// `lblStatus` e, se quiser, o filtro de código `edCodigo`; mostra-o por MostraModalFundo e, com o
/// resultado 1 e a lista não vazia, lê CODIGO do registro atual de `cdsDados()`.
class TFLista : public QDialog
{
    Q_OBJECT
public:
    explicit TFLista(QWidget* parent = nullptr);

    QString LISTA;

    QLabel* pNome;
    QLineEdit* edCodigo;
    QLineEdit* edPesquisa;
    QPushButton* BitPesquisar;
    QTableView* DBGrid1;
    QLabel* lblStatus;
    QToolButton* spHelp;
    QPushButton* btnOK;
    QPushButton* btncancelar;

    Dataset& cdsDados() { return m_pesquisa.cdsDados(); }

public slots:
    void BitPesquisarClick();
    void spHelpClick();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    PesquisaLista m_pesquisa;
    DatasetModel* m_modelo;
};
