/*
 * Measures report text in millimetres using Qt font metrics taken against a one-pixel image set to
 * a fixed 1200 dpi, so the result does not depend on any screen or printer. metricas keeps one
 * QFontMetricsF per combination of family, size, bold and italic. largura and alturaLinha convert
 * its pixel results back to millimetres.
 */
#include "platform/ui/MedidorFonte.h"

namespace {
constexpr int kDpi = 1200;
constexpr double kMmPorPolegada = 25.4;
} // namespace

MedidorFonte::MedidorFonte() : m_dispositivo(1, 1, QImage::Format_ARGB32)
{
    // 1200 / 0.0254 = 47244.09; adding 0.5 before truncating rounds this to 47244 dots per metre.
    const int pontosPorMetro = static_cast<int>(kDpi / 0.0254 + 0.5);
    m_dispositivo.setDotsPerMeterX(pontosPorMetro);
    m_dispositivo.setDotsPerMeterY(pontosPorMetro);
}

QFont MedidorFonte::fonteQt(const relatorio::Fonte& fonte)
{
    QFont f(fonte.familia);
    f.setPointSizeF(fonte.pontos);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    // Sem ajuste à grade de pixels: a largura não muda com a resolução de quem pinta.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QFontMetricsF& MedidorFonte::metricas(const relatorio::Fonte& fonte) const
{
    // The key holds all four attributes fonteQt uses, so fonts that differ only in italic get
    // separate cache entries.
    const QString chave = QStringLiteral("%1|%2|%3|%4")
                              .arg(fonte.familia)
                              .arg(fonte.pontos)
                              .arg(fonte.negrito ? 1 : 0)
                              .arg(fonte.italico ? 1 : 0);
    auto i = m_metricas.find(chave);
    if (i == m_metricas.end())
        i = m_metricas.insert(chave, QFontMetricsF(fonteQt(fonte), &m_dispositivo));
    return i.value();
}

double MedidorFonte::largura(const QString& texto, const relatorio::Fonte& fonte) const
{
    // Pixels at 1200 dpi to mm: an advance of 1200 px is one inch, so 1200 × 25.4 / 1200 = 25.4
    // mm.
    return metricas(fonte).horizontalAdvance(texto) * kMmPorPolegada / kDpi;
}

double MedidorFonte::alturaLinha(const relatorio::Fonte& fonte) const
{
    return metricas(fonte).lineSpacing() * kMmPorPolegada / kDpi;
}
