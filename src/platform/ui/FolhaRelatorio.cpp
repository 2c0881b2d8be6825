/*
 * Draws one page of a report document on a white sheet at a chosen scale. Millimetres become
 * pixels through the logical DPI times the zoom, the widget's fixed size follows that scale, and
 * painting hands the current page to the report painter.
 */
#include "platform/ui/FolhaRelatorio.h"

#include "platform/ui/PintorRelatorio.h"

#include <QPainter>

#include <cmath>

FolhaRelatorio::FolhaRelatorio(const relatorio::Documento& documento, QWidget* parent)
    : QWidget(parent), m_documento(documento), m_pagina(documento.paginas.empty() ? 0 : 1)
{
    setObjectName(QStringLiteral("folha"));
    setFixedSize(sizeHint());
}

double FolhaRelatorio::pxPorMm() const
{
    // At 96 logical dpi and zoom 1.0, 96 / 25.4 gives about 3.78 pixels per millimetre.
    return logicalDpiX() / 25.4 * m_zoom;
}

QSize FolhaRelatorio::sizeHint() const
{
    const QSizeF papel = m_documento.tamanhoPagina * pxPorMm();
    return {static_cast<int>(std::lround(papel.width())), static_cast<int>(std::lround(papel.height()))};
}

void FolhaRelatorio::definePagina(int pagina)
{
    const int total = static_cast<int>(m_documento.paginas.size());
    // Asking for page 7 of a 5-page document shows page 5.
    m_pagina = total == 0 ? 0 : std::clamp(pagina, 1, total);
    update();
}

void FolhaRelatorio::defineZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    setFixedSize(sizeHint());
    update();
}

void FolhaRelatorio::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_pagina > 0)
        pintor::pintaPagina(painter, m_documento.paginas[static_cast<std::size_t>(m_pagina - 1)], pxPorMm());
}
