#pragma once

#include "core/ui/JanelaFilha.h"
#include "sagres_export/EntradaExportacao.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <memory>

class ExportacaoSagres;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QToolButton;
class QuadroLog;
class QuadroStatus;

/// A janela de exportação do SAGRES: o mês, a entidade, a unidade, a pasta e os dados do secretário;
/// "Gerar Arquivos" entrega esses valores ao driver da exportação, que responde pela IVisaoExportacao.
/// Durante uma execução os campos ficam bloqueados (só "Cancelar" segue livre) e a janela não fecha:
/// fechar pede o cancelamento e a janela fecha quando o arquivo em geração termina.
class TfrmGeraArquivoTXT : public JanelaFilha, public IVisaoExportacao
{
    Q_OBJECT
public:
    explicit TfrmGeraArquivoTXT(QWidget* parent = nullptr);
    ~TfrmGeraArquivoTXT() override;

    // Componentes
    QFrame* pTitulo;
    QLabel* lblTitulo; ///< "S A G R E S  -  " + exercício
    QComboBox* cboMesSAGRES;
    QLineEdit* edNome;
    QLineEdit* edCPF;
    QComboBox* cbAto;
    QLineEdit* edCaminho;
    QToolButton* btnAbrir;
    QLineEdit* edEmpresa;
    QToolButton* btnEntidade;
    QLabel* lblNome;
    QLineEdit* edUnidade;
    QCheckBox* chINICIAL;
    QCheckBox* chConsolidado;
    QCheckBox* chElenco;
    QCheckBox* chFORNECEDOR;
    QLabel* lblStatus;
    QSplitter* RzSplitter1;
    QuadroStatus* quadroStatus;
    QuadroLog* quadroLog;
    QProgressBar* GParte;
    QProgressBar* GTodos;
    QPushButton* btnGeraArq;
    QPushButton* btnVisualizar;
    QPushButton* BitParar;
    QToolButton* spHelp;

    ExportacaoSagres& exportacao() { return *m_exportacao; }
    ListaStatus& listaStatus() { return m_status; }
    LogErros& logErros() { return m_log; }

    /// Os controles como a entrada de uma execução.
    EntradaExportacao entrada() const;

    bool podeFechar() override;
    bool encerra() override;

    // IVisaoExportacao
    void foca(ControleExportacao controle) override;
    void mostraTitulo(const QString& titulo) override;
    void progressoArquivo(int posicao, int maximo) override;
    void progressoTotal(int posicao, int maximo) override;
    void processaEventos() override;
    void mostraVisualizar(bool visivel) override;
    void emExecucao(bool ativa) override;
    void ocultaLog() override;
    void mostraAguarde(bool visivel, const QString& legenda) override;

public slots:
    void cboMesSAGRESChange();
    void btnEntidadeClick();
    void edEmpresaExit();
    void btnAbrirClick();
    void btnGeraArqClick();
    void BitPararClick();
    void spHelpClick();
    void btnVisualizarClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTitulo();
    QWidget* montaEntradas();
    QWidget* montaRodape();
    void FormShow();
    void fecha();

    ListaStatus m_status;
    LogErros m_log;
    std::unique_ptr<ExportacaoSagres> m_exportacao;
    bool m_mostrada = false;
    bool m_fecharAoTerminar = false;
    bool m_procurandoEntidade = false;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};
