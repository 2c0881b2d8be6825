/*
 * Builds and drives the supplier search dialog. The constructor lays out an option group, a filter
 * group, the search text, a grid over m_logica.Query1, navigation buttons and a status label, then
 * wires their signals. BitBtn3Click runs the search and selects the first row. Grid row changes,
 * the navigation buttons and vaiPara keep the query's 1-based current record on the grid's 0-based
 * row, and mostraRegistro reports the position. Enter in the text field searches, Enter in the
 * grid confirms, and BitBtn1Click closes with 1 only when a supplier is present.
 */
#include "mapping/ui/TFrmPesqFornecedor.h"

#include "core/BaseDados.h"

#include "platform/ui/DatasetModel.h"
#include "platform/ui/LarguraColunas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

TFrmPesqFornecedor* FrmPesqFornecedor = nullptr;

namespace {
// autoDefault is turned off so no button becomes the dialog's default on focus; eventFilter
// decides what Enter does.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}
QRadioButton* radio(QWidget* pai, const char* nome, const QString& texto)
{
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed); // a legenda nunca fica cortada
    return r;
}
} // namespace

TFrmPesqFornecedor::TFrmPesqFornecedor(QWidget* owner)
    : QDialog(owner), m_logica(dm->Conexao), m_modelo(new DatasetModel(m_logica.Query1, this))
{
    setObjectName(QStringLiteral("FrmPesqFornecedor"));
    setWindowTitle(QStringLiteral("Pesquisa Fornecedor"));

    rgOpcoes = new QGroupBox(QStringLiteral("Opções de Pesquisa"), this);
    rgOpcoes->setObjectName(QStringLiteral("rgOpcoes"));
    rbCodigo = radio(rgOpcoes, "rbCodigo", QStringLiteral("&1- Código"));
    rbRazaoSocial = radio(rgOpcoes, "rbRazaoSocial", QStringLiteral("&2- Razão Social"));
    rbNomeFantasia = radio(rgOpcoes, "rbNomeFantasia", QStringLiteral("&3- Nome Fantasia"));
    auto* opcoes = new QHBoxLayout(rgOpcoes);
    opcoes->addWidget(rbCodigo);
    opcoes->addWidget(rbRazaoSocial);
    opcoes->addWidget(rbNomeFantasia);
    // As duas caixas de opções cabem lado a lado nos 608 pixels com as legendas inteiras.
    opcoes->setContentsMargins(4, 4, 4, 4);
    opcoes->setSpacing(4);
    // The code option is checked before the toggled connection further down exists, so the filter
    // group is disabled explicitly below instead of through that signal.
    rbCodigo->setChecked(true);

    rgFiltro = new QGroupBox(QStringLiteral("Filtro"), this);
    rgFiltro->setObjectName(QStringLiteral("rgFiltro"));
    rbComeca = radio(rgFiltro, "rbComeca", QStringLiteral("&4- Começa com"));
    rbContem = radio(rgFiltro, "rbContem", QStringLiteral("&5- Contém"));
    auto* filtro = new QHBoxLayout(rgFiltro);
    filtro->addWidget(rbComeca);
    filtro->addWidget(rbContem);
    filtro->setContentsMargins(4, 4, 4, 4);
    filtro->setSpacing(4);
    rbComeca->setChecked(true);
    // The filter applies only to the text options. It starts disabled because the code option
    // starts checked.
    rgFiltro->setEnabled(false);

    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    BitBtn3 = botao(this, "BitBtn3", QStringLiteral("&Pesquisar"));

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_modelo);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    LarguraColunas::aplica(DBGrid1);
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(247, 222, 156); "
                                          "selection-color: black; }"));
    m_modelo->defineCoresAlternadas(QColor(239, 239, 230), QColor(247, 247, 239));
    // Both the grid and the text field route their key presses through eventFilter, which turns
    // Enter into a button click.
    DBGrid1->installEventFilter(this);
    MaskEdit1->installEventFilter(this);

    btnPrimeiro = botao(this, "btnPrimeiro", QStringLiteral("|<"));
    btnAnterior = botao(this, "btnAnterior", QStringLiteral("<"));
    btnProximo = botao(this, "btnProximo", QStringLiteral(">"));
    btnUltimo = botao(this, "btnUltimo", QStringLiteral(">|"));
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    BitBtn1 = botao(this, "BitBtn1", QStringLiteral("&OK"));
    BitBtn2 = botao(this, "BitBtn2", QStringLiteral("&Cancela"));

    auto* topo = new QHBoxLayout;
    // O filtro fica com o que as suas opções pedem; as opções de pesquisa, com o resto.
    topo->addWidget(rgOpcoes, 1);
    topo->addWidget(rgFiltro, 0);
    topo->setSpacing(4);
    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(MaskEdit1, 1);
    pesquisa->addWidget(BitBtn3);
    auto* rodape = new QHBoxLayout;
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        rodape->addWidget(b);
    rodape->addStretch();
    rodape->addWidget(BitBtn1);
    rodape->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(pesquisa);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);
    layout->addWidget(StatusBar1);
    // Centring uses the fixed size set just before and is skipped when the widget has no screen.
    setFixedSize(608, 283);
    if (const QScreen* tela = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->geometry().center());
        move(r.topLeft());
    }

    // Keeps the filter group enabled exactly when the code option is off.
    connect(rbCodigo, &QRadioButton::toggled, this, [this](bool codigo) { rgFiltro->setEnabled(!codigo); });
    for (QRadioButton* r : {rbComeca, rbContem})
        connect(r, &QRadioButton::clicked, MaskEdit1, [this] { MaskEdit1->setFocus(); });
    connect(BitBtn3, &QPushButton::clicked, this, &TFrmPesqFornecedor::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmPesqFornecedor::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmPesqFornecedor::BitBtn1Click);
    // Grid rows are 0-based and query records 1-based: row 2 makes record 3 current. Rows at or
    // past quantidade() are ignored.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid() && atual.row() < m_logica.Query1.quantidade()) {
                    m_logica.Query1.vaiPara(atual.row() + 1);
                    mostraRegistro();
                }
            });
    connect(btnPrimeiro, &QPushButton::clicked, this, [this] { vaiPara(1); });
    // At the ends these pass 0 or quantidade()+1, and vaiPara clamps them back. On record 1, "<"
    // asks for 0 and stays on 1.
    connect(btnAnterior, &QPushButton::clicked, this, [this] { vaiPara(m_logica.Query1.registro() - 1); });
    connect(btnProximo, &QPushButton::clicked, this, [this] { vaiPara(m_logica.Query1.registro() + 1); });
    connect(btnUltimo, &QPushButton::clicked, this, [this] { vaiPara(m_logica.Query1.quantidade()); });
}

bool TFrmPesqFornecedor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == MaskEdit1)
                BitBtn3->click();
            else if (objeto == DBGrid1)
                BitBtn1->click();
            // Enter is consumed on both filtered objects, so the dialog's own Enter handling never
            // runs for them.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrmPesqFornecedor::BitBtn3Click()
{
    // Code is checked first, then company name, and everything else falls to trade name.
    const OpcaoPesquisaFornecedor opcao = rbCodigo->isChecked() ? OpcaoPesquisaFornecedor::Codigo
                                          : rbRazaoSocial->isChecked()
                                              ? OpcaoPesquisaFornecedor::RazaoSocial
                                              : OpcaoPesquisaFornecedor::NomeFantasia;
    // Passes rbContem's state ("contains" versus "starts with") even for a code search, where the
    // filter group is disabled.
    m_logica.pesquisa(opcao, rbContem->isChecked(), MaskEdit1->text());
    m_modelo->recarrega();
    // Selecting row 0 fires currentRowChanged, which moves Query1 to record 1. With no rows
    // nothing is selected, but mostraRegistro still updates the status.
    if (m_modelo->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_modelo->index(0, 0));
    mostraRegistro();
    DBGrid1->setFocus();
}

void TFrmPesqFornecedor::BitBtn1Click()
{
    // Sem fornecedor na lista, OK vale como cancelar.
    done(temEscolha() ? 1 : 2);
}

void TFrmPesqFornecedor::vaiPara(int registro)
{
    // With an inactive or empty query there is no record to move to, and clamp would get an upper
    // bound of 0 below its lower bound of 1.
    if (!m_logica.Query1.ativo() || m_logica.Query1.vazio())
        return;
    // With 5 records, 7 becomes 5 and 0 becomes 1.
    registro = std::clamp(registro, 1, m_logica.Query1.quantidade());
    // The row is set first. The explicit vaiPara still moves Query1 when the row does not change
    // and currentRowChanged does not fire.
    DBGrid1->setCurrentIndex(m_modelo->index(registro - 1, 0));
    m_logica.Query1.vaiPara(registro);
    mostraRegistro();
}

void TFrmPesqFornecedor::mostraRegistro()
{
    const db::ConsultaSql& q = m_logica.Query1;
    // Shows text such as " Registro 3 de 12".
    StatusBar1->setText(QStringLiteral(" Registro ") + QString::number(q.registro()) +
                        QStringLiteral(" de ") + QString::number(q.quantidade()));
}
