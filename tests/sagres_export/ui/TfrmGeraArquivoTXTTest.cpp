/*
 * Drives the SAGRES export window against a demonstration database. The tests cover its named
 * controls and starting values, and the entity lookup with its search dialog. They also cover a
 * full export run: closing or cancelling mid-run, progress bars, shutdown by signal, frame flags
 * when opened from the main window, Enter on the focused button, the folder picker, and where
 * error reports are saved. Modal dialogs are answered by timers that poll for the active modal
 * widget and click its buttons. Message boxes are captured by GravadorMensagens, which also
 * supplies the answer to questions.
 */
#include "sagres_export/ui/TfrmGeraArquivoTXT.h"

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "platform/ui/PreviaRelatorio.h"
#include "platform/ui/TecladoAplicacao.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/LogErros.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/ui/QuadroStatus.h"
#include "sagres_export/ui/TfrmOpenDiretorio.h"

#include "TesteComModuloDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Every test gets the demonstration data together with the TCE tables, and the SAGRES output
// folder under the test root.
class JanelaExportacaoTest : public TesteComModuloDados
{
public:
    JanelaExportacaoTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

protected:
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        QDir().mkpath(saida());
    }
    // The output folder always ends with a slash; the tests compare the stored CAMINHO against
    // this form.
    QString saida() const { return amb.raiz() + QStringLiteral("SAGRES/"); }
    // Joins the texts of the recorded boxes, in the order they were shown, for checks and failure
    // messages.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : msgs.caixas)
            t << c.texto;
        return t;
    }
    // Preenche a janela para uma execução que passa das verificações.
    static void preenche(TfrmGeraArquivoTXT& j, const QString& pasta)
    {
        // Index 1 is February, and choosing a month other than January checks chINICIAL and
        // unchecks chElenco, as the first test shows.
        j.cboMesSAGRES->setCurrentIndex(1);
        j.edNome->setText(QStringLiteral("MARIA DA SILVA"));
        j.edCPF->setText(QStringLiteral("12345678909"));
        j.cbAto->setEditText(QStringLiteral("2 - Decreto"));
        j.edCaminho->setText(pasta);
        // Entity 1 with unit 20101 passes the entity checks in the demonstration data.
        j.edEmpresa->setText(QStringLiteral("1"));
        j.edUnidade->setText(QStringLiteral("20101"));
    }

    // Records every message box shown during a test and answers questions with its resposta field.
    GravadorMensagens msgs;
};

// O começo comum dos dois avisos de entidade sem o código do Tribunal.
const QString kSemUnidade = QStringLiteral(
    "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\r"
    "Estão Corretos e de Acordo Com os Códigos do S A G R E S!\r\rPara isso Utilize o Menu:\r");

/// Gerador que recusa o seu arquivo com um achado: a execução termina com erros e "Imprimir Erros".
class GeradorComAchado : public GeradorArquivo
{
public:
    GeradorComAchado()
        : GeradorArquivo({.arquivo = "Achado.txt", .titulo = u"T. ACHADO", .seq = 1, .tipo = u"TESTE"})
    {}

protected:
    // Logs a finding and returns true, which counts as a refusal: the run ends with errors and the
    // "Imprimir Erros" button appears.
    bool recusa(QuadroGerador& q) override
    {
        q.achado(QStringLiteral("1"), QStringLiteral("Errado"), QStringLiteral("Corrija"));
        return true;
    }
    // An empty query: the generator never reads data, because it refuses first.
    ConsultaSql consulta(QuadroGerador&) override { return {}; }
};

// Looks up a child by object name. A missing control is recorded as a non-fatal failure and null
// is returned, so callers that go on to use the control assert first.
template <class T> T* controle(QWidget& janela, const char* nome)
{
    T* c = janela.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

} // namespace

TEST_F(JanelaExportacaoTest, ControlesPorNomeEValoresIniciais)
{
    // CAMINHO and TIPO are saved before the window is built, so they show up as its starting
    // folder and legal act type.
    TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("CAMINHO"), saida());
    TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("TIPO"), QStringLiteral("2 - Decreto"));
    TfrmGeraArquivoTXT janela;
    janela.show();

    ASSERT_NE(controle<QFrame>(janela, "pTitulo"), nullptr);
    EXPECT_EQ(controle<QLabel>(janela, "lblTitulo")->text(), QStringLiteral("S A G R E S  -  2013"));
    auto* mes = controle<QComboBox>(janela, "cboMesSAGRES");
    ASSERT_NE(mes, nullptr);
    QStringList meses;
    for (int i = 0; i < mes->count(); ++i)
        meses << mes->itemText(i);
    EXPECT_EQ(meses, (QStringList{QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro"),
                                  QStringLiteral("03 - Março"), QStringLiteral("04 - Abril"),
                                  QStringLiteral("05 - Maio"), QStringLiteral("06 - Junho"),
                                  QStringLiteral("07 - Julho"), QStringLiteral("08 - Agosto"),
                                  QStringLiteral("09 - Setembro"), QStringLiteral("10 - Outubro"),
                                  QStringLiteral("11 - Novembro"), QStringLiteral("12 - Dezembro")}));
    // No month is chosen at start; the combo shows only its placeholder text.
    EXPECT_EQ(mes->currentIndex(), -1);
    EXPECT_EQ(mes->placeholderText(), QStringLiteral(" <Escolha o Mês>"));
    auto* ato = controle<QComboBox>(janela, "cbAto");
    ASSERT_NE(ato, nullptr);
    EXPECT_TRUE(ato->isEditable());
    EXPECT_EQ(ato->count(), 4);
    EXPECT_EQ(ato->itemText(0), QStringLiteral("1 - Lei"));
    EXPECT_EQ(ato->itemText(1), QStringLiteral("2 - Decreto"));
    EXPECT_EQ(ato->itemText(2), QStringLiteral("3 - Portaria"));
    EXPECT_EQ(ato->itemText(3), QStringLiteral("4 - Outros"));

    // Rótulos e molduras com os textos da janela (brancos nas pontas inclusive).
    QStringList rotulos;
    for (const QLabel* l : janela.findChildren<QLabel*>())
        rotulos << l->text();
    for (const QGroupBox* g : janela.findChildren<QGroupBox*>())
        rotulos << g->title();
    for (const char* texto :
         {"Sagres Layout Versão [2013]", " Selecione a Referência ", "Nome do Secretário Municipal Resnponsável:",
          "CPF: (99999999999)", "Tipo de Ato Juridico:", " Salvo Arquivos em: ", " Entidade Contábil: ",
          " Unidade Gestora: "}) {
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(texto))) << texto;
    }
    EXPECT_TRUE(janela.lblNome->text().isEmpty());
    // The act type comes from TIPO in the INI and not from the combo's first item.
    EXPECT_EQ(ato->currentText(), QStringLiteral("2 - Decreto"));
    EXPECT_EQ(controle<QLineEdit>(janela, "edCaminho")->text(), saida());
    for (const char* nome : {"edNome", "edCPF", "edEmpresa", "edUnidade"})
        controle<QLineEdit>(janela, nome);
    for (const char* nome : {"btnAbrir", "btnEntidade", "spHelp"})
        controle<QToolButton>(janela, nome);
    EXPECT_EQ(janela.spHelp->toolTip(), QStringLiteral("Abrir Arquivo de Ajuda"));
    controle<QLabel>(janela, "lblNome");
    EXPECT_EQ(controle<QLabel>(janela, "lblStatus")->text(), QStringLiteral("..."));

    const struct
    {
        const char* nome;
        const char* texto;
        bool marcada;
    } marcas[] = {{"chINICIAL", "Não Exportar Arquivos Iniciais", false},
                  {"chConsolidado", "Exportar Dados Consolidados", true},
                  {"chElenco", "Exportar Elenco Contábil", false},
                  {"chFORNECEDOR", "Não Exportar Fornecedor", false}};
    for (const auto& m : marcas) {
        SCOPED_TRACE(m.nome);
        auto* c = controle<QCheckBox>(janela, m.nome);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text(), QString::fromUtf8(m.texto));
        EXPECT_EQ(c->isChecked(), m.marcada);
    }
    EXPECT_EQ(janela.chINICIAL->toolTip(),
              QStringLiteral("01. ORÇAMENTO\n24. RESTOS INSCRITOS\n29. SALDO INICIAL"));

    auto* divisoria = controle<QSplitter>(janela, "RzSplitter1");
    ASSERT_NE(divisoria, nullptr);
    EXPECT_EQ(divisoria->orientation(), Qt::Vertical);
    // The log pane of the splitter starts at height 0.
    EXPECT_EQ(divisoria->sizes().value(1), 0) << "o log começa oculto";
    ASSERT_NE(controle<QTreeWidget>(janela, "lstStatus"), nullptr);
    controle<QWidget>(janela, "DBGridLog");
    controle<QProgressBar>(janela, "GParte");
    controle<QProgressBar>(janela, "GTodos");
    EXPECT_EQ(controle<QPushButton>(janela, "btnGeraArq")->text(), QStringLiteral("Gerar Arquivos"));
    EXPECT_EQ(controle<QPushButton>(janela, "BitParar")->text(), QStringLiteral("Cancelar"));
    auto* visualizar = controle<QPushButton>(janela, "btnVisualizar");
    EXPECT_EQ(visualizar->text(), QStringLiteral("Imprimir Erros"));
    // "Imprimir Erros" stays hidden until a run ends with findings.
    EXPECT_FALSE(visualizar->isVisible());

    // O mês marca as duas caixas: janeiro exporta os iniciais e o elenco, os outros meses o contrário.
    mes->setCurrentIndex(0);
    EXPECT_FALSE(janela.chINICIAL->isChecked());
    EXPECT_TRUE(janela.chElenco->isChecked());
    mes->setCurrentIndex(1);
    EXPECT_TRUE(janela.chINICIAL->isChecked());
    EXPECT_FALSE(janela.chElenco->isChecked());
    // Opening the window and changing the month show no message box.
    EXPECT_TRUE(msgs.caixas.empty());
}

TEST_F(JanelaExportacaoTest, EntidadeDigitadaEEscolhidaNaPesquisa)
{
    TfrmGeraArquivoTXT janela;
    janela.show();
    janela.edEmpresa->setText(QStringLiteral("2"));
    // Leaving the field looks up entity 2 and fills its name and its unit, 20201.
    janela.edEmpresaExit();
    EXPECT_EQ(janela.lblNome->text(), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"));
    EXPECT_EQ(janela.edUnidade->text(), QStringLiteral("20201"));

    // With CODAUDESP null, entity 1 has no Tribunal code, which triggers the warning below.
    dm->Conexao.executa(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1"));
    janela.edEmpresa->setText(QStringLiteral("1"));
    janela.edEmpresaExit();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, kSemUnidade + QStringLiteral("   > Relacionamento das Tabelas\r"
                                                                 "   >> Relacionamento das Entidades Contábeis (TOLV - "
                                                                 "SAGRES)"));
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Aviso);
    // After the warning the unit field keeps the value from the previous lookup.
    EXPECT_EQ(janela.edUnidade->text(), QStringLiteral("20201")) << "a unidade fica como estava";

    // Um código que não existe abre a pesquisa; a escolhida (a primeira pelo nome) preenche os campos.
    janela.edEmpresa->setText(QStringLiteral("1' OR '1'='1"));
    bool pesquisou = false;
    // The search dialog runs its own modal loop, so edEmpresaExit does not return until it closes;
    // this timer finds it every 10 ms and presses OK.
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, &janela, [&] {
        auto* pesquisa = qobject_cast<TFrmPesquisaEmpresa*>(QApplication::activeModalWidget());
        // Until the dialog is both the active modal widget and visible, the timer keeps waiting.
        if (!pesquisa || !pesquisa->isVisible())
            return;
        espera.stop();
        pesquisou = true;
        pesquisa->btnOk->click();
    });
    espera.start(10);
    janela.edEmpresaExit();
    EXPECT_TRUE(pesquisou);
    // OK takes the entry selected when the dialog opens, entity 2, and fills its code and unit.
    EXPECT_EQ(janela.edEmpresa->text(), QStringLiteral("2"));
    EXPECT_EQ(janela.edUnidade->text(), QStringLiteral("20201"));

    // A escolhida na pesquisa sem o código do Tribunal: o aviso da pesquisa, e a unidade fica.
    dm->Conexao.executa(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL"));
    janela.edEmpresa->clear();
    janela.edUnidade->setText(QStringLiteral("20999"));
    msgs.caixas.clear();
    pesquisou = false;
    espera.start(10);
    // The entity button opens the search straight away, without looking up a typed code first.
    janela.btnEntidade->click();
    EXPECT_TRUE(pesquisou);
    EXPECT_EQ(janela.edEmpresa->text(), QStringLiteral("2"));
    EXPECT_EQ(janela.lblNome->text(), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"));
    // The unit typed before the search is kept, because the chosen entity has no code.
    EXPECT_EQ(janela.edUnidade->text(), QStringLiteral("20999"));
    ASSERT_EQ(msgs.caixas.size(), 1u);
    // The warning from the search has different spacing and arrows from the one shown by
    // edEmpresaExit, so each text is checked exactly.
    EXPECT_EQ(msgs.caixas[0].texto, kSemUnidade + QStringLiteral("   >Relacionamento das Tabelas\r"
                                                                 "   >    >Relacionamento das Entidades Contábeis (TOLV - "
                                                                 "SAGRES)"));
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Aviso);
}

TEST_F(JanelaExportacaoTest, ExportaPelaJanelaEFecharDuranteAExecucaoCancela)
{
    TfrmGeraArquivoTXT janela;
    janela.show();
    // The folder is given without its trailing slash; the CAMINHO check further down shows the
    // saved value has it again.
    preenche(janela, saida().chopped(1));

    // Fechar no meio da execução pergunta; "Não" deixa a execução ir até o fim.
    msgs.resposta = mensagem::Nao;
    // A zero-delay timer fires inside the run's own event processing, so the close happens while
    // the export is running.
    QTimer::singleShot(0, &janela, [&] { janela.close(); });
    // Na caixa do resultado os geradores já rodaram: só "Cancelar" está livre.
    bool bloqueada = false;
    // instala returns the handler it replaces; the wrapper checks which controls are enabled when
    // the "Resultado" box appears, then passes the call to that previous handler.
    mensagem::Funcao gravador;
    gravador = mensagem::instala(
        [&](const QString& titulo, const QString& texto, mensagem::Icone icone, int botoes) {
            if (titulo.startsWith(QStringLiteral("Resultado")))
                bloqueada = !janela.edCPF->isEnabled() && !janela.cboMesSAGRES->isEnabled() &&
                            !janela.btnGeraArq->isEnabled() && janela.BitParar->isEnabled();
            return gravador(titulo, texto, icone, botoes);
        });
    janela.btnGeraArq->click();
    // Puts back the previous handler, so later boxes are only recorded.
    mensagem::instala(gravador);
    EXPECT_TRUE(bloqueada);
    ASSERT_GE(msgs.caixas.size(), 2u);
    // The first box is the question asked by the close.
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Pergunta);
    EXPECT_TRUE(msgs.caixas.back().titulo.startsWith(QStringLiteral("Resultado")))
        << textos().join(u'|').toStdString();
    // The full run writes at least 44 statuses, and each one has a row in the tree.
    EXPECT_GE(janela.listaStatus().linhas().size(), 44u);
    EXPECT_EQ(janela.quadroStatus->lstStatus->topLevelItemCount(),
              static_cast<int>(janela.listaStatus().linhas().size()));
    EXPECT_TRUE(janela.edNome->isEnabled());
    EXPECT_TRUE(janela.btnGeraArq->isEnabled());
    // After the run the status label is empty, the fields are enabled again and GTodos is full.
    EXPECT_EQ(janela.lblStatus->text(), QString());
    EXPECT_EQ(janela.GTodos->value(), janela.GTodos->maximum());
    EXPECT_EQ(TcepbParam().le(QStringLiteral("PCEPB"), QStringLiteral("CAMINHO")), saida());
    QCoreApplication::processEvents();
    // With "Não" the window stays open after the pending events are handled.
    EXPECT_TRUE(janela.isVisible());

    // "Sim" cancela: a execução para e a janela fecha quando ela termina.
    msgs.caixas.clear();
    msgs.resposta = mensagem::Sim;
    bool livre = false;
    // Whether the fields are still enabled is read straight after close() is called, before the
    // run has disabled anything.
    QTimer::singleShot(0, &janela, [&] {
        janela.close();
        livre = janela.edNome->isEnabled() && janela.btnGeraArq->isEnabled();
    });
    janela.btnGeraArq->click();
    EXPECT_TRUE(janela.isVisible()) << "não fecha no meio da execução";
    // Exactly two boxes are shown: the close question and the cancellation notice.
    ASSERT_EQ(msgs.caixas.size(), 2u) << textos().join(u'|').toStdString();
    EXPECT_EQ(msgs.caixas[1].texto, QStringLiteral("Operação Cancelada!!"));
    EXPECT_TRUE(livre) << "antes da preparação os campos ainda estão livres";
    // The close that was put off happens once the run returns and events are processed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela.isVisible());
}

// As barras mostram até onde a execução chegou: parada no primeiro arquivo (que não pôde ser criado),
// nenhuma avança; cancelada no terceiro, GTodos fica nos arquivos concluídos; inteira, as duas ficam cheias.
TEST_F(JanelaExportacaoTest, BarrasDeProgressoMostramAteOndeAExecucaoChegou)
{
    TfrmGeraArquivoTXT janela;
    janela.show();
    preenche(janela, saida());
    // Gives how far a bar has got as a whole percentage; a bar at its maximum with minimum 0 gives
    // 100.
    const auto porcento = [](const QProgressBar* b) {
        return 100 * (b->value() - b->minimum()) / b->maximum();
    };

    // Uma pasta com o nome do primeiro arquivo: ele não se cria (uma pasta só de leitura dá o mesmo).
    const QString primeiro = saida() + QStringLiteral("20101022013Orcamento.txt");
    // A folder with the first file's name makes creating that file fail, so the run stops on its
    // first file.
    ASSERT_TRUE(QDir().mkpath(primeiro));
    janela.btnGeraArq->click();
    // Only an error box is shown, and a single status row is written.
    ASSERT_EQ(msgs.caixas.size(), 1u) << textos().join(u'|').toStdString();
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
    EXPECT_EQ(janela.listaStatus().linhas().size(), 1u);
    EXPECT_EQ(porcento(janela.GParte), 0);
    EXPECT_EQ(porcento(janela.GTodos), 0);
    // Removing the folder lets the next run create the file.
    ASSERT_TRUE(QDir().rmdir(primeiro));

    // "Cancelar" enquanto o terceiro arquivo é gerado: ele termina e a execução para.
    msgs.caixas.clear();
    QTimer cancela;
    // Polls on every pass of the event loop and presses Cancel once three statuses exist.
    QObject::connect(&cancela, &QTimer::timeout, &janela, [&] {
        if (janela.listaStatus().linhas().size() >= 3) {
            cancela.stop();
            janela.BitParar->click();
        }
    });
    cancela.start(0);
    janela.btnGeraArq->click();
    // The cancel notice is the only box shown; no "Resultado" summary follows.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Operação Cancelada pelo Usuário!")});
    const int concluidos = static_cast<int>(janela.listaStatus().linhas().size());
    EXPECT_GE(concluidos, 3);
    EXPECT_LT(concluidos, 44);
    // GTodos counts finished files, so its value equals the number of status rows.
    EXPECT_EQ(janela.GTodos->value(), concluidos);
    EXPECT_LT(porcento(janela.GTodos), 100);

    msgs.caixas.clear();
    // A run with nothing in its way fills both bars to 100 percent.
    janela.btnGeraArq->click();
    ASSERT_FALSE(msgs.caixas.empty());
    EXPECT_TRUE(msgs.caixas.back().titulo.startsWith(QStringLiteral("Resultado")));
    EXPECT_EQ(porcento(janela.GParte), 100);
    EXPECT_EQ(porcento(janela.GTodos), 100);
}

TEST_F(JanelaExportacaoTest, FimPedidoPeloSistemaDuranteAExecucaoCancelaSemCaixaEFecha)
{
    TFrmPrincipalPB2013 principal;
    principal.show();
    // QPointer goes null when the window is deleted, which is what the final checks watch for.
    QPointer<TfrmGeraArquivoTXT> janela = new TfrmGeraArquivoTXT;
    ASSERT_TRUE(principal.abreJanelaFilha(janela));
    preenche(*janela, saida());
    // With the old log removed, its existence afterwards proves this run wrote it.
    QFile::remove(LogErros::arquivo());

    // O SIGTERM chega quando o primeiro arquivo está sendo gerado.
    QTimer sinal;
    // As soon as the first status row appears, the main window is asked to shut down as if a
    // signal had arrived.
    QObject::connect(&sinal, &QTimer::timeout, &principal, [&] {
        if (janela && !janela->listaStatus().linhas().empty()) {
            sinal.stop();
            principal.encerraPorSinal();
        }
    });
    sinal.start(1);
    janela->btnGeraArq->click();
    // Shutting down by signal shows no box that would block the shutdown.
    EXPECT_TRUE(msgs.caixas.empty()) << "nenhuma caixa segura o fim: " << textos().join(u'|').toStdString();
    ASSERT_FALSE(janela.isNull());
    const std::size_t linhas = janela->listaStatus().linhas().size();
    EXPECT_GE(linhas, 1u);
    EXPECT_LT(linhas, 44u) << "a execução parou depois do arquivo em curso";
    EXPECT_TRUE(QFile::exists(LogErros::arquivo())) << "o log foi gravado";
    // Several rounds of events and deferred deletes let the window's and the program's deleteLater
    // calls take effect.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(janela.isNull()) << "a janela fecha quando a execução termina";
    EXPECT_FALSE(principal.isVisible()) << "e o programa termina";
}

// Aberta pelo botão da janela principal, maximizada: a moldura não tem botões de sistema nem o menu da
// janela, e nada dela vai para a barra de menus (nem o ícone, nem minimizar, restaurar e fechar).
TEST_F(JanelaExportacaoTest, SemBotoesDeSistemaNemIconeNaBarraDeMenus)
{
    TFrmPrincipalPB2013 principal;
    principal.defineAbertura(principal.spSAGRES,
                             [] { FrmPrincipalPB2013->abreJanelaFilha(new TfrmGeraArquivoTXT); });
    principal.show();
    // The main window must be on screen before its button opens the child window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    principal.spSAGRES->click();
    auto* janela = qobject_cast<TfrmGeraArquivoTXT*>(principal.janelaFilha());
    ASSERT_NE(janela, nullptr);
    // The child is placed inside a frame widget; the window flags are checked on that frame.
    QWidget* moldura = janela->parentWidget();
    EXPECT_TRUE(moldura->isMaximized());
    const Qt::WindowFlags bandeiras = moldura->windowFlags();
    // None of the close, minimize or maximize buttons, nor the system menu, may be set on the
    // frame.
    for (const Qt::WindowType botao : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                       Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(bandeiras.testFlag(botao)) << botao;
    QCoreApplication::processEvents();
    // The menu bar's corners must have no icon or window buttons, or only hidden ones.
    for (const Qt::Corner canto : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        const QWidget* w = principal.MainMenu1->cornerWidget(canto);
        EXPECT_TRUE(!w || !w->isVisible()) << canto;
    }
}

// Na janela aberta pela janela principal, Enter no "Gerar Arquivos" com o foco o pressiona (como o
// Espaço): as verificações começam e a primeira pede o mês.
TEST_F(JanelaExportacaoTest, EnterNoBotaoComFocoGera)
{
    // The application keyboard handler is installed before the window opens, so it handles the
    // Return key sent below.
    TecladoAplicacao::instala();
    TFrmPrincipalPB2013 principal;
    principal.defineAbertura(principal.spSAGRES,
                             [] { FrmPrincipalPB2013->abreJanelaFilha(new TfrmGeraArquivoTXT); });
    principal.show();
    // The main window must be active for focus and key events to reach the child's button.
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    principal.spSAGRES->click();
    auto* janela = qobject_cast<TfrmGeraArquivoTXT*>(principal.janelaFilha());
    ASSERT_NE(janela, nullptr);
    janela->btnGeraArq->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), janela->btnGeraArq);
    QTest::keyClick(janela->btnGeraArq, Qt::Key_Return);
    // With no month chosen, the first check asks for one and moves focus to the month combo.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Escolha o Mês de Referência !")});
    EXPECT_EQ(QApplication::focusWidget(), janela->cboMesSAGRES);
}

TEST_F(JanelaExportacaoTest, SeletorDePastaAbreNaPastaDigitada)
{
    TfrmGeraArquivoTXT janela;
    janela.show();
    janela.edCaminho->setText(saida());
    // A placeholder value that stays if the folder dialog never shows up.
    QString selecao = QStringLiteral("<não abriu>");
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, &janela, [&] {
        auto* seletor = qobject_cast<TfrmOpenDiretorio*>(QApplication::activeModalWidget());
        if (!seletor || !seletor->isVisible())
            return;
        espera.stop();
        // The dialog's current selection is read before cancelling, showing the folder it opened
        // at.
        selecao = seletor->selecao();
        seletor->BitCancelarClick();
    });
    espera.start(10);
    janela.btnAbrirClick();
    EXPECT_EQ(selecao, saida());
    EXPECT_EQ(janela.edCaminho->text(), saida()) << "cancelado, o campo fica como estava";
}

// "Imprimir Erros" e, na pré-visualização, "Salvar PDF" e "Exportar": as caixas de salvar abrem na pasta que
// a execução acabou de gravar (também depois de o campo da pasta mudar), até a primeira gravação; depois,
// na pasta em que o usuário gravou.
TEST_F(JanelaExportacaoTest, ErrosSalvosEmPdfNaPastaDaExecucao)
{
    TfrmGeraArquivoTXT janela;
    janela.show();
    preenche(janela, saida());
    // Only the refusing generator runs, so the run ends quickly with one finding.
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorComAchado>());
    janela.exportacao().defineGeradores(std::move(g));
    janela.btnGeraArq->click();
    ASSERT_TRUE(janela.btnVisualizar->isVisible()) << textos().join(u'|').toStdString();
    // Changing the folder field after the run must not change the folder the save dialogs propose.
    janela.edCaminho->setText(amb.raiz());

    QTemporaryDir outra;
    QStringList propostas;
    // The hook takes the place of the save dialog and returns the hook it replaces; the prompts
    // are recorded by folder only.
    const auto anterior = PreviaRelatorio::instalaEscolhaArquivo(
        [&](QWidget*, const QString&, const QString& proposto, const QStringList&, QString*) {
            propostas << QFileInfo(proposto).absolutePath();
            // A primeira grava noutra pasta; as seguintes desistem.
            return propostas.size() == 1 ? outra.filePath(QStringLiteral("erros.pdf")) : QString();
        });
    bool viu = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, &janela, [&] {
        auto* previa = qobject_cast<PreviaRelatorio*>(QApplication::activeModalWidget());
        if (!previa || !previa->isVisible())
            return;
        espera.stop();
        viu = true;
        // Exportar proposes the run's folder and saves in the other folder; the two PDF saves then
        // propose that other folder and are cancelled; Fechar ends the preview.
        for (const char* botao : {"btnExportar", "btnSalvarPdf", "btnSalvarPdf", "btnFechar"})
            previa->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
    });
    espera.start(10);
    janela.btnVisualizar->click();
    // Puts the previous save dialog back before the checks run.
    PreviaRelatorio::instalaEscolhaArquivo(anterior);
    EXPECT_TRUE(viu);
    EXPECT_EQ(propostas, (QStringList{QDir(saida()).absolutePath(), QDir(outra.path()).absolutePath(),
                                      QDir(outra.path()).absolutePath()}));
    // Only the first choice returned a path, so erros.pdf in the other folder comes from that
    // save.
    EXPECT_TRUE(QFileInfo::exists(outra.filePath(QStringLiteral("erros.pdf"))));
}
