/*
 * Shows a company search dialog whose grid displays the cdsLocEmpresa query through a
 * DatasetModel. The query is reopened and the model reloaded each time the program shows the
 * dialog. Moving the grid's current row moves the query's current record. So when the dialog ends
 * with 1, the caller reads the chosen company from the query itself.
 */
#include "core/ui/TFrmPesquisaEmpresa.h"

#include "core/BaseDados.h"
#include "core/PesquisaEmpresa.h"
#include "core/ui/EstiloPesquisa.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/LarguraColunas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

TFrmPesquisaEmpresa* FrmPesquisaEmpresa = nullptr;

// Members are built in declaration order, so cdsLocEmpresa already exists when the model is
// created on it in the last initializer.
TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget* owner)
    : QDialog(owner), cdsLocEmpresa(dm->Conexao), gridpesquisa(new QTableView(this)),
      btnOk(new QPushButton(QStringLiteral("&Ok"), this)),
      BitBtn1(new QPushButton(QStringLiteral("&Voltar"), this)),
      m_modelo(new DatasetModel(cdsLocEmpresa, this))
{
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Empresas"));
    resize(519, 264);
    estilopesquisa::centraNaTela(this);

    gridpesquisa->setObjectName(QStringLiteral("gridpesquisa"));
    gridpesquisa->setProperty("tag", 99);
    gridpesquisa->setModel(m_modelo);
    gridpesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridpesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridpesquisa->setSelectionMode(QAbstractItemView::SingleSelection);
    gridpesquisa->setAlternatingRowColors(true);
    gridpesquisa->setStyleSheet(estilopesquisa::kGrade);
    gridpesquisa->setWordWrap(false);
    LarguraColunas::aplica(gridpesquisa);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridpesquisa, 1);
    layout->addLayout(botoes);

    // Ok ends with done(1) rather than accept(), so AbreModal and the backdrop pass 1 through
    // unchanged. Voltar rejects, which callers see as 2.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a row behaves as Ok, after the click has already made that row current.
    connect(gridpesquisa, &QTableView::doubleClicked, btnOk, &QPushButton::click);
    // O registro atual do dataset acompanha a linha atual da grade.
    connect(gridpesquisa->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Grid row 0 is dataset record 1; for example, row 4 moves the query to record 5.
                // Rows beyond the query's count are ignored.
                if (atual.isValid() && atual.row() < cdsLocEmpresa.quantidade())
                    cdsLocEmpresa.vaiPara(atual.row() + 1);
            });
}

void TFrmPesquisaEmpresa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Show events from the window system, such as restoring the dialog, do not reopen the query.
    // Only a show made by the program refreshes it.
    if (evento->spontaneous())
        return;
    pesquisaempresa::abre(cdsLocEmpresa);
    m_modelo->recarrega();
    // Making the first row current fires currentRowChanged, which puts the query on record 1. An
    // empty result leaves no current row.
    if (m_modelo->rowCount() > 0)
        gridpesquisa->setCurrentIndex(m_modelo->index(0, 0));
}
