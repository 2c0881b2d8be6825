#pragma once

#include "mapping/ParticipantesLicitacao.h"

#include <QDialog>

#include <memory>

class DatasetModel;
class GradeDataset;
class QLineEdit;
class QPushButton;

/// Lista de participantes de uma licitação: F2 escolhe o fornecedor da linha, F8 exclui a linha.
class TFrmParticipantes : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmParticipantes(QWidget* owner = nullptr);
    ~TFrmParticipantes() override;

    /// Chave da licitação, definida por quem abre a janela antes de mostrá-la.
    int EMPRESA = 0;
    QString NUMERO;
    QString MODALIDADE;

    /// A lógica da janela (existe depois que ela foi mostrada).
    ParticipantesLicitacao* logica() const { return m_logica.get(); }

    QLineEdit* edLicitacao;
    QLineEdit* edModalidade;
    GradeDataset* GridPro;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void btnOKClick();
    void GridProKeyDown(int tecla, Qt::KeyboardModifiers modificadores);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::unique_ptr<ParticipantesLicitacao> m_logica;
    DatasetModel* m_modelo = nullptr;
};

extern TFrmParticipantes* FrmParticipantes;
