/*
 * Implements the budget unit search dialog around its own query, Query1, on the shared connection,
 * with insertion and deletion refused. The constructor builds the options, the text field, a grid
 * over CODLO and NOME, tool-button navigation and a status bar, then wires the signals.
 * BitBtn3Click loads through PesquisaUnidadeOrc::carrega, relabels the columns, reloads the model
 * and updates the navigation buttons. move and grid row changes keep Query1's 1-based record on
 * the grid row. OK closes with 1 and Voltar rejects.
 */
#include "mapping/ui/TFrmPesqUnidadeOrc.h"

#include "core/BaseDados.h"
#include "core/ui/EstiloPesquisa.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/LarguraColunas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFrmPesqUnidadeOrc* FrmPesqUnidadeOrc = nullptr;

TFrmPesqUnidadeOrc::TFrmPesqUnidadeOrc(QWidget* owner)
    : QDialog(owner), Query1(dm->Conexao), m_modelo(new DatasetModel(Query1, this))
{
    setObjectName(QStringLiteral("FrmPesqUnidadeOrc"));
    setWindowTitle(QStringLiteral("Pesquisa Unidade Orçamentária"));
    setFixedSize(493, 440);
    // The grid only shows results, so the query refuses rows being added or removed through it.
    Query1.recusaInsercao(true);
    Query1.recusaExclusao(true);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Opções de Pesquisa: "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    rbCodigo = new QRadioButton(QStringLiteral("&1- Código"), RadioGroup1);
    rbComeca = new QRadioButton(QStringLiteral("&2- Começa com"), RadioGroup1);
    rbContem = new QRadioButton(QStringLiteral("&3- Contém"), RadioGroup1);
    rbComeca->setChecked(true);
    auto* opcoes = new QHBoxLayout(RadioGroup1);
    for (QRadioButton* r : {rbCodigo, rbComeca, rbContem}) {
        opcoes->addWidget(r);
        // Clicking an option sends focus back to the text field so typing can continue at once.
        connect(r, &QRadioButton::clicked, this, [this] { MaskEdit1->setFocus(); });
    }

    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // Input is capped at the length the search logic declares.
    MaskEdit1->setMaxLength(PesquisaUnidadeOrc::kTamanhoTexto);
    BitBtn3 = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // Without autoDefault, Enter in the text field reaches the search only through returnPressed,
    // not through a default button.
    BitBtn3->setAutoDefault(false);
    auto* busca = new QHBoxLayout;
    busca->addWidget(MaskEdit1, 1);
    busca->addWidget(BitBtn3);

    // The columns are fixed before any data loads. Their labels are set after each load in
    // BitBtn3Click.
    m_modelo->defineColunas({QStringLiteral("CODLO"), QStringLiteral("NOME")});
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_modelo);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setStyleSheet(QStringLiteral(
        "QTableView { color: black; selection-background-color: rgb(247, 222, 156); selection-color: black; }"));
    DBGrid1->setWordWrap(false);
    LarguraColunas::aplica(DBGrid1);
    // Only the grid is filtered; Enter in the text field uses returnPressed instead.
    DBGrid1->installEventFilter(this);

    auto botaoNavegacao = [this](const QString& nome, QStyle::StandardPixmap icone, const QString& dica) {
        auto* b = new QToolButton(this);
        b->setObjectName(nome);
        b->setIcon(style()->standardIcon(icone));
        b->setToolTip(dica);
        return b;
    };
    btnPrimeiro = botaoNavegacao(QStringLiteral("btnPrimeiro"), QStyle::SP_MediaSkipBackward, QStringLiteral("Primeiro"));
    btnAnterior = botaoNavegacao(QStringLiteral("btnAnterior"), QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"));
    btnProximo = botaoNavegacao(QStringLiteral("btnProximo"), QStyle::SP_MediaSeekForward, QStringLiteral("Próximo"));
    btnUltimo = botaoNavegacao(QStringLiteral("btnUltimo"), QStyle::SP_MediaSkipForward, QStringLiteral("Último"));

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("&Voltar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto* rodape = new QHBoxLayout;
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        rodape->addWidget(b);
    rodape->addStretch();
    rodape->addWidget(BitBtn1);
    rodape->addWidget(BitBtn2);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    m_painel = new QLabel(StatusBar1);
    StatusBar1->addWidget(m_painel, 1);

    auto* layout = new QVBoxLayout(this);
    // Zero bottom margin lets the status bar sit on the dialog's lower edge.
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(RadioGroup1);
    layout->addLayout(busca);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);
    layout->addWidget(StatusBar1);

    connect(BitBtn3, &QPushButton::clicked, this, &TFrmPesqUnidadeOrc::BitBtn3Click);
    connect(MaskEdit1, &QLineEdit::returnPressed, BitBtn3, &QPushButton::click);
    // OK closes with 1 without checking whether Query1 holds a record.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableView::doubleClicked, BitBtn1, &QPushButton::click);
    // This class's move(int) hides QWidget::move, so these calls step through records. Window
    // positioning goes through estilopesquisa::centraNaTela.
    connect(btnPrimeiro, &QToolButton::clicked, this, [this] { move(1); });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { move(Query1.registro() - 1); });
    connect(btnProximo, &QToolButton::clicked, this, [this] { move(Query1.registro() + 1); });
    connect(btnUltimo, &QToolButton::clicked, this, [this] { move(Query1.quantidade()); });
    // O registro atual acompanha a linha atual da grade.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid() && atual.row() < Query1.quantidade()) {
            Query1.vaiPara(atual.row() + 1);
            mostraRegistro();
        }
    });
    // Button state follows Query1.ativo(), checked here and again after each search.
    habilitaNavegacao();
}

void TFrmPesqUnidadeOrc::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Only a show requested by the application re-centres the dialog and focuses the text field.
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    MaskEdit1->setFocus();
}

PesquisaUnidadeOrc::Opcao TFrmPesqUnidadeOrc::opcao() const
{
    if (rbCodigo->isChecked())
        return PesquisaUnidadeOrc::Opcao::Codigo;
    if (rbContem->isChecked())
        return PesquisaUnidadeOrc::Opcao::Contem;
    return PesquisaUnidadeOrc::Opcao::ComecaCom;
}

void TFrmPesqUnidadeOrc::BitBtn3Click()
{
    // Labels are assigned after the load, on the definitions of the freshly loaded query.
    PesquisaUnidadeOrc::carrega(*dm, Query1, opcao(), MaskEdit1->text());
    Query1.definicao(QStringLiteral("CODLO")).rotulo = QStringLiteral("UNIDADE");
    Query1.definicao(QStringLiteral("NOME")).rotulo = QStringLiteral("DESCRIÇÃO DA UNIDADE");
    m_modelo->defineCoresAlternadas(QColor(239, 239, 230), QColor(247, 247, 239));
    m_modelo->recarrega();
    habilitaNavegacao();
    // Selecting row 0 moves Query1 to record 1 through the currentRowChanged connection.
    if (m_modelo->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_modelo->index(0, 0));
    mostraRegistro();
    DBGrid1->setFocus();
}

void TFrmPesqUnidadeOrc::move(int registro)
{
    // Nothing to navigate on an inactive or empty query. The guard also keeps clamp from getting
    // an upper bound of 0 below 1.
    if (!Query1.ativo() || Query1.vazio())
        return;
    registro = std::clamp(registro, 1, Query1.quantidade());
    // Keeps the current column when changing rows. currentIndex() returns column -1 when there is
    // none, and max turns that into 0.
    DBGrid1->setCurrentIndex(m_modelo->index(registro - 1, std::max(0, DBGrid1->currentIndex().column())));
    Query1.vaiPara(registro);
    mostraRegistro();
}

void TFrmPesqUnidadeOrc::mostraRegistro()
{
    // With 3 of 12 records this shows " Registro 3 de 12".
    m_painel->setText(QStringLiteral(" Registro %1 de %2").arg(Query1.registro()).arg(Query1.quantidade()));
}

void TFrmPesqUnidadeOrc::habilitaNavegacao()
{
    // Buttons depend only on whether the query is active. An active but empty result leaves them
    // enabled, and move then ignores the clicks.
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        b->setEnabled(Query1.ativo());
}

bool TFrmPesqUnidadeOrc::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter on the grid confirms through BitBtn1 and is consumed.
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BitBtn1->click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
