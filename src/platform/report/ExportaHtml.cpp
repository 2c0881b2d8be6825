/*
 * Writes a Documento as one HTML page. A stylesheet sizes every page div to the paper. Each page
 * then gets an SVG with its rules, shaded bands and text backgrounds, followed by absolutely
 * positioned divs for the text runs in the order linhasImpressas gives. Sizes are emitted in
 * millimetres and text is escaped so the markup stays well-formed XML.
 */
#include "platform/report/ExportaHtml.h"

#include "platform/report/LinhasImpressas.h"

#include <QTextStream>

namespace relatorio {

namespace {

// Always two decimals, so 210 becomes "210.00".
QString mm(double valor)
{
    return QString::number(valor, 'f', 2);
}

QString cor(Cor rgb)
{
    // Masks to 24 bits and pads to six hex digits, so 0xFF gives "#0000ff".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

/// Família da fonte com as equivalentes do Windows para quem não tem as Liberation.
QString familia(const QString& nome)
{
    // Mono is tested before Serif, so a name containing both gets the monospace fallback; any
    // other name gets sans-serif.
    if (nome.contains(QStringLiteral("Mono"), Qt::CaseInsensitive))
        return QStringLiteral("'%1', 'Courier New', monospace").arg(nome);
    if (nome.contains(QStringLiteral("Serif"), Qt::CaseInsensitive))
        return QStringLiteral("'%1', 'Times New Roman', serif").arg(nome);
    return QStringLiteral("'%1', Arial, sans-serif").arg(nome);
}

QString alinhamento(Alinhamento a)
{
    switch (a) {
    case Alinhamento::Centro:
        return QStringLiteral("center");
    case Alinhamento::Direita:
        return QStringLiteral("right");
    case Alinhamento::Esquerda:
        break;
    }
    // Reached by Esquerda and by any value the switch does not list.
    return QStringLiteral("left");
}

void tracos(QTextStream& out, const Pagina& pagina, const QSizeF& papel)
{
    // The viewBox equals the paper size, so item coordinates in millimetres map directly onto the
    // page.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tracos\" width=\"" << mm(papel.width())
        << "mm\" height=\"" << mm(papel.height()) << "mm\" viewBox=\"0 0 " << mm(papel.width()) << ' '
        << mm(papel.height()) << "\">\n";
    for (const ItemPagina& item : pagina.itens) {
        const QRectF& r = item.ret;
        const bool faixa = item.tipo == ItemPagina::Tipo::Faixa;
        // A shaded band without its own colour falls back to grey 0xC0C0C0; a text item gets a
        // rectangle only when it has a background.
        if (faixa || (item.tipo == ItemPagina::Tipo::Texto && item.fundo)) {
            out << "<rect x=\"" << mm(r.left()) << "\" y=\"" << mm(r.top()) << "\" width=\"" << mm(r.width())
                << "\" height=\"" << mm(r.height()) << "\" fill=\"" << cor(item.fundo.value_or(0xC0C0C0)) << "\"/>\n";
        } else if (item.tipo == ItemPagina::Tipo::Linha) {
            // Lines thinner than 0.2 mm are drawn at 0.2 mm; a dotted line then alternates a dash
            // of that width and a gap of twice it, e.g. "0.20 0.40".
            const double largura = std::max(item.espessura, 0.2);
            out << "<line x1=\"" << mm(r.left()) << "\" y1=\"" << mm(r.top()) << "\" x2=\"" << mm(r.right())
                << "\" y2=\"" << mm(r.bottom()) << "\" stroke=\"#000000\" stroke-width=\"" << mm(largura) << '"';
            if (item.estilo == EstiloLinha::Pontilhada)
                out << " stroke-dasharray=\"" << mm(largura) << ' ' << mm(2 * largura) << '"';
            out << "/>\n";
        }
    }
    out << "</svg>\n";
}

void texto(QTextStream& out, const TrechoImpresso& t)
{
    // line-height equals the box height, so a single line sits vertically centred in its box; the
    // white-space: pre rule keeps spaces as printed.
    out << "<div class=\"t\" style=\"left:" << mm(t.ret.left()) << "mm;top:" << mm(t.ret.top())
        << "mm;width:" << mm(t.ret.width()) << "mm;height:" << mm(t.ret.height())
        << "mm;line-height:" << mm(t.ret.height()) << "mm;font-family:" << familia(t.fonte.familia).toHtmlEscaped()
        << ";font-size:" << QString::number(t.fonte.pontos, 'f', 1) << "pt";
    if (t.fonte.negrito)
        out << ";font-weight:bold";
    if (t.fonte.italico)
        out << ";font-style:italic";
    if (t.alinhamento != Alinhamento::Esquerda)
        out << ";text-align:" << alinhamento(t.alinhamento);
    // Caracteres de controle não são válidos em XML.
    QString visivel = t.texto;
    for (QChar& c : visivel) {
        // This also turns tabs and line breaks into plain spaces.
        if (c.unicode() < 0x20)
            c = u' ';
    }
    out << "\">" << visivel.toHtmlEscaped() << "</div>\n";
}

} // namespace

QByteArray exportaHtml(const Documento& documento, bool xhtml)
{
    QString html;
    QTextStream out(&html);
    const QSizeF& papel = documento.tamanhoPagina;
    if (xhtml)
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"pt-BR\" xml:lang=\"pt-BR\">\n"
        << "<head>\n<meta charset=\"utf-8\"/>\n<title>" << documento.titulo.toHtmlEscaped() << "</title>\n"
        << "<style>\n"
        << "body { margin: 0; padding: 8px; background: #808080; }\n"
        << ".pagina { position: relative; overflow: hidden; margin: 0 auto 8px auto; background: #ffffff; width: "
        << mm(papel.width()) << "mm; height: " << mm(papel.height()) << "mm; }\n"
        << ".tracos { position: absolute; left: 0; top: 0; }\n"
        << ".t { position: absolute; margin: 0; white-space: pre; color: #000000; }\n"
        << "@page { size: " << mm(papel.width()) << "mm " << mm(papel.height()) << "mm; margin: 0; }\n"
        << "@media print { body { padding: 0; background: none; } .pagina { margin: 0; break-after: page; } }\n"
        << "</style>\n</head>\n<body>\n";
    for (std::size_t n = 0; n < documento.paginas.size(); ++n) {
        const Pagina& pagina = documento.paginas[n];
        out << "<div class=\"pagina\" id=\"pagina" << (n + 1) << "\">\n";
        // The SVG comes first in each page div, so the text divs that follow paint over the rules
        // and backgrounds.
        tracos(out, pagina, papel);
        for (const LinhaImpressa& linha : linhasImpressas(pagina)) {
            for (const TrechoImpresso& t : linha.trechos)
                texto(out, t);
        }
        out << "</div>\n";
    }
    out << "</body>\n</html>\n";
    // Flushing is needed before reading html, since the stream may still hold buffered text.
    out.flush();
    return html.toUtf8();
}

} // namespace relatorio
