#pragma once

#include "mapping/ChaveLicitacao.h"

#include <QDialog>

class DatasetModel;
class GradeDataset;
class QLineEdit;
class QPushButton;

/// Janela das linhas de uma licitação (participantes, propostas): a licitação e a modalidade só para
/// leitura, a grade `GridPro`, "&Salvar" e "&Voltar". A lógica nasce na primeira exibição, com a chave
/// que quem abre a janela definiu.
class JanelaLinhasLicitacao : public QDialog
{
    Q_OBJECT
public:
    /// Chave da licitação, definida por quem abre a janela antes de mostrá-la.
    int EMPRESA = 0;
    QString NUMERO;
    QString MODALIDADE;

    QLineEdit* edLicitacao;
    QLineEdit* edModalidade;
    GradeDataset* GridPro;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void btnOKClick();

protected:
    JanelaLinhasLicitacao(QWidget* owner, const QString& nome, const QString& titulo, const QSize& tamanho);

    void showEvent(QShowEvent* evento) override;
    /// Cria a lógica da chave, abre os dados e liga o modelo à grade; devolve o modelo.
    virtual DatasetModel* abre(const ChaveLicitacao& chave) = 0;
    /// Grava as linhas da grade.
    virtual void salva() = 0;

    /// O modelo da grade (nulo enquanto os dados não abriram).
    DatasetModel* m_modelo = nullptr;

private:
    bool m_aberta = false;
};
