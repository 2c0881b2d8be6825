#pragma once

#include "mapping/SagresUnidade.h"
#include "mapping/ui/JanelaMapeamento.h"
#include "platform/ui/FilhosAntesDosDados.h"

class GradeDataset;
class ModeloMapeamento;
class QPushButton;

/// "Relacionamento das Unidades Orçamentárias (TOLV - SAGRES)": número SAGRES e natureza jurídica das
/// unidades orçamentárias usadas no exercício.
class TFSagresUnidade : public JanelaMapeamento
{
    Q_OBJECT
public:
    explicit TFSagresUnidade(QWidget* parent = nullptr);
    ~TFSagresUnidade() override;

    SagresUnidade& logica() { return m_logica; }

    GradeDataset* DBGrid1;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void FormShow() override;
    void btnOKClick();

private:
    SagresUnidade m_logica;
    ModeloMapeamento* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFSagresUnidade* FSagresUnidade;
