/*
 * Sizes a Qt file dialog so the file list and the side panel show their text in full. It finds the
 * dialog's tree view, sidebar and splitter by object name and widens each visible list column to
 * at least its size hint. It then grows the dialog by whatever extra width the splitter needs and
 * divides the splitter between the two panels.
 */
#include "platform/ui/DimensionaCaixaArquivo.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

void DimensionaCaixaArquivo(QFileDialog& caixa)
{
    // As peças da caixa do Qt, pelos nomes que ela lhes dá.
    auto* lista = caixa.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* lateral = caixa.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* divisoria = caixa.findChild<QSplitter*>(QStringLiteral("splitter"));
    // If any of the three children is missing, as in a dialog without these named parts, the
    // dialog is left as it is.
    if (!lista || !lateral || !divisoria)
        return;
    // Polishing and activating the layout first makes the current widths and size hints used below
    // reflect the final style and geometry.
    caixa.ensurePolished();
    if (QLayout* layout = caixa.layout())
        layout->activate();

    QHeaderView* cabecalho = lista->header();
    int colunas = 0;
    for (int i = 0; i < cabecalho->count(); ++i) {
        if (cabecalho->isSectionHidden(i))
            continue;
        const int largura = std::max(cabecalho->sectionSize(i), cabecalho->sectionSizeHint(i));
        cabecalho->resizeSection(i, largura);
        colunas += largura;
    }
    const int larguraLista = colunas + 2 * lista->frameWidth() +
                             lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista);
    const int larguraLateral = lateral->sizeHintForColumn(0) + 2 * lateral->frameWidth() + 8;
    const int larguraDivisoria = larguraLateral + divisoria->handleWidth() + larguraLista;
    // The width outside the splitter is kept and the needed splitter width is added; std::max lets
    // the dialog only grow. Example: dialog 600, splitter 500, needed 650 gives 600 - 500 + 650 =
    // 750.
    const int largura = std::max(caixa.width(), caixa.width() - divisoria->width() + larguraDivisoria);
    caixa.resize(largura, caixa.height());
    divisoria->setSizes({larguraLateral, larguraLista});
}
