#include "mapping/ui/TFLista.h"

#include "core/ui/EstiloPesquisa.h"
#include "platform/app/Mensagem.h"
#include "platform/ui/DatasetModel.h"

#include <QBrush>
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

const QString kAjuda = QStringLiteral(
    "Atulize o Arquivo XML, faça o Download do Módulo:\r\rArquivos Auxiliares (PLENKO)\r\rInstale o Aplicativo ");

const QString kFaixaTeal = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3); padding: 4px;");

// Linhas em duas cores claras alternadas pelo número do registro, texto preto.
class ModeloLista : public DatasetModel
{
public:
    using DatasetModel::DatasetModel;

    QVariant data(const QModelIndex& index, int papel) const override
    {
        if (papel == Qt::BackgroundRole)
            return QBrush((index.row() + 1) % 2 == 1 ? QColor(218, 218, 197) : QColor(249, 249, 247));
        if (papel == Qt::ForegroundRole)
            return QBrush(Qt::black);
        return DatasetModel::data(index, papel);
    }

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        const QVariant nome = DatasetModel::headerData(secao, orientacao, papel);
        if (nome.toString() == u"CODIGO")
            return QStringLiteral(" Código");
        if (nome.toString() == u"DESCRICAO")
            return QStringLiteral(" Descrição");
        return nome;
    }
};

QPushButton* botao(const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setAutoDefault(false); // Enter nas caixas de pesquisa pesquisa, não fecha a janela
    return b;
}

} // namespace

TFLista::TFLista(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("LISTA"));
    resize(743, 411);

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

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: rgb(255,182,108); selection-color: black; }"
        "QHeaderView::section { background: #005f5f; color: white; font-weight: bold; }"));
    m_modelo = new ModeloLista(cdsDados(), this);
    DBGrid1->setModel(m_modelo);
    DBGrid1->setColumnWidth(0, 110);
    DBGrid1->installEventFilter(this);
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

    connect(BitPesquisar, &QPushButton::clicked, this, &TFLista::BitPesquisarClick);
    connect(edCodigo, &QLineEdit::returnPressed, this, &TFLista::BitPesquisarClick);
    connect(edPesquisa, &QLineEdit::returnPressed, this, &TFLista::BitPesquisarClick);
    connect(spHelp, &QToolButton::clicked, this, &TFLista::spHelpClick);
    connect(btnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableView::doubleClicked, btnOK, &QPushButton::click);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid())
            cdsDados().vaiPara(atual.row() + 1);
    });
}

void TFLista::BitPesquisarClick()
{
    m_pesquisa.pesquisa(LISTA, edCodigo->text(), edPesquisa->text());
    m_modelo->recarrega();
    if (!cdsDados().vazio())
        DBGrid1->selectRow(0);
}

void TFLista::spHelpClick()
{
    mensagem::mostra(QStringLiteral("ATENÇÃO"), kAjuda, mensagem::Icone::Informacao);
}

void TFLista::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Centrada na tela, e não sobre a janela que a abriu.
    if (!evento->spontaneous())
        estilopesquisa::centraNaTela(this);
    BitPesquisarClick();
}

bool TFLista::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == edPesquisa && tecla == Qt::Key_Down) {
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
