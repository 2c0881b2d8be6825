/*
 * Dialog for homologated tenders, with one tab to edit a tender and one tab listing them per
 * entity. m_logica is built on the connection and on this dialog, and the toolbar and footer
 * buttons forward to it. The dialog offers it ways to switch edit mode, show the edit tab, focus a
 * given field, bind the edit controls to cdsLICITA and reload the list. ControlesDataset ties each
 * edit control to a field. DatasetModel shows cdsVIS in the list grid, whose current row drives
 * the cursor of cdsVIS. On save, textos gathers the edit controls' contents for m_logica.salva.
 */
#include "mapping/ui/TFrmLicitacao.h"

#include "core/BaseDados.h"

#include "core/ui/FuncoesJanela.h"
#include "core/ui/MostraModalFundo.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "mapping/ui/TFrmParticipantes.h"
#include "mapping/ui/TFrmPropostas.h"
#include "platform/ui/ControlesDataset.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EditaValor.h"
#include "platform/ui/EnterProximoControle.h"
#include "platform/ui/LarguraColunas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFrmLicitacao* FrmLicitacao = nullptr;

namespace {

// Alternating row colors and the selection color of the list grid; kSelecao matches the rgb(247,
// 222, 156) in its stylesheet.
const QColor kImpar(239, 239, 230);
const QColor kPar(247, 247, 239);
const QColor kSelecao(247, 222, 156);

// Creates a widget of type W under pai and names it from a Latin-1 C string.
template <class W> W* cria(QWidget* pai, const char* nome)
{
    auto* w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = cria<QPushButton>(pai, nome);
    b->setText(texto);
    b->setAutoDefault(false);
    // Os botões do cadastro ficam habilitados nos dois modos.
    b->setProperty("foraDoModo", true);
    return b;
}

} // namespace

TFrmLicitacao::TFrmLicitacao(QWidget* owner)
    : QDialog(owner), m_logica(dm->Conexao, *this), m_controles(new ControlesDataset(this)),
      m_modelo(new DatasetModel(m_logica.cdsVIS, this))
{
    setObjectName(QStringLiteral("FrmLicitacao"));
    setWindowTitle(QStringLiteral("Cadastro de Licitações Homologadas"));
    resize(566, 390);

    BitBtn1 = botao(this, "BitBtn1", QStringLiteral("&Incluir"));
    BitBtn2 = botao(this, "BitBtn2", QStringLiteral("&Alterar"));
    BitBtn3 = botao(this, "BitBtn3", QStringLiteral("&Excluir"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(BitBtn1);
    barra->addWidget(BitBtn2);
    barra->addWidget(BitBtn3);
    barra->addStretch();

    PG = cria<QTabWidget>(this, "PG");
    // The tab pages are created without a parent; addTab makes PG their parent.
    auto* cadastro = new QWidget;
    DBEdit1 = cria<QLineEdit>(cadastro, "DBEdit1");
    // Nine digits split by a slash are required, with '_' shown for blanks. Typing 123 displays
    // "123__/____", which is what textos passes on as the number.
    DBEdit1->setInputMask(QStringLiteral("99999/9999;_"));
    DBComboBox1 = cria<QComboBox>(cadastro, "DBComboBox1");
    DBComboBox2 = cria<QComboBox>(cadastro, "DBComboBox2");
    DBEdit3 = cria<QLineEdit>(cadastro, "DBEdit3");
    // Only whole numbers from 0 to 999999 are accepted for the entity code.
    DBEdit3->setValidator(new QIntValidator(0, 999999, DBEdit3));
    spEntidade = cria<QToolButton>(cadastro, "spEntidade");
    spEntidade->setText(QStringLiteral("..."));
    EvDBDateEdit1 = cria<EditaDataNula>(cadastro, "EvDBDateEdit1");
    EvDBNumEdit1 = cria<EditaValor>(cadastro, "EvDBNumEdit1");
    EvDBNumEdit1->defineAlgarismos(licitacao::kAlgarismosValor);
    DBEdit2 = cria<QLineEdit>(cadastro, "DBEdit2");
    DBEdit2->setValidator(new QIntValidator(0, 999999, DBEdit2));
    DBMemo1 = cria<QPlainTextEdit>(cadastro, "DBMemo1");
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BitBtn4 = botao(cadastro, "BitBtn4", QStringLiteral("Participantes"));
    BitBtn5 = botao(cadastro, "BitBtn5", QStringLiteral("Propostas"));

    auto* entidade = new QHBoxLayout;
    entidade->addWidget(DBEdit3);
    entidade->addWidget(spEntidade);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Número: (NNNNNAAAA)"), DBEdit1);
    form->addRow(QStringLiteral("Modalidade de Licitação:"), DBComboBox1);
    form->addRow(QStringLiteral("Tipo de Objeto:"), DBComboBox2);
    form->addRow(QStringLiteral("Entidade:"), entidade);
    form->addRow(QStringLiteral("Data de Homologação"), EvDBDateEdit1);
    form->addRow(QStringLiteral("Valor Licitado:"), EvDBNumEdit1);
    form->addRow(QStringLiteral("Propostas:"), DBEdit2);
    form->addRow(QStringLiteral("Descrição do Objeto:"), DBMemo1);
    auto* laterais = new QVBoxLayout;
    laterais->addWidget(BitBtn4);
    laterais->addWidget(BitBtn5);
    laterais->addStretch();
    auto* layoutCadastro = new QHBoxLayout(cadastro);
    layoutCadastro->addLayout(form, 1);
    layoutCadastro->addLayout(laterais);
    PG->addTab(cadastro, QStringLiteral("  Cadastro da Licitação   "));

    auto* lista = new QWidget;
    cboEntidade = cria<QComboBox>(lista, "cboEntidade");
    cboEntidade->setProperty("tag", 99);
    DBGrid1 = cria<QTableView>(lista, "DBGrid1");
    DBGrid1->setModel(m_modelo);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    LarguraColunas::aplica(DBGrid1);
    m_modelo->defineColunas({QStringLiteral("NUMERO"), QStringLiteral("MODALIDADE"), QStringLiteral("TIPO"),
                             QStringLiteral("DATAHOMO"), QStringLiteral("VALOR")});
    // VALOR is shown as money.
    m_modelo->defineMoeda(QStringLiteral("VALOR"));
    m_modelo->defineCoresAlternadas(kImpar, kPar);
    m_modelo->defineRegraCorSelecao([](int, const QString&) { return std::optional<QColor>(kSelecao); });
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(247, 222, 156); "
                                          "selection-color: black; }"));
    auto* layoutLista = new QVBoxLayout(lista);
    layoutLista->addWidget(new QLabel(QStringLiteral("Selecione a Entidade:")));
    layoutLista->addWidget(cboEntidade);
    layoutLista->addWidget(DBGrid1, 1);
    PG->addTab(lista, QStringLiteral("   Visualizar Licitação   "));

    btnOK = botao(this, "btnOK", QStringLiteral("&Salvar"));
    bntCancela = botao(this, "bntCancela", QStringLiteral("&Cancelar"));
    btnSair = botao(this, "btnSair", QStringLiteral("&Voltar"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(bntCancela);
    rodape->addWidget(btnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(PG, 1);
    layout->addLayout(rodape);

    // Each control is bound to its field by name. The combos get their lists of allowed values
    // from licitacao::kModalidades and licitacao::kTipos.
    m_controles->ligaTexto(DBEdit1, QStringLiteral("NUMERO"));
    m_controles->ligaLista(DBComboBox1, QStringLiteral("MODALIDADE"), licitacao::kModalidades);
    m_controles->ligaLista(DBComboBox2, QStringLiteral("TIPO"), licitacao::kTipos);
    m_controles->ligaTexto(DBEdit3, QStringLiteral("EMPRESA"));
    m_controles->ligaData(EvDBDateEdit1, QStringLiteral("DATAHOMO"));
    m_controles->ligaValor(EvDBNumEdit1, QStringLiteral("VALOR"));
    m_controles->ligaTexto(DBEdit2, QStringLiteral("PROPOSTA"));
    m_controles->ligaMemo(DBMemo1, QStringLiteral("DESCRICAO"));
    // Enter moves to the next control across the whole dialog.
    EnterProximoControle::instala(this);

    connect(BitBtn1, &QPushButton::clicked, this, &TFrmLicitacao::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmLicitacao::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFrmLicitacao::BitBtn3Click);
    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(bntCancela, this, [this] { bntCancelaClick(); });
    edicao::aoDescartar(btnSair, this, [this] { reject(); });
    connect(spEntidade, &QToolButton::clicked, this, &TFrmLicitacao::spEntidadeClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmLicitacao::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFrmLicitacao::BitBtn5Click);
    // activated fires only on a user choice, so the clear, addItem and setCurrentIndex(-1) calls
    // in showEvent do not filter the list.
    connect(cboEntidade, &QComboBox::activated, this, &TFrmLicitacao::cboEntidadeChange);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmLicitacao::DBGrid1DblClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Grid row n moves cdsVIS to record n + 1; rows at or past quantidade are ignored.
                if (atual.isValid() && atual.row() < m_logica.cdsVIS.quantidade())
                    m_logica.cdsVIS.vaiPara(atual.row() + 1);
            });
}

TFrmLicitacao::~TFrmLicitacao()
{
    // The global is cleared only when it still points at this dialog, so a pointer to another
    // instance is kept.
    if (FrmLicitacao == this)
        FrmLicitacao = nullptr;
}

void TFrmLicitacao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (evento->spontaneous())
        return;
    // Centers the frame, title bar included, on the dialog's screen. With no screen, the position
    // is left as is.
    if (const QScreen* tela = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->geometry().center());
        move(r.topLeft());
    }
    // Each program-requested show starts on the edit tab, with the entity combo refilled from
    // m_logica.mostra.
    PG->setCurrentIndex(0);
    cboEntidade->clear();
    // An item without empresa stores an invalid QVariant, which cboEntidadeChange turns into
    // std::nullopt.
    for (const ItemEntidade& item : m_logica.mostra())
        cboEntidade->addItem(item.texto, item.empresa ? QVariant(*item.empresa) : QVariant());
    // No entity is selected after refilling.
    cboEntidade->setCurrentIndex(-1);
    // Rebinds the edit controls to cdsLICITA as mostra left it.
    atualizaCadastro();
}

void TFrmLicitacao::defineModoEdicao(bool edicao)
{
    if (edicao)
        HabilitaEdicao(this);
    else
        DesabilitaEdicao(this);
}

void TFrmLicitacao::mostraAbaCadastro()
{
    PG->setCurrentIndex(0);
}

void TFrmLicitacao::focaControle(ControleLicitacao controle)
{
    // The edit tab is brought forward first because every target control lives on it.
    PG->setCurrentIndex(0);
    QWidget* alvo = nullptr;
    switch (controle) {
    case ControleLicitacao::Numero:
        alvo = DBEdit1;
        break;
    case ControleLicitacao::Modalidade:
        alvo = DBComboBox1;
        break;
    case ControleLicitacao::Tipo:
        alvo = DBComboBox2;
        break;
    case ControleLicitacao::Entidade:
        alvo = DBEdit3;
        break;
    case ControleLicitacao::Data:
        alvo = EvDBDateEdit1;
        break;
    case ControleLicitacao::Valor:
        alvo = EvDBNumEdit1;
        break;
    case ControleLicitacao::Propostas:
        alvo = DBEdit2;
        break;
    case ControleLicitacao::Descricao:
        alvo = DBMemo1;
        break;
    }
    alvo->setFocus();
}

void TFrmLicitacao::atualizaCadastro()
{
    // While cdsLICITA is closed, the controls are bound to nothing.
    m_controles->defineDataset(m_logica.cdsLICITA.ativo() ? &m_logica.cdsLICITA : nullptr);
}

void TFrmLicitacao::atualizaLista()
{
    m_modelo->recarrega();
    // Selecting row 0 moves cdsVIS to its first record through the currentRowChanged connection.
    if (m_modelo->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_modelo->index(0, 0));
}

TextosLicitacao TFrmLicitacao::textos() const
{
    // displayText keeps the mask's slash and blanks, and dataVazia is true whenever the date
    // control holds no valid date.
    return {.numero = DBEdit1->displayText(),
            .modalidade = DBComboBox1->currentText(),
            .tipo = DBComboBox2->currentText(),
            .entidade = DBEdit3->text(),
            .dataVazia = !EvDBDateEdit1->data().isValid(),
            .valor = EvDBNumEdit1->valor(),
            .propostas = DBEdit2->text(),
            .descricao = DBMemo1->toPlainText()};
}

void TFrmLicitacao::BitBtn1Click()
{
    m_logica.inclui();
}

void TFrmLicitacao::BitBtn2Click()
{
    m_logica.altera();
}

void TFrmLicitacao::BitBtn3Click()
{
    m_logica.exclui();
}

void TFrmLicitacao::btnOKClick()
{
    m_logica.salva(textos());
}

void TFrmLicitacao::bntCancelaClick()
{
    m_logica.cancela();
}

void TFrmLicitacao::spEntidadeClick()
{
    // The global is set because the callback reads the search dialog through it, and it is cleared
    // after AbreModal.
    FrmPesquisaEmpresa = new TFrmPesquisaEmpresa(this);
    AbreModal(FrmPesquisaEmpresa, [this](int resultado) {
        const auto& escolhida = FrmPesquisaEmpresa->cdsLocEmpresa;
        // Only an accepted result (1) with a current row sets the entity, taken from its EMPRESA
        // field; focus returns to DBEdit3 either way.
        if (resultado == 1 && !escolhida.vazio())
            m_logica.defineEntidade(static_cast<int>(escolhida.campo(QStringLiteral("EMPRESA")).inteiro()));
        DBEdit3->setFocus();
    });
    FrmPesquisaEmpresa = nullptr;
}

template <class Janela> void TFrmLicitacao::abreSubJanela(Janela*& global)
{
    // Without a key from chaveParaSubJanela, no window opens.
    const auto chave = m_logica.chaveParaSubJanela();
    if (!chave)
        return;
    global = new Janela(this);
    // The sub-window gets the tender's EMPRESA, NUMERO and MODALIDADE before it is shown.
    global->EMPRESA = chave->empresa;
    global->NUMERO = chave->numero;
    global->MODALIDADE = chave->modalidade;
    AbreModal(global);
    global = nullptr;
}

void TFrmLicitacao::BitBtn4Click()
{
    // Proposals take the same path in BitBtn5Click.
    abreSubJanela(FrmParticipantes);
}

void TFrmLicitacao::BitBtn5Click()
{
    abreSubJanela(FrmPropostas);
}

void TFrmLicitacao::cboEntidadeChange()
{
    const QVariant empresa = cboEntidade->currentData();
    // A valid item value filters by that company; an item with no value passes std::nullopt.
    m_logica.filtraLista(empresa.isValid() ? std::optional<int>(empresa.toInt()) : std::nullopt);
}

void TFrmLicitacao::DBGrid1DblClick()
{
    // Loads the current cdsVIS row, which the grid's currentRowChanged connection keeps in step
    // with the selection.
    m_logica.carregaDaLista();
}
