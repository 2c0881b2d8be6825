/*
 * Shows the list of exported files as a five-column tree with a colour legend underneath,
 * mirroring a ListaStatus. The constructor draws the rows already in the list and then registers
 * itself as the list's view; the destructor unregisters it. Through statusIncluido, statusAlterado
 * and statusLimpo, rows are added, redrawn or cleared. A double click asks the list to open the
 * selected entry in the editor.
 */
#include "sagres_export/ui/QuadroStatus.h"

#include "platform/ui/LarguraColunas.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// As larguras seguem o título e o conteúdo (LarguraColunas); o nome do arquivo fica com o que sobra.
constexpr const char16_t* kColunas[] = {u"Arquivo Gerado", u"Linhas", u"Data", u"Tamanho", u"Arquivo Gerado em..."};

// Legenda na ordem das imagens.
constexpr const char16_t* kLegendas[] = {u"Dados incorretos", u"Gerado com Sucesso", u"Sendo Preenchido",
                                         u"Nenhuma Informação", u"Não Gerado"};

} // namespace

// Draws a grey-outlined 16x16 circle. The index is the state value that mostraLinha casts, and its
// order matches kLegendas. An index outside the five colours gives an empty icon.
QIcon QuadroStatus::imgStatus(int indice)
{
    static const QColor cores[] = {QColor(210, 40, 40), QColor(40, 160, 60), QColor(235, 175, 0),
                                   QColor(150, 150, 150), QColor(255, 255, 255)};
    if (indice < 0 || indice >= static_cast<int>(std::size(cores)))
        return {};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QColor(90, 90, 90));
    pintor.setBrush(cores[indice]);
    pintor.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(p);
}

QuadroStatus::QuadroStatus(ListaStatus& lista, QWidget* parent) : QWidget(parent), m_lista(lista)
{
    lstStatus = new QTreeWidget(this);
    lstStatus->setObjectName(QStringLiteral("lstStatus"));
    lstStatus->setRootIsDecorated(false);
    lstStatus->setUniformRowHeights(true);
    lstStatus->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstStatus->setSelectionMode(QAbstractItemView::SingleSelection);
    lstStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstStatus->setFocusPolicy(Qt::ClickFocus); // fora da ordem de tabulação
    lstStatus->setColumnCount(static_cast<int>(std::size(kColunas)));
    QStringList titulos;
    for (const char16_t* titulo : kColunas)
        titulos << QString::fromUtf16(titulo);
    lstStatus->setHeaderLabels(titulos);
    LarguraColunas::aplica(lstStatus);
    connect(lstStatus, &QTreeWidget::itemDoubleClicked, this, &QuadroStatus::lstStatusDblClick);

    auto* legenda = new QHBoxLayout;
    // Each legend entry pairs icon i with caption i, so kLegendas and the colour table must stay
    // in the same order.
    for (int i = 0; i < static_cast<int>(std::size(kLegendas)); ++i) {
        auto* imagem = new QLabel(this);
        imagem->setPixmap(imgStatus(i).pixmap(16, 16));
        legenda->addWidget(imagem);
        legenda->addWidget(new QLabel(QString::fromUtf16(kLegendas[i]), this));
        legenda->addSpacing(16);
    }
    legenda->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstStatus);
    layout->addLayout(legenda);

    // Rows already in the list are drawn before the view registers, so the tree starts in step
    // with the list.
    for (int i = 0; i < static_cast<int>(m_lista.linhas().size()); ++i)
        statusAlterado(i);
    m_lista.defineVisao(this);
}

QuadroStatus::~QuadroStatus()
{
    m_lista.defineVisao(nullptr);
}

void QuadroStatus::statusIncluido(int linha)
{
    mostraLinha(linha);
    lstStatus->scrollToItem(lstStatus->topLevelItem(linha));
    // Handles pending events so the new row and the scroll show at once, even if the caller keeps
    // working without returning to the event loop.
    QCoreApplication::processEvents();
    lstStatus->setFocus();
}

void QuadroStatus::statusAlterado(int linha)
{
    mostraLinha(linha);
}

void QuadroStatus::statusLimpo()
{
    lstStatus->clear();
}

void QuadroStatus::mostraLinha(int linha)
{
    // Pads the tree with empty items up to the index. For example, updating row 5 on a 3-row tree
    // first creates rows 3, 4 and 5.
    while (lstStatus->topLevelItemCount() <= linha)
        lstStatus->addTopLevelItem(new QTreeWidgetItem);
    const LinhaStatus& l = m_lista.linhas()[static_cast<std::size_t>(linha)];
    QTreeWidgetItem* item = lstStatus->topLevelItem(linha);
    item->setText(0, l.legenda);
    // Column i shows subitem i-1, and a missing subitem clears the cell. A row with two subitems
    // therefore blanks columns 3 and 4.
    for (int i = 1; i < static_cast<int>(std::size(kColunas)); ++i)
        item->setText(i, i - 1 < l.subitens.size() ? l.subitens[i - 1] : QString());
    item->setIcon(0, imgStatus(static_cast<int>(l.estado)));
}

void QuadroStatus::lstStatusDblClick()
{
    // Uses the current selection rather than the clicked item. With single selection this is the
    // double-clicked row, whose top-level index is the list index.
    const QList<QTreeWidgetItem*> escolhidos = lstStatus->selectedItems();
    if (!escolhidos.isEmpty())
        m_lista.abreNoEditor(lstStatus->indexOfTopLevelItem(escolhidos.first()));
}
