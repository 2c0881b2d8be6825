/*
 * Shows the link search dialog as a two-level tree. CarregaArvore reopens cdsLocVinculo through
 * pesquisavinculo::abre, filtered by the CHECK box, and puts consecutive items with the same group
 * text under one bold header row. The tree is rebuilt on every activation of the window and on
 * each CHECK click. Choosing a leaf locates the matching record in the query by group and code, so
 * when the dialog ends with 1 the query sits on the last leaf chosen. m_carregando makes
 * TreeView1Change ignore the selection changes caused by a rebuild.
 */
#include "core/ui/TFrmPesquisaVinculo.h"

#include "core/BaseDados.h"
#include "core/PesquisaVinculo.h"
#include "core/ui/EstiloPesquisa.h"
#include "platform/app/Mensagem.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrmPesquisaVinculo* FrmPesquisaVinculo = nullptr;

namespace {
// A chave do vínculo fica no próprio item da árvore.
constexpr int kPapelGrupo = Qt::UserRole;
// Only leaves carry these two roles; group header rows have none, which TreeView1Change also
// checks through parent().
constexpr int kPapelVinculo = Qt::UserRole + 1;
} // namespace

// cdsLocVinculo is declared and built first, before the widgets that read from it.
TFrmPesquisaVinculo::TFrmPesquisaVinculo(QWidget* owner)
    : QDialog(owner), cdsLocVinculo(dm->Conexao), TreeView1(new QTreeWidget(this)),
      btnOk(new QPushButton(QStringLiteral("Ok"), this)),
      BitBtn1(new QPushButton(QStringLiteral("Cancela"), this)),
      CHECK(new QCheckBox(QStringLiteral("Só Vinculos com ficha ou conta"), this))
{
    setObjectName(QStringLiteral("FrmPesquisaVinculo"));
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
    resize(536, 265);
    estilopesquisa::centraNaTela(this);

    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setProperty("tag", 99);
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With expansion switched off and expandAll after each load, every group stays open and the
    // user cannot collapse one.
    TreeView1->setItemsExpandable(false);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setStyleSheet(estilopesquisa::kArvore);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    CHECK->setObjectName(QStringLiteral("CHECK"));
    // Starts checked, so the first load already uses the filter.
    CHECK->setChecked(true);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(CHECK);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(botoes);

    // Ok ends with 1 so the caller reads the query; Cancela rejects, which callers see as 2.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(CHECK, &QCheckBox::clicked, this, &TFrmPesquisaVinculo::CHECKClick);
    connect(TreeView1, &QTreeWidget::itemClicked, this, &TFrmPesquisaVinculo::TreeView1Click);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TFrmPesquisaVinculo::TreeView1Change);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, btnOk, &QPushButton::click);
}

void TFrmPesquisaVinculo::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    // Runs on every activation, not just the first. Whenever the window becomes active again, the
    // tree is rebuilt and the current item is cleared.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        CarregaArvore();
}

void TFrmPesquisaVinculo::CarregaArvore()
{
    // Esvaziar e remontar a árvore troca a seleção: isso não é uma escolha do usuário.
    const QScopedValueRollback carregando(m_carregando, true);
    // The query is loaded before the old tree is cleared, using the filter state the box has at
    // this moment.
    const std::vector<ItemVinculo> itens = pesquisavinculo::abre(cdsLocVinculo, CHECK->isChecked());
    TreeView1->clear();
    QFont negrito(QStringLiteral("Arial"));
    negrito.setBold(true);
    QTreeWidgetItem* grupo = nullptr;
    for (const ItemVinculo& item : itens) {
        // A new header opens whenever the group text differs from the previous header, so grouping
        // relies on items arriving ordered by group. For example, groups A, A, B, A give three
        // headers: A, B and A again.
        if (!grupo || item.textoGrupo != grupo->text(0)) {
            grupo = new QTreeWidgetItem(TreeView1, {item.textoGrupo});
            grupo->setForeground(0, Qt::white);
            grupo->setBackground(0, QColor(51, 98, 115));
            grupo->setFont(0, negrito);
        }
        auto* no = new QTreeWidgetItem(grupo, {item.texto});
        // The keys are stored on the leaf so that choosing it can find the same record again
        // without parsing the displayed text.
        no->setData(0, kPapelGrupo, item.grupo);
        no->setData(0, kPapelVinculo, item.vinculo);
    }
    TreeView1->expandAll();
}

void TFrmPesquisaVinculo::CHECKClick()
{
    CarregaArvore();
    // The click moved focus to the checkbox, so focus returns to the tree for keyboard selection.
    TreeView1->setFocus();
}

void TFrmPesquisaVinculo::TreeView1Click(QTreeWidgetItem* item)
{
    // Clicking a group header makes its first leaf current. That fires TreeView1Change, which
    // locates that leaf's link in the query.
    if (item && item->childCount() > 0)
        TreeView1->setCurrentItem(item->child(0));
}

void TFrmPesquisaVinculo::TreeView1Change(QTreeWidgetItem* atual)
{
    // clear() during a rebuild sets the current item to null, which would otherwise show the
    // warning below.
    if (m_carregando)
        return;
    if (!atual) {
        // A null current item outside a rebuild shows the hint to pick a link and puts focus back
        // on the tree.
        mensagem::mostra(QStringLiteral("Atenção"), msgvinculo::kEscolha, mensagem::Icone::Nenhum);
        TreeView1->setFocus();
        return;
    }
    // Header rows are top-level items without a parent, so choosing one leaves the query where it
    // was.
    if (!atual->parent())
        return; // nó de grupo
    const QString grupo = atual->data(0, kPapelGrupo).toString();
    const QString vinculo = atual->data(0, kPapelVinculo).toString();
    // Locates by the two key columns together. If either role is empty, the query's current record
    // does not move.
    if (!grupo.isEmpty() && !vinculo.isEmpty())
        cdsLocVinculo.localiza({QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")}, {grupo, vinculo});
}
