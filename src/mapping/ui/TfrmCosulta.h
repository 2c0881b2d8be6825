#pragma once

#include "mapping/ConsultaCodigo.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class DatasetModel;
class QLineEdit;
class QPushButton;
class QTableView;

/// Consulta de códigos. Quem chama define `filtro` (o comando base) e `campo` (a cláusula de pesquisa,
/// terminada em "LIKE ?"), textos constantes do programa; mostra a janela por MostraModalFundo e, com o
/// resultado 1, lê a coluna do código no registro atual de `cdsConsulta()`.
class TfrmCosulta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCosulta(QWidget* parent = nullptr);

    QString filtro;
    QString campo;

    QLineEdit* ED;
    QPushButton* btnPesquisar;
    QTableView* DBGrid1;
    QPushButton* btnOK;
    QPushButton* btncancelar;

    db::ConsultaSql& cdsConsulta() { return m_consulta.dados(); }

public slots:
    void btnPesquisarClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostra(const QString& texto);

    ConsultaCodigo m_consulta;
    DatasetModel* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TfrmCosulta* frmCosulta;
