#pragma once

#include "platform/ui/FilhosAntesDosDados.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>

#include <functional>

class JanelaFilha;
class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMenuBar;
class QStatusBar;
class QToolButton;

/// Janela principal: pai das janelas filhas (exportação e anexos, uma de cada vez), com o menu, a barra
/// lateral e a barra de estado. Ao ser mostrada pela primeira vez lê a entidade e faz a migração única dos
/// códigos do Tribunal.
///
/// Os itens cujas janelas vêm com outros módulos começam desabilitados: o módulo liga a sua janela com
/// `defineAbertura`, que habilita o item, e o tratador do item (`...Click`) passa a abri-la.
class TFrmPrincipalPB2013 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmPrincipalPB2013(QWidget* parent = nullptr);
    ~TFrmPrincipalPB2013() override;

    using Abertura = std::function<void()>;
    /// Liga um item do menu ou um botão da barra lateral à abertura da sua janela e o habilita.
    void defineAbertura(QObject* item, Abertura abre);

    /// Abre a janela como filha maximizada, fechando antes a que estiver aberta. Falso (e a nova janela
    /// liberada) quando a atual não pôde ser fechada. `anexos` mostra o rótulo da resolução.
    bool abreJanelaFilha(JanelaFilha* janela, bool anexos = false);
    /// A janela filha aberta, ou nula.
    JanelaFilha* janelaFilha() const;
    /// Mostra a janela modal sobre o fundo (MostraModalFundo) e a libera.
    static void abreModal(QDialog* janela);

    /// Libera (ou bloqueia) os itens do menu e os botões da janela; os itens sem janela seguem desabilitados.
    void habilitaNavegacao(bool libera);

    /// Fim pedido pelo sistema (SIGTERM, Ctrl+C): como "Sair", mas sem caixa nenhuma (as mensagens vão
    /// para a saída de erros); os diálogos abertos são cancelados e uma exportação em curso termina o
    /// arquivo em geração, grava o log e só então o programa acaba.
    void encerraPorSinal();

    /// Texto de um painel da barra de estado (0 a 3).
    QString painel(int indice) const;

    // Componentes
    QMenuBar* MainMenu1;
    QAction* CdigodoEnteTransferidor1;
    QAction* RelacionamentodasEntidadesContbeisTOLVSAGRES1;
    QAction* RelacionamentodasUnidadesOramentriasTOLVSAGRES1;
    QAction* N01RelacionamentodaFontedeRecurso1;
    QAction* RelacionamentodosSubElementosdeDespesa1;
    QAction* N11RelacionamentoReceitaOramentria1;
    QAction* RelacionamentodasReceitasdeDeduo1;
    QAction* N9RelacionamentoReceitaExtra1;
    QAction* N10RelacionamentoDespesaExtra1;
    QAction* CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1;
    QAction* CasdastrodeLicitaesparaPrestaodeContasVORER1;
    QAction* AcertaInformaesGeraisparaImportao1;
    QAction* ConfiguraodasContasCorrentes1;
    QAction* AcertaCadastrosDuplicadorFornecedores1;
    QAction* CaminhodoEditordeTextoBlocodeNotas1;
    QToolButton* SpeedButton1;
    QLabel* lblResolucao;
    QWidget* Barra;
    QWidget* RzGroupBar1;
    QToolButton* spSAGRES;
    QToolButton* SpeedButton2;
    QToolButton* BitHelp;
    QStatusBar* StatusBar1;

public slots:
    void CdigodoEnteTransferidor1Click();
    void RelacionamentodasEntidadesContbeisTOLVSAGRES1Click();
    void RelacionamentodasUnidadesOramentriasTOLVSAGRES1Click();
    void N01RelacionamentodaFontedeRecurso1Click();
    void RelacionamentodosSubElementosdeDespesa1Click();
    void N11RelacionamentoReceitaOramentria1Click();
    void RelacionamentodasReceitasdeDeduo1Click();
    void N9RelacionamentoReceitaExtra1Click();
    void N10RelacionamentoDespesaExtra1Click();
    void CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1Click();
    void CasdastrodeLicitaesparaPrestaodeContasVORER1Click();
    void AcertaInformaesGeraisparaImportao1Click();
    void ConfiguraodasContasCorrentes1Click();
    void AcertaCadastrosDuplicadorFornecedores1Click();
    void CaminhodoEditordeTextoBlocodeNotas1Click();
    void spSAGRESClick();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void BitHelpClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void montaMenu();
    void montaBarras();
    void FormCreate();
    void FormShow();
    void abre(QObject* item);
    QList<QObject*> itensDeNavegacao() const;

    QMdiArea* m_filhas;
    QList<QLabel*> m_paineis;
    QHash<QObject*, Abertura> m_aberturas;
    QSet<QObject*> m_disponiveis;
    bool m_mostrada = false;
    bool m_encerrando = false;

    // Por último: as filhas saem antes dos dados acima (o fim de uma filha lê m_encerrando).
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmPrincipalPB2013* FrmPrincipalPB2013;

namespace principal {
/// Título de projeto, que fica quando o executável não está na pasta do programa.
inline const QString kTituloProjeto = QStringLiteral("Diroduvi ra Zuzida da Dirizo za Zariziz");
/// Nome fixo do executável do módulo na pasta do programa.
inline const QString kExecutavel = QStringLiteral("vorer");
} // namespace principal
