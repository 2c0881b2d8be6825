/*
 * Builds the main window: a menu bar from the static kMenus table, a black top strip, a side bar
 * of large buttons, an MDI area for child windows and a four-panel status bar. Menu items and side
 * buttons do nothing on their own. Other modules attach a function to each one through
 * defineAbertura, which also adds the item to m_disponiveis, and the click slots run that function
 * through abre. abreJanelaFilha lets a new child window replace the visible one only when that one
 * agrees to close. encerraPorSinal shuts the program down in stages: modal loops first, then child
 * windows, then the main window.
 */
#include "core/ui/TFrmPrincipalPB2013.h"

#include "platform/app/Mensagem.h"
#include "platform/app/PastaPrograma.h"
#include "core/AcertaCadastrosDuplicados.h"
#include "core/BaseDados.h"
#include "core/MigracaoCodigosTCE.h"
#include "core/ui/FuncoesJanela.h"
#include "core/ui/JanelaFilha.h"
#include "core/ui/MostraModalFundo.h"
#include "core/ui/TFrmFundo.h"
#include "platform/app/PastaPrograma.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/regional/Regional.h"
#include "platform/ui/CorFoco.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

TFrmPrincipalPB2013* FrmPrincipalPB2013 = nullptr;

namespace {

using Item = QAction* TFrmPrincipalPB2013::*;
using Tratador = void (TFrmPrincipalPB2013::*)();

// Menu principal: cada título de menu começa com três brancos; item vazio é um separador.
struct ItemMenu
{
    // UTF-8 menu text; a null value marks a separator.
    const char* texto;
    // Latin-1 objectName given to the action.
    const char* nome; // o do componente
    // Pointer to the QAction member that montaMenu fills. montaMenu tests only this field to tell
    // a separator from an item.
    Item item;
    // Slot connected to the action's triggered signal.
    Tratador tratador;
};
struct Menu
{
    const char* titulo;
    std::vector<ItemMenu> itens;
};

using P = TFrmPrincipalPB2013;
// The all-null entry; since item is null, montaMenu adds a separator in its place.
const ItemMenu kSeparador{nullptr, nullptr, nullptr, nullptr};

// clang-format off
const Menu kMenus[] = {
    {"   Parâmetros de Configuração", {
        {"Configurações", "CdigodoEnteTransferidor1",
         &P::CdigodoEnteTransferidor1, &P::CdigodoEnteTransferidor1Click},
    }},
    {"   Relacionamento das Tabelas", {
        {"Relacionamento das Entidades Contábeis (TOLV - SAGRES)", "RelacionamentodasEntidadesContbeisTOLVSAGRES1",
         &P::RelacionamentodasEntidadesContbeisTOLVSAGRES1, &P::RelacionamentodasEntidadesContbeisTOLVSAGRES1Click},
        kSeparador,
        {"Relacionamento das Unidades Orçamentárias (TOLV - SAGRES)", "RelacionamentodasUnidadesOramentriasTOLVSAGRES1",
         &P::RelacionamentodasUnidadesOramentriasTOLVSAGRES1, &P::RelacionamentodasUnidadesOramentriasTOLVSAGRES1Click},
        kSeparador,
        {"Relacionamento dos Vinculos de Aplicação", "N01RelacionamentodaFontedeRecurso1",
         &P::N01RelacionamentodaFontedeRecurso1, &P::N01RelacionamentodaFontedeRecurso1Click},
        {"Relacionamento dos SubElementos de Despesa", "RelacionamentodosSubElementosdeDespesa1",
         &P::RelacionamentodosSubElementosdeDespesa1, &P::RelacionamentodosSubElementosdeDespesa1Click},
        kSeparador,
        {"Relacionamento Receita Orçamentária", "N11RelacionamentoReceitaOramentria1",
         &P::N11RelacionamentoReceitaOramentria1, &P::N11RelacionamentoReceitaOramentria1Click},
        {"Relacionamento das Receitas de Dedução", "RelacionamentodasReceitasdeDeduo1",
         &P::RelacionamentodasReceitasdeDeduo1, &P::RelacionamentodasReceitasdeDeduo1Click},
        kSeparador,
        {"Relacionamento Receita Extra", "N9RelacionamentoReceitaExtra1",
         &P::N9RelacionamentoReceitaExtra1, &P::N9RelacionamentoReceitaExtra1Click},
        {"Relacionamento Despesa Extra", "N10RelacionamentoDespesaExtra1",
         &P::N10RelacionamentoDespesaExtra1, &P::N10RelacionamentoDespesaExtra1Click},
    }},
    {"   Cadastros", {
        {"Cadastro de Ordenadores de Despesas (por Unidade Orçamentária)", "CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1",
         &P::CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1, &P::CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1Click},
        kSeparador,
        {"Casdastro de Licitações para Prestação de Contas VOR-ER", "CasdastrodeLicitaesparaPrestaodeContasVORER1",
         &P::CasdastrodeLicitaesparaPrestaodeContasVORER1, &P::CasdastrodeLicitaesparaPrestaodeContasVORER1Click},
    }},
    {"   Utilitários", {
        {"Acerta Informações Gerais para Importação", "AcertaInformaesGeraisparaImportao1",
         &P::AcertaInformaesGeraisparaImportao1, &P::AcertaInformaesGeraisparaImportao1Click},
        kSeparador,
        {"Configuração das Contas Correntes", "ConfiguraodasContasCorrentes1",
         &P::ConfiguraodasContasCorrentes1, &P::ConfiguraodasContasCorrentes1Click},
        kSeparador,
        {"Acerta Cadastros Duplicador  (Fornecedores)", "AcertaCadastrosDuplicadorFornecedores1",
         &P::AcertaCadastrosDuplicadorFornecedores1, &P::AcertaCadastrosDuplicadorFornecedores1Click},
        kSeparador,
        {"Caminho do Editor de Texto (Bloco de Notas)", "CaminhodoEditordeTextoBlocodeNotas1",
         &P::CaminhodoEditordeTextoBlocodeNotas1, &P::CaminhodoEditordeTextoBlocodeNotas1Click},
    }},
};
// clang-format on

const char* const kEstiloBotao = "QToolButton { color: white; font-weight: bold; border: none; }"
                                 "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
                                 "QToolButton:disabled { color: rgb(150, 150, 150); }";

// Large button with the icon above the text. NoFocus means a click on it does not take keyboard
// focus away from the child window's controls.
QToolButton* botaoGrande(QWidget* pai, const char* nome, const QString& texto, QStyle::StandardPixmap icone)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    // The icon comes from the parent's style, so it follows the platform theme.
    b->setIcon(pai->style()->standardIcon(icone));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QString::fromLatin1(kEstiloBotao));
    return b;
}

// Header label for a side-bar group, white bold text on a darkened band.
QLabel* tituloGrupo(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold; padding: 4px;"
                                    "background: rgba(0, 0, 0, 90);"));
    return l;
}

// Data e hora no texto padrão da plataforma: a hora só aparece quando não é meia-noite em ponto.
QString dataHora(const QDateTime& momento)
{
    const QTime hora = momento.time();
    QString texto = regional::formataData(momento.date());
    // The comparison includes milliseconds. A time of 14:05:07 appends " 14:05:07", an exact
    // 00:00:00.000 shows only the date, and 00:00:00.500 still appends " 00:00:00".
    if (hora != QTime(0, 0))
        texto += u' ' + hora.toString(QStringLiteral("HH:mm:ss"));
    return texto;
}

// Nome de login do usuário da sessão.
QString usuarioDoSistema()
{
    // Tries USER, then LOGNAME, then USERNAME, and takes the first one that is non-empty.
    for (const char* variavel : {"USER", "LOGNAME", "USERNAME"}) {
        const QString nome = qEnvironmentVariable(variavel);
        if (!nome.isEmpty())
            return nome;
    }
#ifdef Q_OS_UNIX
    // On Unix it falls back to the account of the real user id. Elsewhere, or when no name is
    // found, the result is empty.
    if (const passwd* conta = getpwuid(getuid()))
        return QString::fromLocal8Bit(conta->pw_name);
#endif
    return {};
}

void habilita(QObject* item, bool habilitado)
{
    // Navigation items mix menu actions and tool buttons, so both kinds are handled; any other
    // object is left untouched.
    if (auto* acao = qobject_cast<QAction*>(item))
        acao->setEnabled(habilitado);
    else if (auto* w = qobject_cast<QWidget*>(item))
        w->setEnabled(habilitado);
}

} // namespace

TFrmPrincipalPB2013::TFrmPrincipalPB2013(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmPrincipalPB2013"));
    setWindowTitle(principal::kTituloProjeto);
    setFocusPolicy(Qt::StrongFocus);
    // Order matters: montaMenu fills MainMenu1 and the action members that m_disponiveis and
    // habilitaNavegacao read. montaBarras creates the buttons and m_paineis that the next lines
    // and FormCreate use.
    montaMenu();
    montaBarras();
    CorFoco::instala();
    // Exit, help and the duplicate-record utility are enabled from the start. The other submenu
    // items, spSAGRES and SpeedButton2 wait for defineAbertura.
    m_disponiveis = {SpeedButton1, BitHelp, AcertaCadastrosDuplicadorFornecedores1};
    // MainMenu1->actions() holds only each menu's own title action, so this keeps the menu titles
    // enabled but not the items inside them.
    for (QAction* acao : MainMenu1->actions())
        m_disponiveis.insert(acao);
    // Disables every navigation item that is not in m_disponiveis.
    habilitaNavegacao(true);
    FormCreate();
    // Only the first instance becomes the global, and the destructor clears the global only while
    // it still points here.
    if (!FrmPrincipalPB2013)
        FrmPrincipalPB2013 = this;
}

TFrmPrincipalPB2013::~TFrmPrincipalPB2013()
{
    if (FrmPrincipalPB2013 == this)
        FrmPrincipalPB2013 = nullptr;
}

void TFrmPrincipalPB2013::montaMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    for (const Menu& m : kMenus) {
        QMenu* menu = MainMenu1->addMenu(QString::fromUtf8(m.titulo));
        for (const ItemMenu& i : m.itens) {
            if (!i.item) {
                menu->addSeparator();
                continue;
            }
            QAction* acao = menu->addAction(QString::fromUtf8(i.texto));
            acao->setObjectName(QString::fromLatin1(i.nome));
            // Stores the action in its member, which is what the click slots and m_disponiveis
            // refer to.
            this->*i.item = acao;
            connect(acao, &QAction::triggered, this, i.tratador);
        }
    }
}

void TFrmPrincipalPB2013::montaBarras()
{
    auto* central = new QWidget(this);
    auto* vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);

    // Faixa do topo, preta, com o nome do módulo, o rótulo da resolução e "Sair".
    auto* topo = new QWidget(central);
    topo->setObjectName(QStringLiteral("pnlTopo"));
    topo->setFixedHeight(71);
    topo->setStyleSheet(QStringLiteral("#pnlTopo { background: black; }"));
    auto* linhaTopo = new QHBoxLayout(topo);
    linhaTopo->setContentsMargins(12, 0, 4, 0);
    auto* faixa = new QLabel(QStringLiteral("VOR-ER"), topo);
    faixa->setObjectName(QStringLiteral("imgFaixa"));
    faixa->setStyleSheet(QStringLiteral("color: rgb(0, 159, 159); font-size: 28px; font-weight: bold;"));
    lblResolucao = new QLabel(QStringLiteral("Resolução nº 1.605/2007"), topo);
    lblResolucao->setObjectName(QStringLiteral("lblResolucao"));
    lblResolucao->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // Hidden until a child window is opened with anexos set to true.
    lblResolucao->setVisible(false);
    SpeedButton1 = botaoGrande(topo, "SpeedButton1", QStringLiteral("Sair"), QStyle::SP_BrowserStop);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmPrincipalPB2013::SpeedButton1Click);
    linhaTopo->addWidget(faixa);
    linhaTopo->addSpacing(24);
    linhaTopo->addWidget(lblResolucao);
    linhaTopo->addStretch();
    linhaTopo->addWidget(SpeedButton1);
    vertical->addWidget(topo);

    // Barra lateral: os dois grupos com os seus botões e, embaixo, a ajuda.
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(0);
    Barra = new QWidget(central);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setFixedWidth(129);
    Barra->setStyleSheet(QStringLiteral("#Barra { background: rgb(64, 128, 128); }"));
    auto* colunaBarra = new QVBoxLayout(Barra);
    colunaBarra->setContentsMargins(0, 0, 0, 0);
    colunaBarra->setSpacing(0);
    RzGroupBar1 = new QWidget(Barra);
    RzGroupBar1->setObjectName(QStringLiteral("RzGroupBar1"));
    RzGroupBar1->setAttribute(Qt::WA_StyledBackground);
    RzGroupBar1->setStyleSheet(QStringLiteral("#RzGroupBar1 { background: qlineargradient(x1:0, y1:0, x2:0, "
                                              "y2:1, stop:0 rgb(0, 127, 127), stop:1 black); }"));
    auto* grupos = new QVBoxLayout(RzGroupBar1);
    grupos->setContentsMargins(4, 4, 4, 4);
    spSAGRES =
        botaoGrande(RzGroupBar1, "spSAGRES", QStringLiteral("Gerar Arquivos"), QStyle::SP_DialogSaveButton);
    SpeedButton2 =
        botaoGrande(RzGroupBar1, "SpeedButton2", QStringLiteral("ANEXOS"), QStyle::SP_FileDialogContentsView);
    SpeedButton2->setToolTip(QStringLiteral("Impressão dos Anexos"));
    grupos->addWidget(tituloGrupo(RzGroupBar1, QStringLiteral("SAGRES - PB")));
    grupos->addWidget(spSAGRES, 0, Qt::AlignHCenter);
    grupos->addSpacing(8);
    grupos->addWidget(tituloGrupo(RzGroupBar1, QStringLiteral("MUNICIPAL")));
    grupos->addWidget(SpeedButton2, 0, Qt::AlignHCenter);
    grupos->addStretch();
    connect(spSAGRES, &QToolButton::clicked, this, &TFrmPrincipalPB2013::spSAGRESClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrmPrincipalPB2013::SpeedButton2Click);
    auto* rodape = new QWidget(Barra);
    rodape->setObjectName(QStringLiteral("pnlAjuda"));
    rodape->setStyleSheet(QStringLiteral("#pnlAjuda { background: black; }"));
    auto* linhaAjuda = new QVBoxLayout(rodape);
    BitHelp = botaoGrande(rodape, "BitHelp", QStringLiteral("Arquivo de Help"), QStyle::SP_DialogHelpButton);
    BitHelp->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    connect(BitHelp, &QToolButton::clicked, this, &TFrmPrincipalPB2013::BitHelpClick);
    linhaAjuda->addWidget(BitHelp, 0, Qt::AlignHCenter);
    colunaBarra->addWidget(RzGroupBar1, 1);
    colunaBarra->addWidget(rodape);
    corpo->addWidget(Barra);

    m_filhas = new QMdiArea(central);
    m_filhas->setObjectName(QStringLiteral("areaFilhas"));
    m_filhas->setFocusPolicy(Qt::NoFocus);
    corpo->addWidget(m_filhas, 1);
    vertical->addLayout(corpo, 1);
    setCentralWidget(central);

    // Barra de estado: vazio, entidade, versão e usuário; o último painel vai até a borda.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    // The first three panels have fixed widths. The last has only a minimum width and stretch 1,
    // so it grows to the right edge.
    const int larguras[] = {108, 360, 110, 40};
    for (int i = 0; i < 4; ++i) {
        auto* painel = new QLabel(StatusBar1);
        painel->setAlignment(Qt::AlignCenter);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < 3)
            painel->setFixedWidth(larguras[i]);
        else
            painel->setMinimumWidth(larguras[i]);
        StatusBar1->addWidget(painel, i < 3 ? 0 : 1);
        // m_paineis indexes 0 to 3 are: empty, entity name, version and user.
        m_paineis << painel;
    }
}

void TFrmPrincipalPB2013::FormCreate()
{
    // The title uses the executable's modification time only when the file exists; otherwise the
    // title set by the constructor stays.
    const QFileInfo executavel(caminho::local(pasta::programa() + principal::kExecutavel));
    if (executavel.isFile())
        setWindowTitle(QStringLiteral("TOLV 8.0 - MODULO VOR-ER - Atualizado dia ") +
                       dataHora(executavel.lastModified()) + QStringLiteral("   Versão : ") +
                       Tdm::GetBuildInfo());
    m_paineis[2]->setText(QStringLiteral("Versão : ") + Tdm::GetBuildInfo());
    m_paineis[3]->setText(QStringLiteral("Usuário: ") + usuarioDoSistema());
    // Maximizada; sem gerenciador de janelas que atenda ao pedido, ocupa a área de trabalho do mesmo jeito.
    if (const QScreen* tela = screen())
        setGeometry(tela->availableGeometry());
    // The geometry set just before this line keeps the window at the available area even when the
    // maximize request is not honoured.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFrmPrincipalPB2013::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // FormShow runs on the first show only; later shows, such as a restore from minimized, skip
    // it.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFrmPrincipalPB2013::FormShow()
{
    // Without dm there is no connection, so the client panel stays empty and no migration runs.
    if (!dm)
        return;
    dm->qrCliente.abre();
    dm->MEXER = dm->qrCliente.texto(QStringLiteral("mexer"));
    m_paineis[1]->setText(dm->qrCliente.texto(QStringLiteral("clnt1")));
    // The client query is read and closed at once; MEXER keeps its value after the close.
    dm->qrCliente.fecha();
    // Runs on every start, after the window has appeared and the client query is closed.
    MigracaoCodigosTCE::executa(dm->Conexao);
}

QString TFrmPrincipalPB2013::painel(int indice) const
{
    // An out-of-range index, such as -1 or 4, gives an empty string instead of touching the list.
    return indice >= 0 && indice < m_paineis.size() ? m_paineis[indice]->text() : QString();
}

void TFrmPrincipalPB2013::keyPressEvent(QKeyEvent* evento)
{
    // Esc só fecha quando o foco está na própria janela principal (nenhum controle com o foco).
    if (evento->key() == Qt::Key_Escape && (!focusWidget() || focusWidget() == this)) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(evento);
}

void TFrmPrincipalPB2013::closeEvent(QCloseEvent* evento)
{
    const QList<QMdiSubWindow*> filhas = m_filhas->subWindowList();
    // Children are asked one by one. The first whose close() returns false keeps the main window
    // open, and the children after it are not asked.
    for (QMdiSubWindow* filha : filhas) {
        if (!filha->close()) {
            evento->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(evento);
}

void TFrmPrincipalPB2013::defineAbertura(QObject* item, Abertura abre)
{
    // Inserting again for the same item replaces the earlier function.
    m_aberturas.insert(item, std::move(abre));
    m_disponiveis.insert(item);
    // The item is enabled at once, whatever the last habilitaNavegacao call did.
    habilita(item, true);
}

void TFrmPrincipalPB2013::abre(QObject* item)
{
    const auto abertura = m_aberturas.constFind(item);
    // An item with no function attached does nothing when clicked.
    if (abertura != m_aberturas.constEnd())
        (*abertura)();
}

bool TFrmPrincipalPB2013::abreJanelaFilha(JanelaFilha* janela, bool anexos)
{
    const QList<QMdiSubWindow*> filhas = m_filhas->subWindowList();
    for (QMdiSubWindow* filha : filhas) {
        // Only visible children are asked to close. If one refuses, the new window is deleted
        // unshown and false is returned, so the caller must not touch janela after a false result.
        if (filha->isVisible() && !filha->close()) {
            delete janela;
            return false;
        }
    }
    // Updates are off while the window is added and maximized, so the intermediate states are not
    // painted.
    setUpdatesEnabled(false);
    // As janelas filhas não têm botões de sistema (nem o de fechar, nem o ícone do menu da janela, que
    // maximizada iria para a barra de menus): saem pelo "Sair" da principal, pelo próprio botão de
    // sair ou quando outra janela filha toma o lugar delas.
    QMdiSubWindow* filha =
        m_filhas->addSubWindow(janela, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Deleted on close, which emits destroyed for the handler below.
    filha->setAttribute(Qt::WA_DeleteOnClose);
    // A filha ocupada que fechou no fim do seu trabalho deixa o programa terminar.
    connect(filha, &QObject::destroyed, this, [this] {
        // During shutdown, each child that is destroyed reruns encerraPorSinal on a later pass of
        // the event loop. A busy child that closes itself when its work ends therefore lets
        // shutdown continue.
        if (m_encerrando)
            QTimer::singleShot(0, this, &TFrmPrincipalPB2013::encerraPorSinal);
    });
    filha->showMaximized();
    setUpdatesEnabled(true);
    if (anexos) {
        lblResolucao->setVisible(true);
        // Processing events at once paints the label before the caller carries on.
        QCoreApplication::processEvents();
    }
    return true;
}

JanelaFilha* TFrmPrincipalPB2013::janelaFilha() const
{
    const QList<QMdiSubWindow*> filhas = m_filhas->subWindowList();
    for (QMdiSubWindow* filha : filhas) {
        // Returns the first visible child. The result is null when that child's widget is not a
        // JanelaFilha.
        if (filha->isVisible())
            return qobject_cast<JanelaFilha*>(filha->widget());
    }
    return nullptr;
}

void TFrmPrincipalPB2013::abreModal(QDialog* janela)
{
    // Uses the backdrop and no reader, and discards the result.
    AbreModal(janela);
}

QList<QObject*> TFrmPrincipalPB2013::itensDeNavegacao() const
{
    // The four side and top buttons, then each menu title followed by its items, without
    // separators.
    QList<QObject*> itens{SpeedButton1, spSAGRES, SpeedButton2, BitHelp};
    const QList<QAction*> menus = MainMenu1->actions();
    for (QAction* menu : menus) {
        itens << menu;
        if (menu->menu()) {
            const QList<QAction*> acoes = menu->menu()->actions();
            for (QAction* acao : acoes) {
                if (!acao->isSeparator())
                    itens << acao;
            }
        }
    }
    return itens;
}

void TFrmPrincipalPB2013::habilitaNavegacao(bool libera)
{
    const QList<QObject*> itens = itensDeNavegacao();
    // With libera false every item is disabled. With true only items in m_disponiveis are enabled;
    // spSAGRES, for example, stays disabled until defineAbertura is called for it.
    for (QObject* item : itens)
        habilita(item, libera && m_disponiveis.contains(item));
}

// Itens cujas janelas vêm com outros módulos: abrem o que `defineAbertura` ligou.
void TFrmPrincipalPB2013::CdigodoEnteTransferidor1Click()
{
    abre(CdigodoEnteTransferidor1);
}
void TFrmPrincipalPB2013::RelacionamentodasEntidadesContbeisTOLVSAGRES1Click()
{
    abre(RelacionamentodasEntidadesContbeisTOLVSAGRES1);
}
void TFrmPrincipalPB2013::RelacionamentodasUnidadesOramentriasTOLVSAGRES1Click()
{
    abre(RelacionamentodasUnidadesOramentriasTOLVSAGRES1);
}
void TFrmPrincipalPB2013::N01RelacionamentodaFontedeRecurso1Click()
{
    abre(N01RelacionamentodaFontedeRecurso1);
}
void TFrmPrincipalPB2013::RelacionamentodosSubElementosdeDespesa1Click()
{
    abre(RelacionamentodosSubElementosdeDespesa1);
}
void TFrmPrincipalPB2013::N11RelacionamentoReceitaOramentria1Click()
{
    abre(N11RelacionamentoReceitaOramentria1);
}
void TFrmPrincipalPB2013::RelacionamentodasReceitasdeDeduo1Click()
{
    abre(RelacionamentodasReceitasdeDeduo1);
}
void TFrmPrincipalPB2013::N9RelacionamentoReceitaExtra1Click()
{
    abre(N9RelacionamentoReceitaExtra1);
}
void TFrmPrincipalPB2013::N10RelacionamentoDespesaExtra1Click()
{
    abre(N10RelacionamentoDespesaExtra1);
}
void TFrmPrincipalPB2013::CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1Click()
{
    abre(CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1);
}
void TFrmPrincipalPB2013::CasdastrodeLicitaesparaPrestaodeContasVORER1Click()
{
    abre(CasdastrodeLicitaesparaPrestaodeContasVORER1);
}
void TFrmPrincipalPB2013::AcertaInformaesGeraisparaImportao1Click()
{
    abre(AcertaInformaesGeraisparaImportao1);
}
void TFrmPrincipalPB2013::ConfiguraodasContasCorrentes1Click()
{
    abre(ConfiguraodasContasCorrentes1);
}
void TFrmPrincipalPB2013::CaminhodoEditordeTextoBlocodeNotas1Click()
{
    abre(CaminhodoEditordeTextoBlocodeNotas1);
}
void TFrmPrincipalPB2013::spSAGRESClick()
{
    // The side buttons use the same table of functions as the menu items.
    abre(spSAGRES);
}
void TFrmPrincipalPB2013::SpeedButton2Click()
{
    abre(SpeedButton2);
}

void TFrmPrincipalPB2013::AcertaCadastrosDuplicadorFornecedores1Click()
{
    // Handled here directly rather than through defineAbertura, which is why the constructor puts
    // this item in m_disponiveis.
    AcertaCadastrosDuplicados();
}

void TFrmPrincipalPB2013::encerraPorSinal()
{
    if (!m_encerrando) {
        // Setting the flag once makes every later child destruction re-enter this method; the
        // message box handler is cleared only the first time.
        m_encerrando = true;
        // Nenhuma caixa pode segurar o fim do programa.
        mensagem::instala(nullptr);
    }
    // Diálogos abertos (pesquisas, caixas, a prévia e as janelas por baixo deles) são cancelados; cada um
    // sai do seu laço, e cada fundo sai com a sua janela. As janelas filhas e a principal só fecham depois
    // que os laços voltaram: apagada no meio deles, uma janela tiraria o chão de quem abriu a pesquisa.
    bool modais = false;
    const QList<QWidget*> janelas = QApplication::topLevelWidgets();
    for (QWidget* janela : janelas) {
        // Only visible modal top-level windows hold up the shutdown.
        if (!janela->isVisible() || !janela->isModal())
            continue;
        modais = true;
        // Backdrops ignore reject and close, and each one ends when its X returns, so it is
        // skipped but still counted.
        if (qobject_cast<TFrmFundo*>(janela))
            continue;
        // reject() ends a dialog's exec with 0; other modal windows get close().
        if (auto* dialogo = qobject_cast<QDialog*>(janela))
            dialogo->reject();
        else
            janela->close();
    }
    if (modais) {
        // Checks again every 10 ms until no visible modal window remains, which gives the nested
        // loops time to unwind.
        QTimer::singleShot(10, this, &TFrmPrincipalPB2013::encerraPorSinal);
        return;
    }
    const QList<QMdiSubWindow*> filhas = m_filhas->subWindowList();
    for (QMdiSubWindow* filha : filhas) {
        auto* janela = qobject_cast<JanelaFilha*>(filha->widget());
        // A busy child whose encerra() returns false stops the shutdown here. Its later
        // destruction restarts it through the destroyed handler set in abreJanelaFilha.
        if (janela && !janela->encerra())
            return; // fecha sozinha quando o trabalho acabar
        filha->close();
    }
    // Closing the main window goes through closeEvent, which asks any remaining children once
    // more.
    close();
}

void TFrmPrincipalPB2013::SpeedButton1Click()
{
    const QList<QMdiSubWindow*> filhas = m_filhas->subWindowList();
    for (QMdiSubWindow* filha : filhas) {
        // Sair closes only the visible child if there is one, and returns; with no visible child
        // it closes the main window.
        if (filha->isVisible()) {
            filha->close();
            return;
        }
    }
    close();
}

void TFrmPrincipalPB2013::BitHelpClick()
{
    AbreAjuda(QStringLiteral("::/IDH_Topic190.htm"));
}
