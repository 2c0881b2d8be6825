#pragma once

#include "platform/db/ConsultaSql.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// Pesquisa de vínculos de aplicação: árvore de grupos ("GGG   nome do grupo") e vínculos
/// ("GGG CCC   nome"). `CHECK` marcado mostra só os vínculos com ficha de receita, de despesa ou conta.
/// Com o resultado 1, o registro atual de `cdsLocVinculo` é o último vínculo escolhido na árvore.
class TFrmPesquisaVinculo : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPesquisaVinculo(QWidget* owner = nullptr);

    db::ConsultaSql cdsLocVinculo;
    QTreeWidget* TreeView1;
    QPushButton* btnOk;
    QPushButton* BitBtn1;
    QCheckBox* CHECK;

    /// Recarrega a árvore (a cada ativação da janela e a cada clique em `CHECK`).
    void CarregaArvore();

protected:
    void changeEvent(QEvent* evento) override;

private slots:
    void CHECKClick();
    void TreeView1Click(QTreeWidgetItem* item);
    void TreeView1Change(QTreeWidgetItem* atual);

private:
    bool m_carregando = false;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmPesquisaVinculo* FrmPesquisaVinculo;

namespace msgvinculo {
inline const QString kEscolha = QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!");
}
