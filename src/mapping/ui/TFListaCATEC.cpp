#include "mapping/ui/TFListaCATEC.h"

#include "platform/app/Mensagem.h"
#include "core/ui/EstiloPesquisa.h"
#include "core/ui/FuncoesJanela.h"
#include "platform/ui/DatasetModel.h"

#include <QFont>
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

namespace {

const QString kFaixaTeal = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3); padding: 4px;");

// O título "Desdobro" em negrito.
class ModeloSubelementos : public DatasetModel
{
public:
    using DatasetModel::DatasetModel;

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::FontRole && nomeDaColuna(secao) == u"SUB") {
            QFont f;
            f.setBold(true);
            return f;
        }
        return DatasetModel::headerData(secao, orientacao, papel);
    }
};

QPushButton* botao(const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setAutoDefault(false); // Enter nas caixas de pesquisa pesquisa, não fecha a janela
    return b;
}

} // namespace

TFListaCATEC::TFListaCATEC(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("LISTA"));
    resize(643, 448);

    pNome = new QLabel(this);
    pNome->setObjectName(QStringLiteral("pNome"));
    pNome->setStyleSheet(kFaixaTeal + QStringLiteral("color: white; font-weight: bold;"));

    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edPesquisa = new QLineEdit(this);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    BitPesquisar = botao(QStringLiteral("Pesquisa"), this);
    BitPesquisar->setObjectName(QStringLiteral("BitPesquisar"));
    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(QStringLiteral("Código:"), this));
    pesquisa->addWidget(edCodigo, 1);
    pesquisa->addWidget(new QLabel(QStringLiteral("Descrição:"), this));
    pesquisa->addWidget(edPesquisa, 3);
    pesquisa->addWidget(BitPesquisar);
    setTabOrder(edPesquisa, edCodigo);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setStyleSheet(
        QStringLiteral("QTableView { selection-background-color: rgb(255,182,108); selection-color: black; }"));
    m_modelo = new ModeloSubelementos(cdsDados(), this);
    m_modelo->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    DBGrid1->setModel(m_modelo);
    DBGrid1->installEventFilter(this);
    edCodigo->installEventFilter(this);
    edPesquisa->installEventFilter(this);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setStyleSheet(kFaixaTeal + QStringLiteral("color: yellow; font-weight: bold;"));

    spHelp = new QToolButton(this);
    spHelp->setObjectName(QStringLiteral("spHelp"));
    spHelp->setText(QStringLiteral("?"));
    spHelp->setAutoRaise(true);
    btnOK = botao(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btncancelar = botao(QStringLiteral("&Voltar"), this);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(spHelp);
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pNome);
    layout->addLayout(pesquisa);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(lblStatus);
    layout->addLayout(rodape);

    connect(BitPesquisar, &QPushButton::clicked, this, &TFListaCATEC::BitPesquisarClick);
    connect(edCodigo, &QLineEdit::returnPressed, this, &TFListaCATEC::BitPesquisarClick);
    connect(edPesquisa, &QLineEdit::returnPressed, this, &TFListaCATEC::BitPesquisarClick);
    connect(edCodigo, &QLineEdit::textChanged, this, &TFListaCATEC::BitPesquisarClick);
    connect(spHelp, &QToolButton::clicked, this, &TFListaCATEC::spHelpClick);
    connect(btnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableView::doubleClicked, btnOK, &QPushButton::click);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFListaCATEC::DBGrid1TitleClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid())
            cdsDados().vaiPara(atual.row() + 1);
    });
}

TFListaCATEC::~TFListaCATEC()
{
    // A grade e o modelo saem antes dos dados que mostram: o QDialog ainda repinta ao se esconder.
    delete DBGrid1;
    delete m_modelo;
}

void TFListaCATEC::mostraLinhas()
{
    const int registro = cdsDados().registro();
    m_modelo->recarrega();
    if (registro > 0)
        DBGrid1->selectRow(registro - 1);
}

void TFListaCATEC::BitPesquisarClick()
{
    m_pesquisa.pesquisa(edCodigo->text(), edPesquisa->text());
    mostraLinhas();
}

void TFListaCATEC::DBGrid1TitleClick(int coluna)
{
    if (cdsDados().vazio())
        return;
    OrdenaGrid(DBGrid1, coluna);
}

void TFListaCATEC::spHelpClick()
{
    mensagem::mostra(msgcatec::kTituloCaixa, msgcatec::kAjuda, mensagem::Icone::Informacao);
}

void TFListaCATEC::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    m_pesquisa.abre(ELEMENTO, DESDOBRO);
    mostraLinhas();
    edPesquisa->setFocus();
}

bool TFListaCATEC::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if ((objeto == edPesquisa || objeto == edCodigo) && tecla == Qt::Key_Down) {
            DBGrid1->setFocus();
            return true;
        }
        if (objeto == DBGrid1 && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
