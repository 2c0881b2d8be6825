#pragma once

#include "mapping/RelacionamentoFonte.h"
#include "mapping/ui/JanelaMapeamento.h"
#include "platform/ui/FilhosAntesDosDados.h"

class GradeDataset;
class ModeloMapeamento;
class QLabel;
class QPushButton;
class QToolButton;

/// "Relacionamento dos Vinculos de Aplicação com a Tabelas do SAGRES": a fonte de recurso do tribunal
/// (lista 01) de cada vínculo de aplicação.
class TFrmRelacionarFonte : public JanelaMapeamento
{
    Q_OBJECT
public:
    /// A criação (`FormCreate`) desconecta a conexão compartilhada.
    explicit TFrmRelacionarFonte(QWidget* parent = nullptr);
    ~TFrmRelacionarFonte() override;

    RelacionamentoFonte& logica() { return m_logica; }

    GradeDataset* DBGrid1;
    QLabel* lblTitulo2;
    QToolButton* spHelp;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void FormShow() override;
    void DBGrid1CellClick();
    void DBGrid1KeyDown(int tecla);
    void btnOKClick();
    void btncancelarClick();
    void spHelpClick();
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    RelacionamentoFonte m_logica;
    ModeloMapeamento* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmRelacionarFonte* FrmRelacionarFonte;
