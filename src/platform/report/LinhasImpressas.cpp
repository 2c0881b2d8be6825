/*
 * Groups a page's text into printed rows. Each non-blank line of each text item becomes a fragment
 * with its own one-line rectangle. The fragments are sorted top to bottom, and each row takes the
 * fragments that start above the midpoint of the row's first fragment. Each row is then sorted
 * left to right.
 */
#include "platform/report/LinhasImpressas.h"

#include <algorithm>

namespace relatorio {

std::vector<LinhaImpressa> linhasImpressas(const Pagina& pagina)
{
    std::vector<TrechoImpresso> trechos;
    for (const ItemPagina& item : pagina.itens) {
        if (item.tipo != ItemPagina::Tipo::Texto)
            continue;
        for (qsizetype i = 0; i < item.linhas.size(); ++i) {
            if (item.linhas[i].trimmed().isEmpty())
                continue;
            // Line i sits i line heights below the item's top: with top 10, alturaLinha 4 and i 2,
            // the fragment starts at 18.
            const QRectF ret(item.ret.left(), item.ret.top() + static_cast<double>(i) * item.alturaLinha,
                             item.ret.width(), item.alturaLinha);
            trechos.push_back({item.linhas[i], ret, item.fonte, item.alinhamento});
        }
    }
    // The sort is stable, so fragments at the same height keep the page's paint order.
    std::stable_sort(trechos.begin(), trechos.end(), [](const TrechoImpresso& a, const TrechoImpresso& b) {
        return a.ret.top() < b.ret.top();
    });

    std::vector<LinhaImpressa> linhas;
    double limite = 0; // metade da altura da primeira linha de texto da linha impressa atual
    for (TrechoImpresso& t : trechos) {
        if (linhas.empty() || t.ret.top() >= limite) {
            linhas.push_back({t.ret.top(), {}});
            // A row stays open down to its first fragment's top plus half its height, never less
            // than 0.5 mm. A 4 mm line at 18 takes every fragment whose top is below 20.
            limite = t.ret.top() + std::max(t.ret.height() / 2, 0.5);
        }
        linhas.back().trechos.push_back(std::move(t));
    }
    for (LinhaImpressa& l : linhas) {
        std::stable_sort(l.trechos.begin(), l.trechos.end(), [](const TrechoImpresso& a, const TrechoImpresso& b) {
            return a.ret.left() < b.ret.left();
        });
    }
    return linhas;
}

} // namespace relatorio
