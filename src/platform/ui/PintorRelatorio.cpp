/*
 * Draws the page model into any QPainter, turning the model's millimetre rectangles into device
 * pixels with a single pxPorMm scale. pintaPagina walks a page's items: text with an optional
 * background, lines, and filled bands. pintaPaginas takes the scale from the paged device's
 * logical dpi and calls newPage between pages, so the painter must already be begun on that
 * device.
 */
#include "platform/ui/PintorRelatorio.h"

#include "platform/ui/MedidorFonte.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace pintor {

namespace {

QColor cor(relatorio::Cor rgb)
{
    // Model colours carry only RGB; forcing the alpha byte to FF makes every fill opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u);
}

QRectF emPx(const QRectF& mm, double pxPorMm)
{
    return QRectF(mm.left() * pxPorMm, mm.top() * pxPorMm, mm.width() * pxPorMm, mm.height() * pxPorMm);
}

Qt::Alignment alinhamento(relatorio::Alinhamento a)
{
    switch (a) {
    case relatorio::Alinhamento::Centro:
        return Qt::AlignHCenter;
    case relatorio::Alinhamento::Direita:
        return Qt::AlignRight;
    case relatorio::Alinhamento::Esquerda:
        break;
    }
    return Qt::AlignLeft;
}

void pintaTexto(QPainter& painter, const relatorio::ItemPagina& item, double pxPorMm)
{
    QFont fonte = MedidorFonte::fonteQt(item.fonte);
    // O tamanho em pontos é relativo à resolução lógica do dispositivo; a escala pedida pode ser outra
    // (zoom da pré-visualização).
    const double dpi = painter.device()->logicalDpiY();
    // At 100 % on a 96 dpi screen, pxPorMm = 96 / 25.4 ≈ 3.78 and a 10 pt font stays 10 pt. At
    // zoom 2, pxPorMm ≈ 7.56 and the same font is set to 20 pt.
    fonte.setPointSizeF(item.fonte.pontos * pxPorMm * 25.4 / dpi);
    painter.setFont(fonte);
    painter.setPen(Qt::black);
    // TextDontClip lets a line run past its rectangle instead of being cut off.
    const int opcoes = static_cast<int>(alinhamento(item.alinhamento)) | Qt::AlignTop | Qt::TextSingleLine |
                       Qt::TextDontClip;
    const QRectF r = emPx(item.ret, pxPorMm);
    const double lh = item.alturaLinha * pxPorMm;
    for (qsizetype i = 0; i < item.linhas.size(); ++i)
        painter.drawText(QRectF(r.left(), r.top() + static_cast<double>(i) * lh, r.width(), lh), opcoes, item.linhas[i]);
}

} // namespace

void pintaPagina(QPainter& painter, const relatorio::Pagina& pagina, double pxPorMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const relatorio::ItemPagina& item : pagina.itens) {
        const QRectF r = emPx(item.ret, pxPorMm);
        switch (item.tipo) {
        case relatorio::ItemPagina::Tipo::Texto:
            if (item.fundo)
                painter.fillRect(r, cor(*item.fundo));
            pintaTexto(painter, item, pxPorMm);
            break;
        case relatorio::ItemPagina::Tipo::Linha: {
            // The pen is at least one pixel wide so thin lines stay visible at small zoom.
            QPen caneta(Qt::black, std::max(1.0, item.espessura * pxPorMm));
            caneta.setStyle(item.estilo == relatorio::EstiloLinha::Pontilhada ? Qt::DotLine : Qt::SolidLine);
            painter.setPen(caneta);
            // The line runs from the rectangle's top-left to its bottom-right corner; a
            // zero-height rectangle gives a horizontal rule.
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case relatorio::ItemPagina::Tipo::Faixa:
            // A band without fundo is filled light grey (0xC0C0C0).
            painter.fillRect(r, cor(item.fundo.value_or(0xC0C0C0)));
            break;
        }
    }
    painter.restore();
}

void pintaPaginas(QPainter& painter, QPagedPaintDevice& dispositivo, const relatorio::Documento& documento,
                  int primeira, int ultima)
{
    const double pxPorMm = dispositivo.logicalDpiX() / 25.4;
    for (int n = primeira; n <= ultima; ++n) {
        // The first page is the one already open when the painter began, so newPage is only called
        // before the second and later pages.
        if (n > primeira)
            dispositivo.newPage();
        // Page numbers are 1-based; at() throws for a number outside the document.
        pintaPagina(painter, documento.paginas.at(static_cast<std::size_t>(n - 1)), pxPorMm);
    }
}

} // namespace pintor
