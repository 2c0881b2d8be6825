/*
 * Dialog for the expense officers of each budget unit. CadastroOrdenador holds two things the
 * screen keeps apart: the list dataset cdsLista, shown read-only in DBGrid1 through the
 * DatasetModel m_lista, and an edit buffer whose current row fills the panel controls. Typing
 * flows from the controls through gravaCampo into the buffer, while mostraBuffer flows the buffer
 * into the controls with m_mostrando set so the write-back path stays quiet. Double-clicking the
 * list loads its row into the buffer. Insert and Alter switch to edit mode, OK and Cancel end it,
 * and each step then reloads the list or the panel.
 */
#include "mapping/ui/TFrmAgPoliticoOrdenador.h"

#include "core/BaseDados.h"
#include "core/TrataErros.h"
#include "core/ui/EstiloPesquisa.h"
#include "core/ui/FuncoesJanela.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/TFrmPesqUnidadeOrc.h"
#include "platform/ui/ConfereDigitacao.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EnterProximoControle.h"
#include "platform/ui/LarguraColunas.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFrmAgPoliticoOrdenador* FrmAgPoliticoOrdenador = nullptr;

namespace {

// Stylesheet shared by the two band labels, pTitulo and pLista.
const QString kFaixa = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3);"
    " color: white; font-weight: bold; padding: 6px;");

// With autoDefault off the button does not become the dialog's default button when it gets focus,
// so Enter in the dialog does not press it.
QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// Builds a line edit tagged with the name of its field in the "campo" property and capped at
// tamanho characters, e.g. 11 for the CPF and 5 for the unit code.
QLineEdit* editLigado(QWidget* pai, const QString& nome, const QString& campo, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setProperty("campo", campo);
    e->setMaxLength(tamanho);
    digitacao::protegeTexto(e);
    return e;
}

} // namespace

TFrmAgPoliticoOrdenador::TFrmAgPoliticoOrdenador(QWidget* parent)
    : QDialog(parent), cadastro(*dm), m_lista(new DatasetModel(cadastro.cdsLista, this))
{
    setObjectName(QStringLiteral("FrmAgPoliticoOrdenador"));
    setWindowTitle(QStringLiteral("Cadastro de Ordenador de Despesa"));
    resize(695, 474);

    pTitulo = new QLabel(QStringLiteral("  Cadastro de Ordenadores de Despesa"), this);
    pTitulo->setObjectName(QStringLiteral("pTitulo"));
    pTitulo->setStyleSheet(kFaixa);

    BitInsirir = botao(this, QStringLiteral("BitInsirir"), QStringLiteral("&Inserir"));
    BitAlterar = botao(this, QStringLiteral("BitAlterar"), QStringLiteral("&Alterar"));
    BitExcluir = botao(this, QStringLiteral("BitExcluir"), QStringLiteral("&Excluir"));
    BitExcluirTodos = botao(this, QStringLiteral("BitExcluirTodos"), QStringLiteral("&Excluir Todos"));
    auto* ferramentas = new QHBoxLayout;
    for (QPushButton* b : {BitInsirir, BitAlterar, BitExcluir, BitExcluirTodos})
        ferramentas->addWidget(b);
    ferramentas->addStretch();

    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pEdicao"));
    DBEdit1 = editLigado(painel, QStringLiteral("DBEdit1"), QStringLiteral("CODIGO"), 11);
    DBEdit3 = editLigado(painel, QStringLiteral("DBEdit3"), QStringLiteral("NOME"), 50);
    EvDBDateEdit1 = new EditaDataNula(painel);
    EvDBDateEdit1->setObjectName(QStringLiteral("EvDBDateEdit1"));
    EvDBDateEdit1->setProperty("campo", QStringLiteral("DTPRESTACAO"));
    DBEdit2 = editLigado(painel, QStringLiteral("DBEdit2"), QStringLiteral("UNIDADE"), 5);
    DBEdit2->setFixedWidth(70);
    btnPasta1 = botao(painel, QStringLiteral("btnPasta1"), QStringLiteral("..."));
    btnPasta1->setToolTip(QStringLiteral("Pesquisa Unidade Orçamentária"));
    btnPasta1->setFixedWidth(30);
    DBText1 = new QLabel(painel);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    QFont negrito = DBText1->font();
    negrito.setBold(true);
    DBText1->setFont(negrito);
    btnPasta2 = botao(painel, QStringLiteral("btnPasta2"),
                      QStringLiteral("Cadastrar Ordenador para todas as Unidade Orçamentárias"));
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(4, 4, 4, 4);
    grade->addWidget(new QLabel(QStringLiteral("CPF do Ordenador:"), painel), 0, 0);
    grade->addWidget(DBEdit1, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Nome do Ordenador:"), painel), 1, 0);
    grade->addWidget(DBEdit3, 1, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Data de Envio:"), painel), 2, 0);
    grade->addWidget(EvDBDateEdit1, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Selecione a Unidade Orçamentária:"), painel), 3, 0);
    auto* unidade = new QHBoxLayout;
    unidade->addWidget(DBEdit2);
    unidade->addWidget(btnPasta1);
    unidade->addWidget(DBText1, 1);
    grade->addLayout(unidade, 3, 1, 1, 3);
    grade->addWidget(btnPasta2, 4, 1, 1, 3, Qt::AlignLeft);
    // Column 3 takes the spare width, so the name and unit rows, which span columns 1 to 3, widen
    // with the dialog.
    grade->setColumnStretch(3, 1);

    pLista = new QLabel(QStringLiteral("Lista de Ordenadores de Despesa"), this);
    pLista->setObjectName(QStringLiteral("pLista"));
    pLista->setStyleSheet(kFaixa);

    m_lista->defineColunas({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("UNIDADE"),
                            QStringLiteral("DESCRICAO"), QStringLiteral("DTPRESTACAO")});
    m_lista->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setProperty("tag", 99);
    DBGrid1->setModel(m_lista);
    // The grid is read-only; changes are made only in the panel above it.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setStyleSheet(QStringLiteral(
        "QTableView { color: black; selection-background-color: rgb(255, 182, 108); selection-color: black; }"));
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    LarguraColunas::aplica(DBGrid1);

    BitOk = botao(this, QStringLiteral("BitOk"), QStringLiteral("&Ok"));
    BitCancelar = botao(this, QStringLiteral("BitCancelar"), QStringLiteral("&Cancelar"));
    BitSair = botao(this, QStringLiteral("BitSair"), QStringLiteral("&Voltar"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    for (QPushButton* b : {BitOk, BitCancelar, BitSair})
        rodape->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pTitulo);
    layout->addLayout(ferramentas);
    layout->addWidget(painel);
    layout->addWidget(pLista);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);

    // Consecutive pairs set the tab chain: i = 1 links DBEdit1 to DBEdit3, and the last step, i =
    // 5, links btnPasta1 to btnPasta2.
    QWidget* ordem[] = {DBEdit1, DBEdit3, EvDBDateEdit1, DBEdit2, btnPasta1, btnPasta2};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    // Only the four entry controls get Enter and the arrow keys moving focus to the next control.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit3),
                       static_cast<QWidget*>(EvDBDateEdit1), static_cast<QWidget*>(DBEdit2)})
        EnterProximoControle::instalaNoControle(w, EnterProximoControle::Setas::Sim);
    // The filter lets eventFilter see DBEdit2 losing focus, which is when the typed unit code is
    // passed to cadastro.saiUnidade through DBEdit2Exit.
    DBEdit2->installEventFilter(this);

    connect(BitInsirir, &QPushButton::clicked, this, &TFrmAgPoliticoOrdenador::BitInsirirClick);
    connect(BitAlterar, &QPushButton::clicked, this, &TFrmAgPoliticoOrdenador::BitAlterarClick);
    connect(BitExcluir, &QPushButton::clicked, this, &TFrmAgPoliticoOrdenador::BitExcluirClick);
    connect(BitExcluirTodos, &QPushButton::clicked, this, &TFrmAgPoliticoOrdenador::BitExcluirTodosClick);
    edicao::aoGravar(BitOk, this, [this] { BitOkClick(); });
    edicao::aoDescartar(BitCancelar, this, [this] { BitCancelarClick(); });
    edicao::aoDescartar(BitSair, this, [this] { reject(); });
    connect(btnPasta1, &QPushButton::clicked, this, &TFrmAgPoliticoOrdenador::btnPasta1Click);
    // A cópia lê os textos do painel e confere a data ela mesma.
    connect(btnPasta2, &QPushButton::clicked, this, &TFrmAgPoliticoOrdenador::btnPasta2Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmAgPoliticoOrdenador::DBGrid1DblClick);
    // Sorting is skipped while the list is empty.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (!cadastro.cdsLista.vazio())
            OrdenaGrid(DBGrid1, coluna);
    });
    // Grid rows start at 0 and dataset records at 1, so row 2 moves cdsLista to record 3. Rows at
    // or beyond quantidade are ignored.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid() && atual.row() < cadastro.cdsLista.quantidade())
            cadastro.cdsLista.vaiPara(atual.row() + 1);
    });

    // textEdited fires only on user typing, not on the setText calls in mostraBuffer, so showing a
    // row does not write it back.
    connect(DBEdit1, &QLineEdit::textEdited, this, [this](const QString& t) { gravaCampo(QStringLiteral("CODIGO"), t); });
    connect(DBEdit3, &QLineEdit::textEdited, this, [this](const QString& t) { gravaCampo(QStringLiteral("NOME"), t); });
    connect(DBEdit2, &QLineEdit::textEdited, this, [this](const QString& t) { gravaCampo(QStringLiteral("UNIDADE"), t); });
    // An empty date stores a null Valor and a valid date stores the date. An invalid one is
    // skipped here and is checked again by gravaData when OK is pressed.
    const auto gravaDataDigitada = [this] {
        if (const std::optional<QDate> d = EvDBDateEdit1->dataOpcional(); !d || d->isValid())
            gravaCampo(QStringLiteral("DTPRESTACAO"), d ? Valor(*d) : Valor());
    };
    connect(EvDBDateEdit1, &EditaDataNula::dataConfirmada, this, gravaDataDigitada);
}

TFrmAgPoliticoOrdenador::~TFrmAgPoliticoOrdenador()
{
    // Fechar a janela descarta o que estava pendente no buffer.
    cadastro.buffer().fecha();
}

void TFrmAgPoliticoOrdenador::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as restoring a minimized window. Only a
    // show requested by the program refreshes the list and resets the mode, so pending edits
    // survive a restore.
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    atualizaLista();
    modoConsulta();
    mostraBuffer();
}

// Leaves edit mode. With m_edicao false, DBEdit2Exit and btnPasta1Click no longer change the unit.
void TFrmAgPoliticoOrdenador::modoConsulta()
{
    DesabilitaEdicao(this);
    // Os botões desta janela ficam sempre habilitados.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(true);
    m_edicao = false;
}

// Mirror of modoConsulta: HabilitaEdicao, then every button enabled, and m_edicao true so unit
// lookups apply.
void TFrmAgPoliticoOrdenador::modoEdicao()
{
    HabilitaEdicao(this);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(true);
    m_edicao = true;
}

void TFrmAgPoliticoOrdenador::mostraBuffer()
{
    const db::ConsultaSql& b = cadastro.buffer();
    // With no active buffer or no row, every control is cleared instead of read.
    const bool linha = b.ativo() && !b.vazio();
    // m_mostrando stays set for the whole fill, so any signal from setText or defineData that
    // reaches gravaCampo is dropped.
    m_mostrando = true;
    DBEdit1->setText(linha ? b.texto(QStringLiteral("CODIGO")) : QString());
    DBEdit3->setText(linha ? b.texto(QStringLiteral("NOME")) : QString());
    EvDBDateEdit1->defineData(linha ? b.campo(QStringLiteral("DTPRESTACAO")).data() : QDate());
    DBEdit2->setText(linha ? b.texto(QStringLiteral("UNIDADE")) : QString());
    DBText1->setText(linha ? b.texto(QStringLiteral("DESCRICAO")) : QString());
    m_mostrando = false;
}

// Opens the list on first use, then reapplies the column captions and reloads the model. Selecting
// row 0 moves cdsLista to its first record through the currentRowChanged connection.
void TFrmAgPoliticoOrdenador::atualizaLista()
{
    if (!cadastro.cdsLista.ativo())
        cadastro.abreLista();
    Dataset& l = cadastro.cdsLista;
    const std::pair<const char16_t*, const char16_t*> titulos[] = {
        {u"CODIGO", u" CPF"}, {u"NOME", u" NOME"}, {u"UNIDADE", u" UNIDADE"},
        {u"DESCRICAO", u" DESCRIÇÃO DA UNIDADE"}, {u"DTPRESTACAO", u" DATA"}};
    // Captions are rewritten on each call; for example, field DESCRICAO is shown as " DESCRIÇÃO DA
    // UNIDADE".
    for (const auto& [campo, titulo] : titulos)
        l.definicao(QString::fromUtf16(campo)).rotulo = QString::fromUtf16(titulo);
    m_lista->recarrega();
    if (m_lista->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_lista->index(0, 0));
}

void TFrmAgPoliticoOrdenador::gravaCampo(const QString& campo, const Valor& valor)
{
    db::ConsultaSql& b = cadastro.buffer();
    // Writes are dropped while mostraBuffer fills the controls and when the buffer has no row to
    // change.
    if (m_mostrando || !b.ativo() || b.vazio())
        return;
    // Errors from defineValor are shown through TrataErro instead of escaping from the slot that
    // called this.
    try {
        b.defineValor(campo, valor);
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
    }
}

bool TFrmAgPoliticoOrdenador::gravaData()
{
    // With no edit in progress there is no date to carry, so OK may proceed.
    if (!cadastro.buffer().editando())
        return true;
    if (!EvDBDateEdit1->confere())
        return false;
    // Unlike gravaDataDigitada, this writes whatever the control holds even if dataConfirmada was
    // never emitted, so a date typed just before OK is saved.
    const std::optional<QDate> d = EvDBDateEdit1->dataOpcional();
    gravaCampo(QStringLiteral("DTPRESTACAO"), d ? Valor(*d) : Valor());
    return true;
}

void TFrmAgPoliticoOrdenador::BitInsirirClick()
{
    // Edit mode is set before insere, then the new row is shown with focus on the CPF.
    modoEdicao();
    cadastro.insere();
    mostraBuffer();
    DBEdit1->setFocus();
}

void TFrmAgPoliticoOrdenador::BitAlterarClick()
{
    // A refused alteration leaves the screen in consultation mode.
    if (!cadastro.altera())
        return;
    modoEdicao();
    DBEdit1->setFocus();
}

void TFrmAgPoliticoOrdenador::BitExcluirClick()
{
    // Only a confirmed delete reloads. The model is reread without selecting a first row, unlike
    // atualizaLista.
    if (cadastro.exclui()) {
        m_lista->recarrega();
        modoConsulta();
        mostraBuffer();
    }
}

void TFrmAgPoliticoOrdenador::BitExcluirTodosClick()
{
    // The list is reloaded whatever excluiTodos did, since its result is not checked.
    cadastro.excluiTodos();
    atualizaLista();
}

void TFrmAgPoliticoOrdenador::BitOkClick()
{
    // Uma data recusada fica na edição, com o foco, e nada é gravado.
    if (!gravaData())
        return;
    // After saving, the list is reloaded and the panel returns to consultation, showing the
    // buffer.
    cadastro.salva();
    atualizaLista();
    modoConsulta();
    mostraBuffer();
}

void TFrmAgPoliticoOrdenador::BitCancelarClick()
{
    // cancela comes first so that mostraBuffer then shows the buffer as it stands after
    // cancelling.
    cadastro.cancela();
    modoConsulta();
    mostraBuffer();
}

void TFrmAgPoliticoOrdenador::btnPasta1Click()
{
    // The global pointer is set because the callback reads the search dialog through it, and it is
    // cleared once AbreModal returns.
    FrmPesqUnidadeOrc = new TFrmPesqUnidadeOrc(this);
    std::optional<std::pair<QString, QString>> escolha;
    const auto fechada = AbreModal(FrmPesqUnidadeOrc, [&escolha](int resultado) {
        const db::ConsultaSql& q = FrmPesqUnidadeOrc->Query1;
        // Only an accepted result (1) with a current row yields a choice. Otherwise escolha stays
        // empty and is passed on that way.
        if (resultado == 1 && q.ativo() && !q.vazio())
            escolha = std::pair{q.texto(QStringLiteral("CODLO")), q.texto(QStringLiteral("NOME"))};
    });
    FrmPesqUnidadeOrc = nullptr;
    if (!fechada)
        return; // a pesquisa saiu com esta janela
    // Uma escolha no modo de consulta não muda nada.
    if (m_edicao) {
        cadastro.escolheUnidade(escolha);
        mostraBuffer();
    }
    // Focus returns to the CPF after the search, in either mode.
    DBEdit1->setFocus();
}

void TFrmAgPoliticoOrdenador::btnPasta2Click()
{
    // The copy receives the panel's raw texts, including the date as typed. Only when it reports
    // success does the screen reload and leave edit mode.
    if (cadastro.copiaParaTodas(DBEdit1->text(), DBEdit3->text(), EvDBDateEdit1->texto())) {
        atualizaLista();
        modoConsulta();
        mostraBuffer();
    }
}

void TFrmAgPoliticoOrdenador::DBGrid1DblClick()
{
    // An empty list has nothing to load.
    if (cadastro.cdsLista.vazio())
        return;
    const int linha = DBGrid1->currentIndex().row();
    // A row of -1 (no current index) leaves cdsLista where it is; otherwise row n moves to record
    // n + 1.
    if (linha >= 0)
        cadastro.cdsLista.vaiPara(linha + 1);
    cadastro.carregaDaLista();
    mostraBuffer();
}

void TFrmAgPoliticoOrdenador::DBEdit2Exit()
{
    // Outside edit mode the unit field is not passed on.
    if (!m_edicao)
        return;
    cadastro.saiUnidade(DBEdit2->text());
    // Só a unidade e o seu nome mudam: uma data ainda em edição (recusada, com o foco voltando a ela)
    // fica como foi digitada.
    const db::ConsultaSql& b = cadastro.buffer();
    const bool linha = b.ativo() && !b.vazio();
    m_mostrando = true;
    DBEdit2->setText(linha ? b.texto(QStringLiteral("UNIDADE")) : QString());
    DBText1->setText(linha ? b.texto(QStringLiteral("DESCRICAO")) : QString());
    m_mostrando = false;
}

bool TFrmAgPoliticoOrdenador::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == DBEdit2 && evento->type() == QEvent::FocusOut) {
        // Só a saída para outro controle desta janela (não a de uma caixa de mensagem que se abre).
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            DBEdit2Exit();
    }
    // The event always continues to QDialog afterwards, so the edit still handles its own focus
    // loss.
    return QDialog::eventFilter(objeto, evento);
}

void TFrmAgPoliticoOrdenador::keyPressEvent(QKeyEvent* evento)
{
    // Só "&Voltar" fecha a janela: o Esc não descarta sem aviso o que está sendo digitado.
    if (evento->key() == Qt::Key_Escape) {
        // accept marks the key as handled, and the return skips QDialog's handling, which would
        // otherwise reject the dialog.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
