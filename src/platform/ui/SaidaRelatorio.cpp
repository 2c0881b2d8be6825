/*
 * Writes a laid-out report to a printer or to a PDF, HTML, XHTML, spreadsheet or set of PNG files,
 * drawing pages through the pintor functions. exporta writes each file under a GravacaoSegura
 * temporary name, finishes with conclui once every part is written, and turns errno codes into a
 * text cause. The name helpers propose a cleaned title plus the date, map file extensions to
 * formats, and remember the last folder written to.
 */
#include "platform/ui/SaidaRelatorio.h"

#include "platform/files/ErroSistema.h"
#include "platform/files/GravacaoSegura.h"
#include "platform/report/ExportaHtml.h"
#include "platform/report/ExportaPlanilha.h"
#include "platform/ui/PintorRelatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <cerrno>

namespace saida {

namespace {

// Empty until lembraPasta first runs; pastaProposta then falls back to the home folder.
QString g_ultimaPasta;

bool gravaPdf(const relatorio::Documento& documento, const QString& arquivo)
{
    QPdfWriter pdf(arquivo);
    // The same 1200 dpi as MedidorFonte measures text at.
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("VOR-ER"));
    pdf.setTitle(documento.titulo);
    pdf.setPageLayout(layoutPagina(documento));
    QPainter painter;
    // When begin fails nothing is drawn; otherwise end's result tells whether the PDF was
    // finished.
    if (!painter.begin(&pdf))
        return false;
    if (!documento.paginas.empty())
        pintor::pintaPaginas(painter, pdf, documento, 1, static_cast<int>(documento.paginas.size()));
    return painter.end();
}

bool gravaBytes(const QByteArray& conteudo, const QString& arquivo)
{
    QFile f(arquivo);
    // A short write or a failed flush counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size() && f.flush();
}

QImage imagem(const relatorio::Documento& documento, const relatorio::Pagina& pagina)
{
    const double pxPorMm = kDpiImagem / 25.4;
    // Page size in pixels at kDpiImagem: for example, a 210 mm width at 10 px/mm gives 2100 px.
    const QSize tamanho(qRound(documento.tamanhoPagina.width() * pxPorMm),
                        qRound(documento.tamanhoPagina.height() * pxPorMm));
    QImage img(tamanho, QImage::Format_RGB32);
    // The image carries its dpi, so the logicalDpiY read by pintaTexto matches kDpiImagem and font
    // sizes scale correctly.
    const int pontosPorMetro = qRound(kDpiImagem / 0.0254);
    img.setDotsPerMeterX(pontosPorMetro);
    img.setDotsPerMeterY(pontosPorMetro);
    // RGB32 has no alpha channel; filling it white gives the paper background.
    img.fill(Qt::white);
    QPainter painter(&img);
    pintor::pintaPagina(painter, pagina, pxPorMm);
    painter.end();
    return img;
}

} // namespace

QPageLayout layoutPagina(const relatorio::Documento& documento)
{
    // A landscape model is transposed back to portrait size, and the page orientation carries the
    // turn: 297 × 210 landscape becomes 210 × 297 paper.
    const QSizeF retrato = documento.paisagem ? documento.tamanhoPagina.transposed() : documento.tamanhoPagina;
    // FuzzyMatch lets a size close to a standard paper be treated as that paper.
    const QPageSize papel(retrato, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // Zero margins, because model coordinates start at the paper corner.
    return QPageLayout(papel, documento.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

bool salvaPdf(const relatorio::Documento& documento, const QString& arquivo)
{
    return exporta(documento, arquivo, Formato::Pdf);
}

Impressao imprime(const relatorio::Documento& documento, QWidget* pai, QString* falha)
{
    // A document with no pages reports Cancelada without opening the dialog.
    if (documento.paginas.empty())
        return Impressao::Cancelada;
    QPrinter impressora(QPrinter::HighResolution);
    // Full page puts the painter's origin at the paper corner, as pintaPagina expects.
    impressora.setFullPage(true);
    impressora.setPageLayout(layoutPagina(documento));
    const int total = static_cast<int>(documento.paginas.size());
    QPrintDialog caixa(&impressora, pai);
    caixa.setMinMax(1, total);
    if (caixa.exec() != QDialog::Accepted)
        return Impressao::Cancelada;
    const bool faixa = impressora.printRange() == QPrinter::PageRange;
    // A range is clamped into the document. With 5 pages, 3 to 9 becomes 3..5, and a "to" page
    // below "from" is raised to "from".
    const int primeira = faixa ? std::clamp(impressora.fromPage(), 1, total) : 1;
    const int ultima = faixa ? std::clamp(impressora.toPage(), primeira, total) : total;
    return imprimeEm(documento, impressora, primeira, ultima, falha) ? Impressao::Impressa
                                                                     : Impressao::Falhou;
}

bool imprimeEm(const relatorio::Documento& documento, QPrinter& impressora, int primeira, int ultima,
               QString* falha)
{
    QPainter painter;
    // errno is cleared so any code found after a failure comes from this print.
    errno = 0;
    bool ok = painter.begin(&impressora);
    if (ok) {
        pintor::pintaPaginas(painter, impressora, documento, primeira, ultima);
        ok = painter.end();
    }
    if (!ok && falha) {
        // Impressão para arquivo: o arquivo e a causa; numa impressora, o nome dela.
        const QString arquivo = impressora.outputFileName();
        *falha = arquivo.isEmpty() ? QStringLiteral("Não foi possível imprimir na impressora \"%1\".")
                                         .arg(impressora.printerName())
                                   : QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                                         .arg(arquivo, errosistema::causa(errno));
    }
    return ok;
}

QString DescricaoFormato::filtro() const
{
    // "Documento PDF (*.pdf)": caixaSalvar reads the extension back out of this shape.
    return QStringLiteral("%1 (*.%2)").arg(nome, extensao);
}

const std::vector<DescricaoFormato>& formatos()
{
    // This order is the order of the Exportar filters, and formatoDoArquivo checks entries in it.
    static const std::vector<DescricaoFormato> lista{
        {Formato::Pdf, QStringLiteral("Documento PDF"), QStringLiteral("pdf")},
        {Formato::Html, QStringLiteral("Página HTML"), QStringLiteral("html")},
        {Formato::Xhtml, QStringLiteral("Página XHTML"), QStringLiteral("xhtml")},
        {Formato::Planilha, QStringLiteral("Planilha do Excel"), QStringLiteral("xlsx")},
        {Formato::Imagens, QStringLiteral("Imagens PNG (uma por página)"), QStringLiteral("png")},
    };
    return lista;
}

const DescricaoFormato& descricao(Formato formato)
{
    const auto& lista = formatos();
    return *std::find_if(lista.begin(), lista.end(), [formato](const DescricaoFormato& d) { return d.formato == formato; });
}

std::optional<Formato> formatoDoArquivo(const QString& arquivo)
{
    const QString sufixo = QFileInfo(arquivo).suffix();
    for (const DescricaoFormato& d : formatos()) {
        if (sufixo.compare(d.extensao, Qt::CaseInsensitive) == 0)
            return d.formato;
    }
    // ".htm" is also read as HTML, although no filter offers it.
    if (sufixo.compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0)
        return Formato::Html;
    return std::nullopt;
}

QStringList arquivosImagem(const QString& arquivo, int paginas)
{
    // A single page keeps the given name unchanged.
    if (paginas <= 1)
        return {arquivo};
    const QFileInfo info(arquivo);
    const QString base = info.suffix().isEmpty() ? arquivo : arquivo.left(arquivo.size() - info.suffix().size() - 1);
    const QString ponto = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // With 12 pages, "r.png" gives two digits: "r-01.png" … "r-12.png". A name without a suffix
    // gives "r-01" and so on.
    const auto casas = static_cast<int>(QString::number(paginas).size());
    QStringList nomes;
    for (int n = 1; n <= paginas; ++n)
        nomes << QStringLiteral("%1-%2%3").arg(base).arg(n, casas, 10, QLatin1Char('0')).arg(ponto);
    return nomes;
}

bool exporta(const relatorio::Documento& documento, const QString& arquivo, Formato formato, QString* causa)
{
    // Temporaries for all image files build up in one GravacaoSegura and are committed together by
    // conclui.
    GravacaoSegura gravacao;
    // A causa vem do errno da chamada que falhou: o da gravação segura, ou o que a escrita deixou.
    const auto falha = [causa](int codigo) {
        if (causa)
            *causa = errosistema::causa(codigo);
        return false;
    };
    // conclui commits the temporaries; when that fails, the cause comes from gravacao.erro().
    const auto conclui = [&] { return gravacao.conclui() || falha(gravacao.erro()); };
    if (formato == Formato::Imagens) {
        const QStringList nomes = arquivosImagem(arquivo, static_cast<int>(documento.paginas.size()));
        for (qsizetype n = 0; n < static_cast<qsizetype>(documento.paginas.size()); ++n) {
            const QString temporario = gravacao.temporario(nomes[n]);
            if (temporario.isEmpty())
                return falha(gravacao.erro());
            // Reset so a failed save reports its own errno and not an older one.
            errno = 0;
            if (!imagem(documento, documento.paginas[static_cast<std::size_t>(n)]).save(temporario, "PNG"))
                return falha(errno);
        }
        return conclui();
    }
    const QString temporario = gravacao.temporario(arquivo);
    if (temporario.isEmpty())
        return falha(gravacao.erro());
    bool ok = false;
    errno = 0;
    switch (formato) {
    case Formato::Pdf:
        ok = gravaPdf(documento, temporario);
        break;
    case Formato::Html:
    case Formato::Xhtml:
        ok = gravaBytes(relatorio::exportaHtml(documento, formato == Formato::Xhtml), temporario);
        break;
    case Formato::Planilha:
        ok = relatorio::exportaPlanilha(documento, temporario);
        break;
    // Images are fully handled in the branch above.
    case Formato::Imagens:
        break;
    }
    if (!ok)
        return falha(errno);
    return conclui();
}

QString nomeProposto(const QString& titulo, const QDate& data, const QString& extensao)
{
    // Fora os caracteres que o Windows ou o Linux não aceitam num nome de arquivo.
    QString nome;
    // simplified() first collapses whitespace runs. Control characters and \/:*?"<>| then become
    // '-', so "A/B: C" turns into "A-B- C".
    for (const QChar c : titulo.simplified()) {
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            nome += u'-';
        else
            nome += c;
    }
    nome = nome.trimmed();
    // Leading dots and dashes are dropped, so ".-x" becomes "x". If nothing is left, "Relatorio"
    // is used.
    while (nome.startsWith(u'.') || nome.startsWith(u'-'))
        nome.remove(0, 1);
    if (nome.isEmpty())
        nome = QStringLiteral("Relatorio");
    // The result is "Name dd-MM-yyyy.ext", for example "Vendas" with pdf gives the title, a space,
    // the day-month-year date, then ".pdf".
    return QStringLiteral("%1 %2.%3").arg(nome, data.toString(QStringLiteral("dd-MM-yyyy")), extensao);
}

QString pastaProposta()
{
    return g_ultimaPasta.isEmpty() ? QDir::homePath() : g_ultimaPasta;
}

void lembraPasta(const QString& arquivo)
{
    // Keeps the absolute folder of the file just written.
    g_ultimaPasta = QFileInfo(arquivo).absolutePath();
}

} // namespace saida
