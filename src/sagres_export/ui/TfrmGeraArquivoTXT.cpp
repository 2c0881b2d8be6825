/*
 * Builds the export window: a title bar with the month picker, a grid of input fields and option
 * boxes, and a splitter holding the status list and the error log. Below them come two progress
 * bars and a button row, and the window hands itself to the export driver as that driver's view.
 * Clicking the generate button collects the controls into an EntradaExportacao and calls the
 * driver's executa, which calls back through the view methods at the end of the file to focus a
 * field, show titles, move the bars, lock the inputs and pump events. Closing during a run asks
 * the driver to cancel and sets m_fecharAoTerminar, which btnGeraArqClick reads after executa
 * returns before closing through a zero-delay timer. The entity code is checked when its field
 * loses focus, through an event filter guarded by m_procurandoEntidade.
 */
#include "sagres_export/ui/TfrmGeraArquivoTXT.h"

#include "core/ui/Tfrmaguarde.h"

#include "core/BaseDados.h"
#include "core/Funcoes.h"
#include "core/ui/FuncoesJanela.h"
#include "core/ui/MostraModalFundo.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "platform/app/Mensagem.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/ui/ConfereDigitacao.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/ui/QuadroLog.h"
#include "sagres_export/ui/QuadroStatus.h"
#include "sagres_export/ui/TfrmOpenDiretorio.h"
#include "sagres_export/ui/VisualizaErrosSagres.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using mensagem::Icone;

// Title shared by the warning boxes and by the close question in podeFechar.
const QString kAtencao = QStringLiteral("Atenção");

// Combo items in month order, so an item's index plus one is the month number read by entrada and
// cboMesSAGRESChange; index 0 is month 1.
const char16_t* const kMeses[] = {u"01 - Janeiro",  u"02 - Fevereiro", u"03 - Março",    u"04 - Abril",
                                  u"05 - Maio",     u"06 - Junho",     u"07 - Julho",    u"08 - Agosto",
                                  u"09 - Setembro", u"10 - Outubro",   u"11 - Novembro", u"12 - Dezembro"};

// Entidade sem o código do Tribunal: a escolhida na pesquisa e a digitada diferem nas duas últimas linhas.
const QString kSemUnidadePesquisa = QStringLiteral(
    "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\r"
    "Estão Corretos e de Acordo Com os Códigos do S A G R E S!\r\r"
    "Para isso Utilize o Menu:\r"
    "   >Relacionamento das Tabelas\r"
    "   >    >Relacionamento das Entidades Contábeis (TOLV - SAGRES)");
const QString kSemUnidadeDigitada = QStringLiteral(
    "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\r"
    "Estão Corretos e de Acordo Com os Códigos do S A G R E S!\r\r"
    "Para isso Utilize o Menu:\r"
    "   > Relacionamento das Tabelas\r"
    "   >> Relacionamento das Entidades Contábeis (TOLV - SAGRES)");

// Asked by podeFechar when the user closes while a run is active; a yes answer cancels the run and
// defers the close.
const QString kFecharDuranteExecucao = QStringLiteral(
    "Há uma Exportação em Andamento!\rDeseja Cancelá-la? A Janela Será Fechada Quando o Arquivo "
    "em Geração Terminar.");

// Sets the object name from a Latin-1 literal and returns the same widget, so creation and naming
// fit in one expression; the #pTitulo stylesheet selector depends on these names.
template <class T> T* nomeado(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Wraps the controls in a titled group laid out in one row. Labels get stretch 1 and every other
// control stretch 0, so in the entity group the name label takes the spare width while the code
// field and button keep their size.
QGroupBox* grupo(QWidget* pai, const QString& titulo, std::initializer_list<QWidget*> controles)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    for (QWidget* c : controles)
        l->addWidget(c, c->inherits("QLabel") ? 1 : 0);
    return g;
}

// Each bar starts at range 0..1 with value 0, so it shows 0% until the driver sends a real
// maximum.
QProgressBar* barra(QWidget* pai, const char* nome)
{
    auto* b = nomeado(new QProgressBar(pai), nome);
    b->setRange(0, 1);
    b->setValue(0);
    b->setFormat(QStringLiteral("%p%"));
    b->setAlignment(Qt::AlignCenter);
    return b;
}

// Keeps the maximum at least 1 and clamps the position into 0..maximum. For example, (5, 0)
// becomes maximum 1 with value 1, a full bar, and (-3, 10) becomes value 0.
void defineProgresso(QProgressBar* b, int posicao, int maximo)
{
    const int teto = std::max(1, maximo);
    b->setMaximum(teto);
    b->setValue(std::clamp(posicao, 0, teto));
}

} // namespace

// The driver is created only after every control exists, because it receives this window as its
// view; the signal connections and the focus filter on edEmpresa come last, once the widgets they
// name are built.
TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(QWidget* parent) : JanelaFilha(parent)
{
    setObjectName(QStringLiteral("frmGeraArquivoTXT"));
    setWindowTitle(QStringLiteral("Gerar Arquivos - SAGRES"));
    resize(1031, 671);

    auto* layout = new QVBoxLayout(conteudo());
    layout->setContentsMargins(4, 4, 4, 4);
    montaTitulo();
    layout->addWidget(pTitulo);
    layout->addWidget(montaEntradas());

    RzSplitter1 = nomeado(new QSplitter(Qt::Vertical, this), "RzSplitter1");
    quadroStatus = new QuadroStatus(m_status, RzSplitter1);
    quadroLog = new QuadroLog(m_log, RzSplitter1);
    RzSplitter1->addWidget(quadroStatus);
    RzSplitter1->addWidget(quadroLog);
    RzSplitter1->setChildrenCollapsible(true);
    layout->addWidget(RzSplitter1, 1);

    GParte = barra(this, "GParte");
    GTodos = barra(this, "GTodos");
    layout->addWidget(GParte);
    layout->addWidget(GTodos);
    layout->addWidget(montaRodape());

    // dm is dereferenced here, so the shared data module must exist before this window is built.
    m_exportacao = std::make_unique<ExportacaoSagres>(*dm, m_status, m_log, *this);

    connect(cboMesSAGRES, &QComboBox::currentIndexChanged, this, &TfrmGeraArquivoTXT::cboMesSAGRESChange);
    connect(btnEntidade, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::btnEntidadeClick);
    connect(btnAbrir, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::btnAbrirClick);
    connect(btnGeraArq, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnGeraArqClick);
    connect(BitParar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BitPararClick);
    connect(spHelp, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::spHelpClick);
    connect(btnVisualizar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnVisualizarClick);
    // The focus-out of the entity field is caught in eventFilter rather than through a signal, so
    // the reason for the focus change can be checked.
    edEmpresa->installEventFilter(this);
}

TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT()
{
    // Os quadros olham a lista e o log desta janela: saem antes deles.
    delete quadroStatus;
    delete quadroLog;
}

void TfrmGeraArquivoTXT::montaTitulo()
{
    // The stylesheet below is scoped by this object name, so its white text and borders reach only
    // the labels and group boxes inside this frame.
    pTitulo = nomeado(new QFrame(this), "pTitulo");
    pTitulo->setFixedHeight(64);
    pTitulo->setStyleSheet(QStringLiteral(
        "#pTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(0, 90, 40), "
        "stop:0.5 rgb(0, 160, 80), stop:1 rgb(0, 90, 40)); }"
        "#pTitulo QLabel { color: white; font-weight: bold; }"
        "#pTitulo QGroupBox { color: white; font-weight: bold; border: 1px solid rgb(180, 230, 190); "
        "margin-top: 8px; padding-top: 4px; }"
        "#pTitulo QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));

    cboMesSAGRES = nomeado(new QComboBox(pTitulo), "cboMesSAGRES");
    for (const char16_t* mes : kMeses)
        cboMesSAGRES->addItem(QString::fromUtf16(mes));
    cboMesSAGRES->setPlaceholderText(QStringLiteral(" <Escolha o Mês>"));
    // Index -1 shows the placeholder and leaves no month chosen, which entrada reads as month 0.
    // The change signal is connected only later in the constructor, so this reset does not run
    // cboMesSAGRESChange.
    cboMesSAGRES->setCurrentIndex(-1);
    cboMesSAGRES->setMinimumWidth(160);

    lblTitulo = nomeado(new QLabel(QStringLiteral("S A G R E S  -  "), pTitulo), "lblTitulo");
    lblTitulo->setStyleSheet(QStringLiteral("font-size: 24px;"));
    lblTitulo->setAlignment(Qt::AlignCenter);

    auto* l = new QHBoxLayout(pTitulo);
    l->setContentsMargins(8, 2, 12, 4);
    l->addWidget(grupo(pTitulo, QStringLiteral(" Selecione a Referência "), {cboMesSAGRES}));
    l->addWidget(lblTitulo, 1);
    l->addWidget(new QLabel(QStringLiteral("Sagres Layout Versão [2013]"), pTitulo));
}

QWidget* TfrmGeraArquivoTXT::montaEntradas()
{
    auto* painel = nomeado(new QWidget(this), "pEntradas");
    // Row 0 holds the captions and row 1 the name, CPF and act fields. Row 2 holds the folder,
    // entity and unit groups, row 3 the four option boxes across all columns, and row 4 the status
    // line.
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(4, 4, 4, 4);

    edNome = nomeado(new QLineEdit(painel), "edNome");
    edCPF = nomeado(new QLineEdit(painel), "edCPF");
    digitacao::protegeTexto(edNome); // o nome vai aos arquivos do Tribunal
    cbAto = nomeado(new QComboBox(painel), "cbAto");
    // Editable, so entrada reads currentText, which may be typed text rather than one of the four
    // items; it starts with no item and empty text.
    cbAto->setEditable(true);
    cbAto->addItems({QStringLiteral("1 - Lei"), QStringLiteral("2 - Decreto"), QStringLiteral("3 - Portaria"),
                     QStringLiteral("4 - Outros")});
    cbAto->setCurrentIndex(-1);
    cbAto->setEditText(QString());
    g->addWidget(new QLabel(QStringLiteral("Nome do Secretário Municipal Resnponsável:"), painel), 0, 0);
    g->addWidget(edNome, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("CPF: (99999999999)"), painel), 0, 1);
    g->addWidget(edCPF, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Ato Juridico:"), painel), 0, 2);
    g->addWidget(cbAto, 1, 2);

    edCaminho = nomeado(new QLineEdit(painel), "edCaminho");
    btnAbrir = nomeado(new QToolButton(painel), "btnAbrir");
    btnAbrir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    edEmpresa = nomeado(new QLineEdit(painel), "edEmpresa");
    edEmpresa->setMaximumWidth(70);
    btnEntidade = nomeado(new QToolButton(painel), "btnEntidade");
    btnEntidade->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    lblNome = nomeado(new QLabel(painel), "lblNome");
    edUnidade = nomeado(new QLineEdit(painel), "edUnidade");
    auto* caminho = grupo(painel, QStringLiteral(" Salvo Arquivos em: "), {edCaminho, btnAbrir});
    // Index 0 is edCaminho; stretching it lets the path field take the width while the folder
    // button stays small.
    static_cast<QHBoxLayout*>(caminho->layout())->setStretch(0, 1);
    g->addWidget(caminho, 2, 0);
    g->addWidget(grupo(painel, QStringLiteral(" Entidade Contábil: "), {edEmpresa, btnEntidade, lblNome}), 2,
                 1);
    g->addWidget(grupo(painel, QStringLiteral(" Unidade Gestora: "), {edUnidade}), 2, 2);

    // chINICIAL and chElenco are overwritten by cboMesSAGRESChange whenever a month is chosen, so
    // the state set here only lasts until then.
    chINICIAL = nomeado(new QCheckBox(QStringLiteral("Não Exportar Arquivos Iniciais"), painel), "chINICIAL");
    chINICIAL->setToolTip(QStringLiteral("01. ORÇAMENTO\n24. RESTOS INSCRITOS\n29. SALDO INICIAL"));
    chConsolidado =
        nomeado(new QCheckBox(QStringLiteral("Exportar Dados Consolidados"), painel), "chConsolidado");
    chConsolidado->setChecked(true);
    chElenco = nomeado(new QCheckBox(QStringLiteral("Exportar Elenco Contábil"), painel), "chElenco");
    chFORNECEDOR = nomeado(new QCheckBox(QStringLiteral("Não Exportar Fornecedor"), painel), "chFORNECEDOR");
    auto* marcas = new QHBoxLayout;
    for (QCheckBox* c : {chINICIAL, chConsolidado, chElenco, chFORNECEDOR})
        marcas->addWidget(c);
    marcas->addStretch();
    g->addLayout(marcas, 3, 0, 1, 3);

    // The driver writes its titles here through mostraTitulo.
    lblStatus = nomeado(new QLabel(QStringLiteral("..."), painel), "lblStatus");
    lblStatus->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0, 100, 50);"));
    g->addWidget(lblStatus, 4, 0, 1, 3);

    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 1);
    return painel;
}

QWidget* TfrmGeraArquivoTXT::montaRodape()
{
    auto* rodape = nomeado(new QWidget(this), "pBotoes");
    btnGeraArq = nomeado(new QPushButton(QStringLiteral("Gerar Arquivos"), rodape), "btnGeraArq");
    btnGeraArq->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnVisualizar = nomeado(new QPushButton(QStringLiteral("Imprimir Erros"), rodape), "btnVisualizar");
    btnVisualizar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Hidden until the driver calls mostraVisualizar.
    btnVisualizar->setVisible(false);
    BitParar = nomeado(new QPushButton(QStringLiteral("Cancelar"), rodape), "BitParar");
    BitParar->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    spHelp = nomeado(new QToolButton(rodape), "spHelp");
    spHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    spHelp->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    spHelp->setAutoRaise(true);

    auto* l = new QHBoxLayout(rodape);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(btnGeraArq);
    l->addWidget(btnVisualizar);
    l->addWidget(BitParar);
    l->addStretch();
    l->addWidget(spHelp);
    return rodape;
}

void TfrmGeraArquivoTXT::showEvent(QShowEvent* evento)
{
    JanelaFilha::showEvent(evento);
    // FormShow runs only on the first show, so hiding and showing the window again does not reload
    // the remembered values over the user's edits.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TfrmGeraArquivoTXT::FormShow()
{
    EntradaExportacao lembrada;
    // carregaLembrada fills the remembered fields from the data module, and its return value
    // completes the title.
    lblTitulo->setText(QStringLiteral("S A G R E S  -  ") + lembrada.carregaLembrada(*dm));
    edNome->setText(lembrada.nome);
    edCPF->setText(lembrada.cpf);
    cbAto->setEditText(lembrada.ato);
    edCaminho->setText(lembrada.caminho);
    edUnidade->setText(lembrada.unidade);
    ocultaLog();
    // The entity dataset is closed and opened again, then placed on its first record, so it is
    // reopened even if it was left open.
    dm->CdsEntidade.fecha();
    dm->CdsEntidade.abre();
    dm->CdsEntidade.primeiro();
}

// Reads the controls without validating them. The month is the combo index plus one, so no choice
// gives 0 and the third item gives 3, and the year comes from ExercicioSAGRES, not from a control.
EntradaExportacao TfrmGeraArquivoTXT::entrada() const
{
    EntradaExportacao e;
    e.ano = ExercicioSAGRES;
    e.mes = cboMesSAGRES->currentIndex() + 1;
    e.nome = edNome->text();
    e.cpf = edCPF->text();
    e.ato = cbAto->currentText();
    e.caminho = edCaminho->text();
    e.empresa = edEmpresa->text();
    e.unidade = edUnidade->text();
    e.chINICIAL = chINICIAL->isChecked();
    e.chConsolidado = chConsolidado->isChecked();
    e.chElenco = chElenco->isChecked();
    e.chFORNECEDOR = chFORNECEDOR->isChecked();
    return e;
}

void TfrmGeraArquivoTXT::cboMesSAGRESChange()
{
    const int mes = cboMesSAGRES->currentIndex() + 1;
    // Skips the reset to index -1. Otherwise PeriodoSagres::doMes decides from the month and year
    // how the two boxes are checked, replacing what the user had set.
    if (mes < 1)
        return;
    const PeriodoSagres periodo = PeriodoSagres::doMes(mes, ExercicioSAGRES);
    chINICIAL->setChecked(periodo.chINICIAL);
    chElenco->setChecked(periodo.chElenco);
}

void TfrmGeraArquivoTXT::btnEntidadeClick()
{
    // A new search dialog is opened by AbreModal on each click, and the callback reads its current
    // record.
    auto* pesquisa = new TFrmPesquisaEmpresa(this);
    AbreModal(pesquisa, [this, pesquisa](int resultado) {
        const Dataset& escolhida = pesquisa->cdsLocEmpresa;
        // Only result 1 with a non-empty record fills the code and name. A record without
        // CODAUDESP shows a warning and leaves the unit field as it was. Focus returns to the code
        // field in every case.
        if (resultado == 1 && !escolhida.vazio()) {
            edEmpresa->setText(escolhida.texto(QStringLiteral("EMPRESA")));
            lblNome->setText(escolhida.texto(QStringLiteral("NOME")));
            const QString codigo = escolhida.texto(QStringLiteral("CODAUDESP"));
            if (codigo.isEmpty())
                mensagem::mostra(kAtencao, kSemUnidadePesquisa, Icone::Aviso);
            else
                edUnidade->setText(codigo);
        }
        edEmpresa->setFocus();
    });
}

void TfrmGeraArquivoTXT::edEmpresaExit()
{
    // A blank code clears the name. An unknown code opens the search dialog instead of reporting
    // an error. A found entity fills the name and, when its code is not blank, the unit field.
    if (EmBranco(edEmpresa->text())) {
        lblNome->clear();
        return;
    }
    const std::optional<EntidadeContabil> entidade = ProcuraEntidade(dm->Conexao, edEmpresa->text());
    if (!entidade) {
        btnEntidadeClick();
        return;
    }
    lblNome->setText(entidade->nome);
    if (EmBranco(entidade->codaudesp))
        mensagem::mostra(kAtencao, kSemUnidadeDigitada, Icone::Aviso);
    else
        edUnidade->setText(entidade->codaudesp);
}

bool TfrmGeraArquivoTXT::eventFilter(QObject* objeto, QEvent* evento)
{
    // A saída do campo da entidade: não conta quando só a janela perdeu o foco nem durante uma execução.
    if (objeto == edEmpresa && evento->type() == QEvent::FocusOut && !m_procurandoEntidade &&
        !m_exportacao->executando()) {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            // The flag stops a nested focus-out, such as one caused by the message box or search
            // dialog that edEmpresaExit can open, from running the lookup again.
            m_procurandoEntidade = true;
            // The catch only clears the flag and rethrows, so an exception from the lookup does
            // not leave the check disabled for good.
            try {
                edEmpresaExit();
            } catch (...) {
                m_procurandoEntidade = false;
                throw;
            }
            m_procurandoEntidade = false;
        }
    }
    // The event is always passed on, so the field still loses focus normally.
    return JanelaFilha::eventFilter(objeto, evento);
}

void TfrmGeraArquivoTXT::btnAbrirClick()
{
    auto* seletor = new TfrmOpenDiretorio(this);
    // Abre na pasta já digitada, quando ela existe.
    const QString digitada = caminho::local(edCaminho->text());
    if (!EmBranco(edCaminho->text()) && QFileInfo(digitada).isDir())
        seletor->selecionaPasta(QDir::cleanPath(digitada));
    // The callback ignores the result code and relies on DiretorioSelecionado, which the dialog
    // leaves empty unless a folder was confirmed; the folder is checked again before it replaces
    // the field.
    AbreModal(seletor, [this, seletor](int) {
        const QString pasta = seletor->DiretorioSelecionado;
        if (!pasta.isEmpty() && QFileInfo(pasta).isDir())
            edCaminho->setText(pasta);
    });
}

void TfrmGeraArquivoTXT::btnGeraArqClick()
{
    m_exportacao->executa(entrada());
    // The flag is read after executa returns, so a close requested during the run is posted with a
    // zero-delay timer and happens after this handler finishes rather than inside the click.
    if (m_fecharAoTerminar) {
        m_fecharAoTerminar = false;
        QTimer::singleShot(0, this, &TfrmGeraArquivoTXT::fecha);
    }
}

void TfrmGeraArquivoTXT::BitPararClick()
{
    // cancela only requests the stop. BitParar stays clickable during a run because emExecucao
    // always enables it.
    m_exportacao->cancela();
    QCoreApplication::processEvents();
}

void TfrmGeraArquivoTXT::spHelpClick()
{
    AbreAjuda(QStringLiteral("::/IDH_Topic1820.htm"));
}

void TfrmGeraArquivoTXT::btnVisualizarClick()
{
    // Uses the folder from the driver's stored entry of the last run, not the text now in
    // edCaminho.
    VisualizaErrosSagres(m_log.cdsXML_Erros(), this,
                         caminho::local(m_exportacao->contexto().entrada().caminho));
}

bool TfrmGeraArquivoTXT::podeFechar()
{
    // Any active run makes this return false, whatever the answer. A yes cancels and sets
    // m_fecharAoTerminar so btnGeraArqClick closes the window later, and a no just keeps it open.
    if (!m_exportacao->executando())
        return true;
    if (mensagem::mostra(kAtencao, kFecharDuranteExecucao, Icone::Pergunta, mensagem::Sim | mensagem::Nao) ==
        mensagem::Sim) {
        m_fecharAoTerminar = true;
        m_exportacao->cancela();
    }
    return false;
}

bool TfrmGeraArquivoTXT::encerra()
{
    // Unlike podeFechar it never asks; while a run is active it returns false and leaves the close
    // to btnGeraArqClick.
    if (!m_exportacao->executando())
        return true;
    // Como "Cancelar": o arquivo em geração termina, o log é gravado e a janela fecha.
    m_fecharAoTerminar = true;
    m_exportacao->cancela();
    return false;
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent* evento)
{
    JanelaFilha::closeEvent(evento);
    // The log is saved only when the event is still accepted after the base class has handled it.
    if (evento->isAccepted())
        m_log.salva();
}

void TfrmGeraArquivoTXT::fecha()
{
    // Inside an MDI frame the frame is closed, taking this child with it; otherwise the widget
    // closes itself.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

// ---- IVisaoExportacao ----

void TfrmGeraArquivoTXT::foca(ControleExportacao controle)
{
    // Maps each field the driver names to its widget.
    QWidget* alvo = nullptr;
    switch (controle) {
    case ControleExportacao::Mes:
        alvo = cboMesSAGRES;
        break;
    case ControleExportacao::Nome:
        alvo = edNome;
        break;
    case ControleExportacao::Cpf:
        alvo = edCPF;
        break;
    case ControleExportacao::Ato:
        alvo = cbAto;
        break;
    case ControleExportacao::Empresa:
        alvo = edEmpresa;
        break;
    case ControleExportacao::Unidade:
        alvo = edUnidade;
        break;
    case ControleExportacao::Caminho:
        alvo = edCaminho;
        break;
    }
    // O foco vindo do driver não é uma saída do campo da entidade feita pelo usuário.
    m_procurandoEntidade = true;
    alvo->setFocus(Qt::OtherFocusReason);
    m_procurandoEntidade = false;
}

void TfrmGeraArquivoTXT::mostraTitulo(const QString& titulo)
{
    lblStatus->setText(titulo);
}

void TfrmGeraArquivoTXT::progressoArquivo(int posicao, int maximo)
{
    defineProgresso(GParte, posicao, maximo);
}

void TfrmGeraArquivoTXT::progressoTotal(int posicao, int maximo)
{
    defineProgresso(GTodos, posicao, maximo);
}

void TfrmGeraArquivoTXT::processaEventos()
{
    // Lets the driver keep the window responsive during a run, so a Cancelar click can be handled
    // before executa returns.
    QCoreApplication::processEvents();
}

void TfrmGeraArquivoTXT::mostraVisualizar(bool visivel)
{
    btnVisualizar->setVisible(visivel);
    btnVisualizar->setEnabled(visivel);
}

void TfrmGeraArquivoTXT::emExecucao(bool ativa)
{
    // Every input and button except BitParar is disabled while a run is active and enabled after
    // it. btnVisualizar is enabled again at the end but keeps whatever visibility mostraVisualizar
    // gave it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cboMesSAGRES, edNome, edCPF, cbAto, edCaminho, btnAbrir, edEmpresa, btnEntidade, edUnidade,
             chINICIAL, chConsolidado, chElenco, chFORNECEDOR, btnGeraArq, btnVisualizar})
        w->setEnabled(!ativa);
    // BitParar is enabled in both states, so a run can always be cancelled.
    BitParar->setEnabled(true);
}

void TfrmGeraArquivoTXT::ocultaLog()
{
    // Called by FormShow when the window first opens, and by the driver.
    QuadroLog::divide(RzSplitter1, 100);
}

void TfrmGeraArquivoTXT::mostraAguarde(bool visivel, const QString& legenda)
{
    // Any previous wait window is deleted first, so at most one exists; a request to hide stops
    // here.
    delete frmaguarde;
    frmaguarde = nullptr;
    if (!visivel)
        return;
    frmaguarde = new Tfrmaguarde(this);
    if (!legenda.isEmpty())
        frmaguarde->lblCaption->setText(QString(legenda).replace(u'\r', u'\n'));
    frmaguarde->show();
    // repaint draws the window immediately instead of waiting for the event loop.
    frmaguarde->repaint();
}
