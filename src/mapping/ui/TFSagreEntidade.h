#pragma once

#include "mapping/SagresEntidade.h"
#include "mapping/ui/JanelaMapeamento.h"
#include "platform/ui/FilhosAntesDosDados.h"

class GradeDataset;
class ModeloMapeamento;
class QPushButton;
class QToolButton;

/// "Relacionamento das Entidades Contábeis (TOLV - SAGRES)": o código SAGRES de cada entidade.
class TFSagreEntidade : public JanelaMapeamento
{
    Q_OBJECT
public:
    /// A criação desconecta a conexão compartilhada.
    explicit TFSagreEntidade(QWidget* parent = nullptr);
    ~TFSagreEntidade() override;

    SagresEntidade& logica() { return m_logica; }

    GradeDataset* DBGrid1;
    QToolButton* spHelp;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void FormShow() override;
    void btnOKClick();
    void spHelpClick();

private:
    SagresEntidade m_logica;
    ModeloMapeamento* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFSagreEntidade* FSagreEntidade;
