#include "platform/ui/SaidaRelatorio.h"

#include "platform/ui/PintorRelatorio.h"

#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace saida {

QPageLayout layoutPagina(const relatorio::Documento& documento)
{
    const QSizeF retrato = documento.paisagem ? documento.tamanhoPagina.transposed() : documento.tamanhoPagina;
    const QPageSize papel(retrato, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(papel, documento.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

bool salvaPdf(const relatorio::Documento& documento, const QString& arquivo)
{
    QPdfWriter pdf(arquivo);
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("VOR-ER"));
    pdf.setPageLayout(layoutPagina(documento));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    if (!documento.paginas.empty())
        pintor::pintaPaginas(painter, pdf, documento, 1, static_cast<int>(documento.paginas.size()));
    return painter.end();
}

bool imprime(const relatorio::Documento& documento, QWidget* pai)
{
    if (documento.paginas.empty())
        return false;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setFullPage(true);
    impressora.setPageLayout(layoutPagina(documento));
    const int total = static_cast<int>(documento.paginas.size());
    QPrintDialog caixa(&impressora, pai);
    caixa.setMinMax(1, total);
    if (caixa.exec() != QDialog::Accepted)
        return false;
    const bool faixa = impressora.printRange() == QPrinter::PageRange;
    const int primeira = faixa ? std::clamp(impressora.fromPage(), 1, total) : 1;
    const int ultima = faixa ? std::clamp(impressora.toPage(), primeira, total) : total;
    QPainter painter;
    if (!painter.begin(&impressora))
        return false;
    pintor::pintaPaginas(painter, impressora, documento, primeira, ultima);
    return painter.end();
}

} // namespace saida
