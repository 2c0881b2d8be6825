/*
 * Builds the table-mapping dialog: a teal header strip with the caller's title, an entity combo
 * and a filter button; four tabs, each with a grid, mark buttons and a status strip; and a footer
 * with help, save and back. abreDoMenu creates the dialog, writes the title, leaves one tab
 * visible and opens it modally. The first non-spontaneous show sizes the title space, centres the
 * dialog and calls FormShow. FormShow creates RelacionamentoTabelas for the visible tab with this
 * dialog as its view, builds that tab's grid model, fills the combo and asks the logic to show the
 * data. The logic then calls back through defineTitulo, mostraCorrigido, atualizaGrade and
 * escolheNaLista. The button, key and menu slots forward to the logic and do nothing while it does
 * not exist yet.
 */
#include "mapping/ui/TFM9.h"

#include "core/BaseDados.h"
#include "core/TrataErros.h"
#include "core/ui/ComboEntidade.h"
#include "core/ui/EstiloPesquisa.h"
#include "core/ui/FuncoesJanela.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/TFLista.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/GradeDataset.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Points to the dialog only while abreDoMenu's modal call runs; it is null before and after.
TFM9* FM9 = nullptr;

namespace {

// A fragment of declarations with no selector, joined into the pNome rule in the constructor.
const QString kFaixaTeal = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3); padding: 4px;");

QColor cor(const CorRgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// autoDefault is off so that Enter in the grids or the combo does not press the first button of
// the dialog.
QPushButton* botao(const QString& texto, const QString& nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// campo is read as Latin-1 and titulo as UTF-8 in configuraGrade.
struct Coluna
{
    const char* campo;
    const char* titulo; // a largura vem da regra comum das grades (título e conteúdo)
};

} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the system close button,
// so the dialog closes through Voltar, Esc or done().
TFM9::TFM9(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FM9"));
    setWindowTitle(QStringLiteral("Relacionamento das Tabelas"));
    resize(948, 505);

    pNome = new QLabel(this);
    pNome->setObjectName(QStringLiteral("pNome"));
    // Keeps the strip high enough for the group box title and its combo row.
    pNome->setMinimumHeight(56);
    // Só a faixa: o combo e o botão do grupo ficam com a aparência normal.
    pNome->setStyleSheet(QStringLiteral("QLabel#pNome { ") + kFaixaTeal +
                         QStringLiteral("color: white; font-weight: bold; font-size: 14px; }"));
    gbEntidade = new QGroupBox(QStringLiteral(" Selecione a Entidade "), pNome);
    gbEntidade->setObjectName(QStringLiteral("gbEntidade"));
    gbEntidade->setStyleSheet(QStringLiteral(
        "QGroupBox#gbEntidade { background: transparent; color: white; font-weight: bold; margin-top: 8px; "
        "border: 1px solid rgba(255, 255, 255, 140); border-radius: 3px; } "
        "QGroupBox#gbEntidade::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
    cboEnt = new ComboEntidade(gbEntidade);
    cboEnt->setObjectName(QStringLiteral("cboEnt"));
    // O combo ocupa o que o título da faixa deixa (não se alarga além disso com o nome mais longo).
    cboEnt->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo keeps room for 36 characters and at least 320 pixels, however short the entity
    // names are.
    cboEnt->setMinimumContentsLength(36);
    cboEnt->setMinimumWidth(320);
    BitAplicar = botao(QStringLiteral("Filtrar"), QStringLiteral("BitAplicar"), gbEntidade);
    auto* lEnt = new QHBoxLayout(gbEntidade);
    lEnt->setContentsMargins(6, 2, 6, 4);
    lEnt->addWidget(cboEnt, 1);
    lEnt->addWidget(BitAplicar);
    // A faixa é um rótulo: a altura vem do texto, não do grupo que ela contém; o leiaute do grupo
    // impõe a altura mínima da faixa, para o combo e o botão ficarem inteiros.
    auto* lNome = new QHBoxLayout(pNome);
    lNome->setSizeConstraint(QLayout::SetMinimumSize);
    lNome->setContentsMargins(8, 2, 8, 2);
    // À esquerda, o espaço do título (medido ao mostrar, quando quem abriu já o escreveu).
    lNome->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    lNome->addWidget(gbEntidade, 1);

    PAGE = new QTabWidget(this);
    PAGE->setObjectName(QStringLiteral("PAGE"));
    // criaAba fills the grid, button and status references passed to it; the tabs take indices 0
    // to 3 in this order, and the empty tConta tab takes index 4.
    tabOrcamentaria = criaAba(QStringLiteral("tabOrcamentaria"), QStringLiteral("RECEITA ORÇAMENTÁRIA"), wwDBGrid4,
                              BitMarcar, BitDesmar, lblTituloORC, true);
    tabDeducao = criaAba(QStringLiteral("tabDeducao"), QStringLiteral("RECEITA DE DEDUÇÃO"), wwDBGrid5, BitMarcarDED,
                         BitDesmarDED, lblTituloDED, false);
    tReceita = criaAba(QStringLiteral("tReceita"), QStringLiteral("FICHA DE RECEITA"), wwDBGrid1, BitMarcarREC,
                       BitDesmarREC, lblTituloREC, true);
    tDespesa = criaAba(QStringLiteral("tDespesa"), QStringLiteral("FICHA DE DESPESA"), wwDBGrid2, BitMarcarDESP,
                       BitDesmarDESP, lblTituloDESP, true);
    // tConta holds no grid; mostraSoAba hides every tab but its target, so this one is never
    // shown.
    tConta = new QWidget(PAGE);
    tConta->setObjectName(QStringLiteral("tConta"));
    PAGE->addTab(tConta, QStringLiteral("OBRAS"));
    // criaAba creates the buttons with empty object names, so all names are given here.
    wwDBGrid4->setObjectName(QStringLiteral("wwDBGrid4"));
    wwDBGrid5->setObjectName(QStringLiteral("wwDBGrid5"));
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid2->setObjectName(QStringLiteral("wwDBGrid2"));
    BitMarcar->setObjectName(QStringLiteral("BitMarcar"));
    BitDesmar->setObjectName(QStringLiteral("BitDesmar"));
    BitMarcarDED->setObjectName(QStringLiteral("BitMarcarDED"));
    BitDesmarDED->setObjectName(QStringLiteral("BitDesmarDED"));
    BitMarcarREC->setObjectName(QStringLiteral("BitMarcarREC"));
    BitDesmarREC->setObjectName(QStringLiteral("BitDesmarREC"));
    BitMarcarDESP->setObjectName(QStringLiteral("BitMarcarDESP"));
    BitDesmarDESP->setObjectName(QStringLiteral("BitDesmarDESP"));
    lblTituloORC->setObjectName(QStringLiteral("lblTituloORC"));
    lblTituloDED->setObjectName(QStringLiteral("lblTituloDED"));
    lblTituloREC->setObjectName(QStringLiteral("lblTituloREC"));
    lblTituloDESP->setObjectName(QStringLiteral("lblTituloDESP"));
    // As deduções não têm sinal de exportação: os botões de marcação não se aplicam a elas.
    BitMarcarDED->hide();
    BitDesmarDED->hide();

    // Only the budget revenue tab has automatic classification and the corrected label.
    BitClassificar = botao(QStringLiteral("Classificação Automática"), QStringLiteral("BitClassificar"),
                           tabOrcamentaria);
    lblCorrigido = new QLabel(msgrelacionamento::kCorrigido, tabOrcamentaria);
    lblCorrigido->setObjectName(QStringLiteral("lblCorrigido"));
    lblCorrigido->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblCorrigido->hide();
    // findChild searches recursively and finds the panel named in criaAba; if the name changes
    // there, these two widgets are created but never laid out.
    if (auto* painel = tabOrcamentaria->findChild<QHBoxLayout*>(QStringLiteral("painelBotoes"))) {
        painel->addWidget(BitClassificar);
        painel->addWidget(lblCorrigido);
    }

    // One menu is shared by every grid created with comMenu; the deductions grid has none.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MarcarTodososItens1 = PopupMenu1->addAction(QStringLiteral("Marcar Todos os Itens"));
    MarcarTodososItens1->setObjectName(QStringLiteral("MarcarTodososItens1"));
    DesmarcarTodososItens1 = PopupMenu1->addAction(QStringLiteral("Desmarcar Todos os Itens"));
    DesmarcarTodososItens1->setObjectName(QStringLiteral("DesmarcarTodososItens1"));

    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("?"));
    SpeedButton2->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    SpeedButton2->setAutoRaise(true);
    auto* lblF2 = new QLabel(QStringLiteral("F2 - para Relacionar com o TCE "), this);
    lblF2->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* lblSetas = new QLabel(QStringLiteral("Setas de Direção = Navegação"), this);
    btnOK = botao(QStringLiteral("&Salvar"), QStringLiteral("btnOK"), this);
    btncancelar = botao(QStringLiteral("&Voltar"), QStringLiteral("btncancelar"), this);
    // The stretch pushes Salvar and Voltar to the right edge of the footer.
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(SpeedButton2);
    rodape->addWidget(lblF2);
    rodape->addWidget(lblSetas);
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pNome);
    layout->addWidget(PAGE, 1);
    layout->addLayout(rodape);

    connect(BitAplicar, &QPushButton::clicked, this, &TFM9::BitAplicarClick);
    connect(wwDBGrid4, &GradeDataset::teclaPressionada, this, &TFM9::wwDBGrid4KeyDown);
    connect(wwDBGrid5, &GradeDataset::teclaPressionada, this, &TFM9::wwDBGrid5KeyDown);
    connect(wwDBGrid1, &GradeDataset::teclaPressionada, this, &TFM9::wwDBGrid1KeyDown);
    connect(wwDBGrid2, &GradeDataset::teclaPressionada, this, &TFM9::wwDBGrid2KeyDown);
    connect(wwDBGrid4, &GradeDataset::celulaMudou, this, &TFM9::wwDBGrid4CellChanged);
    connect(wwDBGrid5, &GradeDataset::celulaMudou, this, &TFM9::wwDBGrid5CellChanged);
    connect(wwDBGrid1, &GradeDataset::celulaMudou, this, &TFM9::wwDBGrid1CellChanged);
    connect(wwDBGrid2, &GradeDataset::celulaMudou, this, &TFM9::wwDBGrid2CellChanged);
    connect(BitMarcar, &QPushButton::clicked, this, &TFM9::BitMarcarClick);
    connect(BitDesmar, &QPushButton::clicked, this, &TFM9::BitDesmarClick);
    connect(BitMarcarREC, &QPushButton::clicked, this, &TFM9::BitMarcarRECClick);
    connect(BitDesmarREC, &QPushButton::clicked, this, &TFM9::BitDesmarRECClick);
    connect(BitMarcarDESP, &QPushButton::clicked, this, &TFM9::BitMarcarDESPClick);
    connect(BitDesmarDESP, &QPushButton::clicked, this, &TFM9::BitDesmarDESPClick);
    connect(MarcarTodososItens1, &QAction::triggered, this, &TFM9::MarcarTodososItens1Click);
    connect(DesmarcarTodososItens1, &QAction::triggered, this, &TFM9::DesmarcarTodososItens1Click);
    connect(BitClassificar, &QPushButton::clicked, this, &TFM9::BitClassificarClick);
    // Save and back go through the edicao helpers, not a plain clicked connection.
    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(btncancelar, this, [this] { btncancelarClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this, &TFM9::SpeedButton2Click);

    // Runs last, once every widget exists.
    FormCreate();
}

TFM9::~TFM9() = default;

// The references are written so that the constructor keeps its own pointers to each tab's widgets.
QWidget* TFM9::criaAba(const QString& nome, const QString& titulo, GradeDataset*& grade, QPushButton*& marcar,
                       QPushButton*& desmarcar, QLabel*& status, bool comMenu)
{
    auto* aba = new QWidget(PAGE);
    aba->setObjectName(nome);
    marcar = botao(QStringLiteral("Marcar Todos"), {}, aba);
    desmarcar = botao(QStringLiteral("Desmarcar Todos"), {}, aba);
    auto* painel = new QHBoxLayout;
    // The constructor uses this name to find the budget tab's panel.
    painel->setObjectName(QStringLiteral("painelBotoes"));
    painel->addWidget(marcar);
    painel->addWidget(desmarcar);
    auto* faixa = new QWidget(aba);
    faixa->setStyleSheet(QStringLiteral("background: #005f5f;"));
    auto* lFaixa = new QHBoxLayout(faixa);
    lFaixa->setContentsMargins(4, 2, 4, 2);
    auto* rotulo = new QLabel(QStringLiteral("VOR-ER: "), faixa);
    rotulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    status = new QLabel(faixa);
    status->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
    lFaixa->addWidget(rotulo);
    lFaixa->addWidget(status, 1);
    grade = new GradeDataset(aba);
    grade->verticalHeader()->setDefaultSectionSize(20);
    grade->setStyleSheet(QStringLiteral("QHeaderView::section { background: #005f5f; color: white; "
                                        "font-weight: bold; }"));
    // Deductions pass comMenu false, so their grid gets no menu.
    if (comMenu) {
        grade->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grade, &QWidget::customContextMenuRequested, this,
                [this, grade](const QPoint& p) { PopupMenu1->popup(grade->viewport()->mapToGlobal(p)); });
    }
    auto* layout = new QVBoxLayout(aba);
    layout->addLayout(painel);
    // The stretch is added after the two buttons, so the widgets the constructor appends later
    // (BitClassificar, lblCorrigido) sit to the right of the stretch.
    painel->addStretch();
    layout->addWidget(faixa);
    layout->addWidget(grade, 1);
    PAGE->addTab(aba, titulo);
    return aba;
}

void TFM9::FormCreate()
{
    // A próxima consulta reconecta e relê a configuração da conexão.
    dm->Conexao.desconecta();
}

// After this exactly one tab is visible, and abaVisivel relies on that to find the tab again.
void TFM9::mostraSoAba(AbaRelacionamento aba)
{
    QWidget* alvo = nullptr;
    switch (aba) {
    case AbaRelacionamento::Orcamentaria:
        alvo = tabOrcamentaria;
        break;
    case AbaRelacionamento::Deducao:
        alvo = tabDeducao;
        break;
    case AbaRelacionamento::ReceitaExtra:
        alvo = tReceita;
        break;
    case AbaRelacionamento::DespesaExtra:
        alvo = tDespesa;
        break;
    }
    for (int i = 0; i < PAGE->count(); ++i)
        PAGE->setTabVisible(i, PAGE->widget(i) == alvo);
    PAGE->setCurrentWidget(alvo);
}

// Checks deduction, extra revenue and extra expense in that order; when none of them is visible,
// the answer is the budget revenue tab.
AbaRelacionamento TFM9::abaVisivel() const
{
    if (PAGE->isTabVisible(PAGE->indexOf(tabDeducao)))
        return AbaRelacionamento::Deducao;
    if (PAGE->isTabVisible(PAGE->indexOf(tReceita)))
        return AbaRelacionamento::ReceitaExtra;
    if (PAGE->isTabVisible(PAGE->indexOf(tDespesa)))
        return AbaRelacionamento::DespesaExtra;
    return AbaRelacionamento::Orcamentaria;
}

GradeDataset* TFM9::gradeDaAba() const
{
    switch (abaVisivel()) {
    case AbaRelacionamento::Deducao:
        return wwDBGrid5;
    case AbaRelacionamento::ReceitaExtra:
        return wwDBGrid1;
    case AbaRelacionamento::DespesaExtra:
        return wwDBGrid2;
    default:
        return wwDBGrid4;
    }
}

void TFM9::abreDoMenu(AbaRelacionamento aba)
{
    // Indexed by the enum's integer value, so the order of this array must follow the enum's
    // order.
    static const char* const kTitulos[] = {"   Relacionamento da Receita Orçamentária",
                                           "   Relacionamento das Receitas de Deduções",
                                           "   Relacionamento da Receita Extra", "   Relacionamento da Despesa Extra"};
    // The dialog is created without a parent; FM9 is cleared once AbreModal returns.
    FM9 = new TFM9;
    FM9->pNome->setText(QString::fromUtf8(kTitulos[static_cast<int>(aba)]));
    FM9->mostraSoAba(aba);
    // Only the deductions dialog opens without the background.
    AbreModal(FM9, {}, aba == AbaRelacionamento::Deducao ? Fundo::Sem : Fundo::Com);
    FM9 = nullptr;
}

void TFM9::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // m_mostrada limits the setup to the first program-driven show; later shows only run QDialog's
    // own handling.
    if (evento->spontaneous() || m_mostrada)
        return;
    m_mostrada = true;
    // ensurePolished applies the bold 14px style before measuring. A title 300 pixels wide gives a
    // 316-pixel spacer, with 16 pixels of space before the group box.
    if (QSpacerItem* titulo = pNome->layout()->itemAt(0)->spacerItem()) {
        pNome->ensurePolished();
        titulo->changeSize(pNome->fontMetrics().horizontalAdvance(pNome->text()) + 16, 0, QSizePolicy::Fixed,
                           QSizePolicy::Minimum);
        // Invalidating makes the layout recompute with the spacer's new width.
        pNome->layout()->invalidate();
    }
    estilopesquisa::centraNaTela(this);
    // The logic is created only now, after the caller has set the title and the visible tab.
    FormShow();
}

// A new model is created on every call and parented to the dialog. The titles and fields are
// parallel lists, joined index by index.
void TFM9::configuraGrade()
{
    GradeDataset* grade = gradeDaAba();
    m_modelo = new DatasetModel(m_logica->dados(), this);
    std::vector<Coluna> colunas;
    switch (m_logica->aba()) {
    case AbaRelacionamento::Orcamentaria:
        // The four tabs use different columns. Deductions have no EXP_TCE column, so the editable
        // and mark settings below have no column to act on in that tab.
        colunas = {{"EXP_TCE", "TCE"}, {"COD_TCE", "PLANO TCE [F2]"}, {"CODRE", "COD RECEITA"},
                   {"FICHA", "FICHA"}, {"NOMRE", "NOME RECEITA"}};
        break;
    case AbaRelacionamento::Deducao:
        colunas = {{"COD_TCE", "PLANO TCE [F2]"}, {"CODRE", "REFERÊNCIA"}, {"FICHA", "FICHA"},
                   {"NOMRE", "NOME RECEITA"}};
        break;
    case AbaRelacionamento::ReceitaExtra:
        colunas = {{"EXP_TCE", "TCE"}, {"COD_TCE", "PLANO TCE [F2]"}, {"BALCOEMP", "BALCOEMP"},
                   {"FICHA", "FICHA"}, {"NOMRE", "NOME RECEITA"}, {"CODRE", "COD RECEITA"}};
        break;
    case AbaRelacionamento::DespesaExtra:
        colunas = {{"EXP_TCE", "TCE"}, {"COD_TCE", "PLANO TCE [F2]"}, {"BALCOEMP", "BALCOEMP"},
                   {"FICHA", "FICHA"}, {"NOME", "NOME"}, {"CODLO", "COD DESPESA"}};
        break;
    }
    QStringList campos;
    for (const Coluna& c : colunas)
        campos << QString::fromLatin1(c.campo);
    QStringList titulos;
    for (const Coluna& c : colunas)
        titulos << QString::fromUtf8(c.titulo);
    // Titles are set before the columns. The two lists have the same length because both are built
    // from the same vector.
    m_modelo->defineTitulos(titulos);
    m_modelo->defineColunas(campos);
    m_modelo->defineEditaveis({QStringLiteral("EXP_TCE"), QStringLiteral("COD_TCE")});
    m_modelo->defineMarcacao(QStringLiteral("EXP_TCE"));
    m_modelo->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    // Asks the logic for each cell's colour; an empty result leaves the alternating background.
    m_modelo->defineRegraCor([this](int linha, const QString& campo) -> std::optional<QColor> {
        if (const auto c = m_logica->corCelula(linha, campo))
            return cor(*c);
        return std::nullopt;
    });
    // The selection colour ignores the row and field and is the same for every cell.
    m_modelo->defineRegraCorSelecao(
        [this](int, const QString&) -> std::optional<QColor> { return cor(m_logica->corSelecao()); });
    // Any edit the model refuses is reported through TrataErro.
    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
    grade->defineModelo(m_modelo);
}

void TFM9::FormShow()
{
    // Must run before configuraGrade, which reads the logic's dataset and tab.
    m_logica = std::make_unique<RelacionamentoTabelas>(dm->Conexao, abaVisivel(), *this);
    configuraGrade();
    cboEnt->preenche();
    // Runs last, after the grid already has its model and the combo is filled.
    m_logica->mostra();
}

void TFM9::defineTitulo(const QString& titulo)
{
    setWindowTitle(titulo);
}

void TFM9::mostraCorrigido()
{
    lblCorrigido->show();
}

void TFM9::atualizaGrade()
{
    // The model is null before the first show, so calls made earlier are ignored.
    if (!m_modelo)
        return;
    m_modelo->recarrega();
    // The grid's cursor is synced after the reload so that the status can read the current row.
    gradeDaAba()->sincronizaCursor();
    atualizaStatus();
}

// Opens TFLista as a child dialog. The code filter is filled only when the request has a code, and
// it is disabled when the code is fixed. A code is returned only for result 1 with a non-empty
// list; otherwise resposta keeps its default code, and ok is false unless the result was 1.
IVisaoRelacionamento::RespostaLista TFM9::escolheNaLista(const PedidoLista& pedido)
{
    auto* lista = new TFLista(this);
    lista->LISTA = pedido.lista;
    lista->pNome->setText(pedido.titulo);
    lista->lblStatus->setText(pedido.status);
    if (!pedido.codigo.isEmpty())
        lista->edCodigo->setText(pedido.codigo);
    lista->edCodigo->setEnabled(!pedido.codigoFixo);
    RespostaLista resposta;
    AbreModal(lista, [&](int resultado) {
        resposta.ok = resultado == 1;
        if (resposta.ok && !lista->cdsDados().vazio())
            resposta.codigo = lista->cdsDados().texto(QStringLiteral("CODIGO"));
    });
    return resposta;
}

// Writes to the status strip of the logic's tab. When textoStatus has no value, the old text
// stays.
void TFM9::atualizaStatus()
{
    if (!m_logica)
        return;
    QLabel* status = lblTituloORC;
    switch (m_logica->aba()) {
    case AbaRelacionamento::Deducao:
        status = lblTituloDED;
        break;
    case AbaRelacionamento::ReceitaExtra:
        status = lblTituloREC;
        break;
    case AbaRelacionamento::DespesaExtra:
        status = lblTituloDESP;
        break;
    default:
        break;
    }
    if (const auto texto = m_logica->textoStatus())
        status->setText(*texto);
}

void TFM9::BitAplicarClick()
{
    // Filters by the entity chosen in the combo; before the first show nothing happens.
    if (m_logica)
        m_logica->filtra(cboEnt->entidade());
}

namespace {
// The four grids share this handler; only F2 opens the code choice, and any other key is ignored.
void teclaF2(RelacionamentoTabelas* logica, int tecla)
{
    if (logica && tecla == Qt::Key_F2)
        logica->escolheCodigo();
}
} // namespace

void TFM9::wwDBGrid4KeyDown(int tecla)
{
    teclaF2(m_logica.get(), tecla);
}

void TFM9::wwDBGrid5KeyDown(int tecla)
{
    teclaF2(m_logica.get(), tecla);
}

void TFM9::wwDBGrid1KeyDown(int tecla)
{
    teclaF2(m_logica.get(), tecla);
}

void TFM9::wwDBGrid2KeyDown(int tecla)
{
    teclaF2(m_logica.get(), tecla);
}

// Moving between cells refreshes the status strip for the new row.
void TFM9::wwDBGrid4CellChanged()
{
    atualizaStatus();
}

void TFM9::wwDBGrid5CellChanged()
{
    atualizaStatus();
}

void TFM9::wwDBGrid1CellChanged()
{
    atualizaStatus();
}

void TFM9::wwDBGrid2CellChanged()
{
    atualizaStatus();
}

// The buttons call marcaTodos, while the popup menu items below call marcaTodosEGrava.
void TFM9::BitMarcarClick()
{
    if (m_logica)
        m_logica->marcaTodos(true);
}

void TFM9::BitDesmarClick()
{
    if (m_logica)
        m_logica->marcaTodos(false);
}

// The REC and DESP buttons reuse the budget handlers, since the logic already knows its tab.
void TFM9::BitMarcarRECClick()
{
    BitMarcarClick();
}

void TFM9::BitDesmarRECClick()
{
    BitDesmarClick();
}

void TFM9::BitMarcarDESPClick()
{
    BitMarcarClick();
}

void TFM9::BitDesmarDESPClick()
{
    BitDesmarClick();
}

void TFM9::MarcarTodososItens1Click()
{
    if (m_logica)
        m_logica->marcaTodosEGrava(true);
}

void TFM9::DesmarcarTodososItens1Click()
{
    if (m_logica)
        m_logica->marcaTodosEGrava(false);
}

void TFM9::BitClassificarClick()
{
    if (m_logica)
        m_logica->classifica();
}

// After saving, the grid reloads so that it shows what was written.
void TFM9::btnOKClick()
{
    if (m_logica) {
        m_logica->salva();
        atualizaGrade();
    }
}

void TFM9::btncancelarClick()
{
    // Closes with result code 2.
    done(2);
}

// Esc also goes through Voltar, so it returns 2 and not QDialog's rejected code.
void TFM9::reject()
{
    btncancelarClick();
}

// Each tab opens its own help topic; the deductions tab opens none.
void TFM9::SpeedButton2Click()
{
    switch (abaVisivel()) {
    case AbaRelacionamento::Orcamentaria:
        AbreAjuda(QStringLiteral("::/IDH_Topic810.htm"));
        break;
    case AbaRelacionamento::ReceitaExtra:
        AbreAjuda(QStringLiteral("::/IDH_Topic820.htm"));
        break;
    case AbaRelacionamento::DespesaExtra:
        AbreAjuda(QStringLiteral("::/IDH_Topic830.htm"));
        break;
    case AbaRelacionamento::Deducao:
        break;
    }
}
