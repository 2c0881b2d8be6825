#pragma once

#include "mapping/PropostasLicitacao.h"

#include <QDialog>

#include <memory>

class DatasetModel;
class GradeDataset;
class QLineEdit;
class QPushButton;

/// Cadastro das propostas de uma licitação: uma linha por participante, com valor e situação.
class TFrmPropostas : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPropostas(QWidget* owner = nullptr);
    ~TFrmPropostas() override;

    /// Chave da licitação, definida por quem abre a janela antes de mostrá-la.
    int EMPRESA = 0;
    QString NUMERO;
    QString MODALIDADE;

    /// A lógica da janela (existe depois que ela foi mostrada).
    PropostasLicitacao* logica() const { return m_logica.get(); }

    QLineEdit* edLicitacao;
    QLineEdit* edModalidade;
    GradeDataset* GridPro;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void btnOKClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::unique_ptr<PropostasLicitacao> m_logica;
    DatasetModel* m_modelo = nullptr;
};

extern TFrmPropostas* FrmPropostas;
