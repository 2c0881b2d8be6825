#pragma once

#include "mapping/RelacionamentoCatec.h"
#include "mapping/ui/JanelaMapeamento.h"
#include "platform/ui/FilhosAntesDosDados.h"

class GradeDataset;
class ModeloMapeamento;
class QAction;
class QMenu;
class QPushButton;

/// "Relacionamento das Categorias Econômicas - SAGRES": o subelemento do tribunal de cada categoria
/// econômica que os empenhos usam.
class TFrmRelacionarCATEC : public JanelaMapeamento
{
    Q_OBJECT
public:
    explicit TFrmRelacionarCATEC(QWidget* parent = nullptr);
    ~TFrmRelacionarCATEC() override;

    RelacionamentoCatec& logica() { return m_logica; }

    GradeDataset* DBGrid1;
    QMenu* PopupMenu1;
    QAction* LimparaCategoriaTCE1;
    QPushButton* btnOK;
    QPushButton* btncancelar;

public slots:
    void FormShow() override;
    void DBGrid1KeyDown(int tecla);
    void DBGrid1DblClick();
    void LimparaCategoriaTCE1Click();
    void btnOKClick();

private:
    RelacionamentoCatec m_logica;
    ModeloMapeamento* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmRelacionarCATEC* FrmRelacionarCATEC;
