#pragma once

#include "mapping/PesquisaCatec.h"

#include <QDialog>

class DatasetModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

/// Seletor dos subelementos do tribunal de um elemento ("LISTA"). Quem chama define `ELEMENTO`,
/// `DESDOBRO`, o título `pNome` e a faixa `lblStatus`; com o resultado 1 e a lista não vazia, lê SUB e
/// DESCRICAO do registro atual de `cdsDados()`.
class TFListaCATEC : public QDialog
{
    Q_OBJECT
public:
    explicit TFListaCATEC(QWidget* parent = nullptr);
    ~TFListaCATEC() override;

    QString ELEMENTO;
    QString DESDOBRO;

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
    void DBGrid1TitleClick(int coluna);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostraLinhas();

    PesquisaCatec m_pesquisa;
    DatasetModel* m_modelo;
};
