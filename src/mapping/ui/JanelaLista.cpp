/*
 * Builds the shared layout of the list-picker dialogs and wires their keyboard and mouse paths.
 * The search button and Enter in either search box call the subclass's BitPesquisarClick.
 * ligaModelo attaches a model and keeps the current record of cdsDados in step with the grid's
 * current row. The event filter moves focus from the search box to the grid on Down and confirms
 * on Enter in the grid. Confirming ends the dialog with result 1 through done, and Voltar rejects
 * it.
 */
#include "mapping/ui/JanelaLista.h"

#include "platform/ui/LarguraColunas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A shared gradient for the title strip and the status strip; each strip appends its own text
// colour.
const QString kFaixaTeal = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3); padding: 4px;");

QPushButton* botao(const QString& texto, const QString& nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // With no auto-default button, Enter in a field reaches only the returnPressed connections
    // below.
    b->setAutoDefault(false); // Enter nas caixas de pesquisa pesquisa, não fecha a janela
    return b;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint keeps the title bar but requests no close,
// minimize or maximize buttons.
JanelaLista::JanelaLista(QWidget* parent, const QSize& tamanho)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("LISTA"));
    resize(tamanho);

    pNome = new QLabel(this);
    pNome->setObjectName(QStringLiteral("pNome"));
    pNome->setStyleSheet(kFaixaTeal + QStringLiteral("color: white; font-weight: bold;"));

    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edPesquisa = new QLineEdit(this);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    BitPesquisar = botao(QStringLiteral("Pesquisa"), QStringLiteral("BitPesquisar"), this);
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
    // The grid and the description box send keys through eventFilter; edCodigo is not filtered in
    // this constructor.
    DBGrid1->installEventFilter(this);
    edPesquisa->installEventFilter(this);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setStyleSheet(kFaixaTeal + QStringLiteral("color: yellow; font-weight: bold;"));

    spHelp = new QToolButton(this);
    spHelp->setObjectName(QStringLiteral("spHelp"));
    spHelp->setText(QStringLiteral("?"));
    spHelp->setAutoRaise(true);
    btnOK = botao(QStringLiteral("&OK"), QStringLiteral("btnOK"), this);
    btncancelar = botao(QStringLiteral("&Voltar"), QStringLiteral("btncancelar"), this);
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

    connect(BitPesquisar, &QPushButton::clicked, this, &JanelaLista::BitPesquisarClick);
    connect(edCodigo, &QLineEdit::returnPressed, this, &JanelaLista::BitPesquisarClick);
    connect(edPesquisa, &QLineEdit::returnPressed, this, &JanelaLista::BitPesquisarClick);
    connect(spHelp, &QToolButton::clicked, this, &JanelaLista::spHelpClick);
    // Result 1 equals QDialog::Accepted, so callers of exec() can test either value.
    connect(btnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click clicks OK and so takes exactly the button's path.
    connect(DBGrid1, &QTableView::doubleClicked, btnOK, &QPushButton::click);
}

void JanelaLista::ligaModelo(QAbstractItemModel* modelo)
{
    DBGrid1->setModel(modelo);
    LarguraColunas::aplica(DBGrid1);
    // setModel gives the view a new selection model, so this connection must come after it. A
    // later call with another model connects the new selection model again.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid())
                    cdsDados().vaiPara(atual.row() + 1);
            });
}

bool JanelaLista::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // edCodigo só chega aqui no seletor que o vigia.
        if ((objeto == edPesquisa || objeto == edCodigo) && tecla == Qt::Key_Down) {
            DBGrid1->setFocus();
            // Returning true consumes Down, so the search box does not also handle it.
            return true;
        }
        if (objeto == DBGrid1 && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            // Enter in the grid is consumed here and confirms through OK, the same path as a
            // double-click.
            btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
