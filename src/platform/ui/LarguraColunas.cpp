/*
 * Keeps one column-width rule per grid, found again as a direct child so repeated calls reuse it.
 * The rule measures each visible column's title and content, then shares the viewport width among
 * the columns. Columns that ask too much get a common ceiling found by binary search, and the
 * widest column takes any leftover. Model resets, layout, column and header changes remeasure at
 * once, while row inserts and data changes are coalesced into one queued adjustment. Viewport
 * resizes only reshare, and tooltips show a cell's full text when it does not fit.
 */
#include "platform/ui/LarguraColunas.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

#include <numeric>

LarguraColunas* LarguraColunas::aplica(QAbstractItemView* grade)
{
    // Reusing the existing child keeps a second call from adding a second event filter and a
    // second set of connections.
    auto* regra = grade->findChild<LarguraColunas*>(QString(), Qt::FindDirectChildrenOnly);
    if (!regra)
        regra = new LarguraColunas(grade);
    regra->ligaModelo();
    return regra;
}

LarguraColunas::LarguraColunas(QAbstractItemView* grade)
    : QObject(grade), m_grade(grade), m_areaVisivel(grade->viewport())
{
    // Resize and tooltip events are taken from the viewport, whose width is what the columns
    // share.
    m_areaVisivel->installEventFilter(this);
}

void LarguraColunas::ligaModelo()
{
    if (QHeaderView* h = cabecalho())
        h->setStretchLastSection(false);
    QAbstractItemModel* modelo = m_grade->model();
    if (modelo != m_modelo) {
        // Signals from a model the grid no longer shows must not trigger adjustments.
        if (m_modelo)
            disconnect(m_modelo, nullptr, this, nullptr);
        m_modelo = modelo;
        if (modelo) {
            connect(modelo, &QAbstractItemModel::modelReset, this, &LarguraColunas::ajusta);
            connect(modelo, &QAbstractItemModel::layoutChanged, this, &LarguraColunas::ajusta);
            connect(modelo, &QAbstractItemModel::columnsInserted, this, &LarguraColunas::ajusta);
            connect(modelo, &QAbstractItemModel::headerDataChanged, this, &LarguraColunas::ajusta);
            // Linhas que chegam ou mudam uma a uma (uma lista preenchida durante um trabalho): uma medida
            // só, quando o trabalho deixar a tela repintar.
            connect(modelo, &QAbstractItemModel::rowsInserted, this, &LarguraColunas::pedeAjuste);
            connect(modelo, &QAbstractItemModel::dataChanged, this, &LarguraColunas::pedeAjuste);
        }
    }
    ajusta();
}

QHeaderView* LarguraColunas::cabecalho() const
{
    if (auto* tabela = qobject_cast<QTableView*>(m_grade))
        return tabela->horizontalHeader();
    if (auto* arvore = qobject_cast<QTreeView*>(m_grade))
        return arvore->header();
    return nullptr;
}

void LarguraColunas::ajusta()
{
    mede();
    reparte();
}

void LarguraColunas::pedeAjuste()
{
    // The first signal of a burst queues one call; the rest return here until that call clears the
    // flag.
    if (m_pedido)
        return;
    m_pedido = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pedido = false;
            ajusta();
        },
        Qt::QueuedConnection);
}

void LarguraColunas::mede()
{
    QHeaderView* h = cabecalho();
    // With no header or no model, n is 0 and m_precisa stays empty, so reparte does nothing.
    const int n = h && m_grade->model() ? h->count() : 0;
    m_titulo.assign(static_cast<std::size_t>(n), 0);
    m_precisa.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        // Hidden columns keep 0 in both vectors, so they add nothing to the total and are never
        // resized.
        if (h->isSectionHidden(i))
            continue;
        const auto k = static_cast<std::size_t>(i);
        m_titulo[k] = std::max(h->sectionSizeHint(i), h->minimumSectionSize());
        m_precisa[k] = std::max(m_titulo[k], m_grade->sizeHintForColumn(i));
    }
}

void LarguraColunas::reparte()
{
    QHeaderView* h = cabecalho();
    // A count mismatch means the header changed since the last measurement; m_repartindo blocks
    // reentry while sections are being resized.
    if (!h || m_precisa.empty() || static_cast<int>(m_precisa.size()) != h->count() || m_repartindo)
        return;
    const int disponivel = m_grade->viewport()->width();
    const int total = std::accumulate(m_precisa.begin(), m_precisa.end(), 0);
    const auto longa =
        static_cast<std::size_t>(std::max_element(m_precisa.begin(), m_precisa.end()) - m_precisa.begin());
    std::vector<int> larguras = m_precisa;
    if (total > disponivel) {
        // As colunas que mais pedem ficam com um teto comum (nunca abaixo do título), o maior que cabe.
        const auto soma = [&](int teto) {
            int s = 0;
            for (std::size_t i = 0; i < m_precisa.size(); ++i)
                s += std::min(m_precisa[i], std::max(teto, m_titulo[i]));
            return s;
        };
        // Needs 50, 300, 200 with titles 40, 60, 80 in 400 px: ceiling 175 sums to 50+175+175=400,
        // 176 to 402, so the search ends at 175. When even the titles do not fit, it ends at 0 and
        // each column gets its title width.
        int baixo = 0, alto = m_precisa[longa];
        while (baixo < alto) {
            // Rounding the midpoint up guarantees progress when baixo takes meio.
            const int meio = (baixo + alto + 1) / 2;
            if (soma(meio) <= disponivel)
                baixo = meio;
            else
                alto = meio - 1;
        }
        for (std::size_t i = 0; i < larguras.size(); ++i)
            larguras[i] = std::min(m_precisa[i], std::max(baixo, m_titulo[i]));
    }
    // A coluna de texto longo fica com o que sobrou.
    const int usado = std::accumulate(larguras.begin(), larguras.end(), 0);
    // The widest column is 0 only when every column is hidden.
    if (usado < disponivel && larguras[longa] > 0)
        larguras[longa] += disponivel - usado;

    m_repartindo = true;
    for (std::size_t i = 0; i < larguras.size(); ++i) {
        // Sections in other resize modes keep the header's own sizing.
        if (larguras[i] > 0 && h->sectionResizeMode(static_cast<int>(i)) == QHeaderView::Interactive)
            h->resizeSection(static_cast<int>(i), larguras[i]);
    }
    m_repartindo = false;
}

bool LarguraColunas::eventFilter(QObject* objeto, QEvent* evento)
{
    // Na destruição da grade a área visível ainda recebe eventos (fechar, esconder) quando a grade já
    // não é mais uma QAbstractItemView: então não há o que medir.
    if (objeto == m_areaVisivel && qobject_cast<QAbstractItemView*>(static_cast<QObject*>(m_grade))) {
        if (evento->type() == QEvent::Resize)
            reparte();
        else if (evento->type() == QEvent::ToolTip)
            return mostraDica(evento);
    }
    return QObject::eventFilter(objeto, evento);
}

bool LarguraColunas::mostraDica(QEvent* evento)
{
    auto* ajuda = static_cast<QHelpEvent*>(evento);
    const QModelIndex indice = m_grade->indexAt(ajuda->pos());
    // Uma dica do próprio modelo tem a vez.
    if (!indice.isValid() || indice.data(Qt::ToolTipRole).isValid())
        return false;
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const QRect celula = m_grade->visualRect(indice);
    // Returning true consumes the event even when nothing is shown, and hiding clears a tip left
    // over from another cell.
    if (!texto.isEmpty() && m_grade->sizeHintForIndex(indice).width() > celula.width())
        QToolTip::showText(ajuda->globalPos(), texto, m_grade->viewport(), celula);
    else
        QToolTip::hideText();
    return true;
}
