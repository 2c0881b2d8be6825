#pragma once

#include "platform/db/ConsultaSql.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class DatasetModel;
class QPushButton;
class QTableView;

/// Pesquisa de entidades: lista as entidades da contabilidade (código, nome, código do Tribunal) pelo
/// nome. Com o resultado 1, o registro atual de `cdsLocEmpresa` é a entidade escolhida.
class TFrmPesquisaEmpresa : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPesquisaEmpresa(QWidget* owner = nullptr);

    db::ConsultaSql cdsLocEmpresa;
    QTableView* gridpesquisa;
    QPushButton* btnOk;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    DatasetModel* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmPesquisaEmpresa* FrmPesquisaEmpresa;
