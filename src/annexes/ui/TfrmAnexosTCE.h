#pragma once

#include "annexes/SelecaoAnexos.h"
#include "core/ui/JanelaFilha.h"
#include "platform/report/ModeloPagina.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <functional>

class ComboEntidade;
class EditaDataNula;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// "Anexos PB": o mês ou o período, a entidade e a lista dos anexos; um clique na lista verifica a
/// escolha e imprime o anexo da linha na visualização, com a janela de espera enquanto monta.
class TfrmAnexosTCE : public JanelaFilha
{
    Q_OBJECT
public:
    explicit TfrmAnexosTCE(QWidget* parent = nullptr);
    ~TfrmAnexosTCE() override;

    /// Onde os anexos montados são mostrados (a visualização maximizada, 100 %); os testes trocam.
    using Visualizacao = std::function<void(relatorio::Documento documento, QWidget* pai)>;
    static Visualizacao instalaVisualizacao(Visualizacao visualizacao);

    const SelecaoAnexos& selecao() const { return m_selecao; }

    // Componentes
    QGroupBox* RzGroupBox2;
    QComboBox* CBMES;
    QGroupBox* RzGroupBox1;
    EditaDataNula* evDataIni;
    EditaDataNula* evDataFim;
    QGroupBox* RzGroupBox4;
    ComboEntidade* cboEnt;
    QGroupBox* GVin;
    QLineEdit* VGRUPO;
    QLineEdit* VCODIGO;
    QPushButton* BitBtn2;
    QLabel* LVINCULO;
    QTreeWidget* lstMunicipais;

public slots:
    void CBMESChange(int indice);
    void cboEntChange(int indice);
    void BitBtn2Click();
    void lstMunicipaisClick();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();

    SelecaoAnexos m_selecao;
    bool m_mostrada = false;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TfrmAnexosTCE* frmAnexosTCE;
