/*
 * Code lookup dialog: each search passes filtro, campo and the typed text to m_consulta.pesquisa,
 * reloads the model over cdsConsulta and selects the first row. The grid's current row drives the
 * dataset's current record, so the record the caller reads after OK matches the highlighted line.
 * OK closes with result 1, Cancela rejects, and double-clicking a row presses OK.
 */
#include "mapping/ui/TfrmCosulta.h"

#include "core/BaseDados.h"
#include "core/ui/EstiloPesquisa.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/LarguraColunas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

TfrmCosulta* frmCosulta = nullptr;

namespace {

QPushButton* botao(const QString& texto, const QString& nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false); // Enter na pesquisa pesquisa, não fecha a janela
    return b;
}

} // namespace

// The window flags add a maximize button to the title bar, alongside the close button.
TfrmCosulta::TfrmCosulta(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      m_consulta(dm->Conexao)
{
    setObjectName(QStringLiteral("frmCosulta"));
    setWindowTitle(QStringLiteral("Cosulta ..."));
    resize(460, 351);

    ED = new QLineEdit(this);
    ED->setObjectName(QStringLiteral("ED"));
    ED->setMaxLength(100); // o padrão, com os escapes, cabe no parâmetro da cláusula de pesquisa
    btnPesquisar = botao(QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"), this);
    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(ED, 1);
    pesquisa->addWidget(btnPesquisar);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setProperty("tag", 99);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setStyleSheet(estilopesquisa::kGrade);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // m_consulta is declared before m_modelo, so cdsConsulta already exists when the model is
    // built over it.
    m_modelo = new DatasetModel(cdsConsulta(), this);
    DBGrid1->setModel(m_modelo);
    LarguraColunas::aplica(DBGrid1);

    btnOK = botao(QStringLiteral("&OK"), QStringLiteral("btnOK"), this);
    btncancelar = botao(QStringLiteral("&Cancela"), QStringLiteral("btncancelar"), this);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pesquisa);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);

    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmCosulta::btnPesquisarClick);
    connect(ED, &QLineEdit::returnPressed, this, &TfrmCosulta::btnPesquisarClick);
    connect(btnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click goes through the OK button, so it closes by the same done(1) path.
    connect(DBGrid1, &QTableView::doubleClicked, btnOK, &QPushButton::click);
    // O registro atual acompanha a linha atual da grade.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Grid rows count from 0 and vaiPara counts from 1, so row 0 becomes record 1;
                // rows at or beyond quantidade are ignored.
                if (atual.isValid() && atual.row() < cdsConsulta().quantidade())
                    cdsConsulta().vaiPara(atual.row() + 1);
            });
}

void TfrmCosulta::btnPesquisarClick()
{
    mostra(ED->text());
}

void TfrmCosulta::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    // The first program-initiated show runs the search with empty text, before the user types
    // anything.
    mostra(QString());
}

void TfrmCosulta::mostra(const QString& texto)
{
    m_consulta.pesquisa(filtro, campo, texto);
    m_modelo->recarrega();
    // Selecting the first cell fires currentRowChanged, which moves the dataset to record 1; with
    // no rows nothing is selected.
    if (m_modelo->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_modelo->index(0, 0));
}
