/*
 * Checks the report output layer end to end: `duasPaginas` and `lancamentos` build a Definicao
 * over a Dataset and lay it out with `gera`, and the tests pass the resulting Documento to the
 * `saida` functions (PDF, HTML, XHTML, XLSX, PNG, printing) or to PreviaRelatorio, then read each
 * file back. `le`, `parteXlsx`, `leFolha` and `textosHtml` read the output back, so the checks are
 * on the content, not on byte-for-byte files. Tests that drive the preview swap in a file chooser
 * with `instalaEscolhaArquivo` and put the previous one back before asserting. The folder
 * remembered by `saida::pastaProposta` carries over from one test to the next. The XLSX checks
 * need an `unzip` program on the PATH, and every measurement needs the Liberation fonts installed.
 */
#include "AmbienteTeste.h"
#include "platform/dataset/Dataset.h"
#include "platform/regional/Regional.h"
#include "platform/report/MotorRelatorio.h"
#include "platform/ui/MedidorFonte.h"
#include "platform/ui/PreviaRelatorio.h"
#include "platform/ui/SaidaRelatorio.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <map>

#include <gtest/gtest.h>

using namespace relatorio;

namespace {

/// Duas páginas: 30 linhas de 10 mm com cabeçalho, faixa sombreada e réguas.
Documento duasPaginas()
{
    // The third argument is 0 for the numeric fields, and the fourth is the scale that `Decimal(x,
    // 2)` also uses, so x counts hundredths: row 1 holds 123,45 and row 30 holds 3.703,50.
    Dataset ds({{QStringLiteral("N"), TipoCampo::Inteiro}, {QStringLiteral("VALOR"), TipoCampo::Decimal, 0, 2}});
    // Thirty detail rows of 10 mm each, under a 12 mm header and above a 5 mm footer, are enough
    // to need a second page; the PDF and preview tests assert exactly two.
    for (int i = 1; i <= 30; ++i)
        ds.adicionaLinha({i, Decimal(i * 12345, 2)});
    Definicao def;
    def.cabecalhoPagina.altura = 12;
    // A 6 mm shaded band across the whole usable width, drawn under the title that follows at the
    // same origin.
    def.cabecalhoPagina.faixa(QStringLiteral("barra"), {0, 0, def.larguraUtil(), 6}, 0xC0DCC0);
    def.cabecalhoPagina.rotulo(QStringLiteral("titulo"), {0, 0, 120, 6}, QStringLiteral("RELAÇÃO DE TESTE")).negrito();
    // The page counter sits in the right-hand box, which ends at 140 + 57 = 197 mm, and is
    // right-aligned in it.
    def.cabecalhoPagina.pagina(QStringLiteral("pagina"), {140, 0, 57, 6}).alinhado(Alinhamento::Direita);
    def.detalhe.altura = 10;
    // The mask "0000" pads N to four digits, so row 1 prints as "0001".
    def.detalhe.campo(QStringLiteral("n"), {0, 0, 20, 5}, QStringLiteral("N"), QStringLiteral("0000"));
    def.detalhe.campo(QStringLiteral("valor"), {120, 0, 40, 5}, QStringLiteral("VALOR"), QStringLiteral("#,0.00"))
        .alinhado(Alinhamento::Direita);
    def.rodapePagina.altura = 5;
    // A zero-height dotted rule 1 mm down the footer; the HTML test looks for its dash pattern.
    def.rodapePagina.linha(QStringLiteral("regua"), {0, 1, def.larguraUtil(), 0}).pontilhada();
    return gera(def, ds, MedidorFonte());
}

} // namespace

// Every width and page count in this file depends on these fonts being the ones that get measured,
// so this test is the first thing to check when layout tests fail on a new machine.
TEST(SaidaRelatorio, FontesLiberationMedidas)
{
    const Fonte normal;
    // If the requested family is not installed, Qt substitutes another one and this equality
    // fails, which points at the missing fonts package rather than at the layout code.
    EXPECT_EQ(QFontInfo(MedidorFonte::fonteQt(normal)).family(), QStringLiteral("Liberation Sans"))
        << "fontes Liberation instaladas (fonts-liberation)";
    const MedidorFonte medidor;
    // Liberation Sans tem as larguras da Arial: "W" 0,944 em e "i" 0,222 em; 10 pt = 3,528 mm.
    EXPECT_NEAR(medidor.largura(QStringLiteral("W"), normal), 0.944 * 3.528, 0.05);
    EXPECT_NEAR(medidor.largura(QStringLiteral("i"), normal), 0.222 * 3.528, 0.05);
    // The line height expected is 1,15 em ≈ 4,06 mm, with a wider tolerance (0,15 mm) than the
    // glyph widths.
    EXPECT_NEAR(medidor.alturaLinha(normal), 1.15 * 3.528, 0.15);
    Fonte negrito = normal;
    negrito.negrito = true;
    // The bold face must be measured with its own wider metrics, not those of the regular face.
    EXPECT_GT(medidor.largura(QStringLiteral("RELATÓRIO"), negrito), medidor.largura(QStringLiteral("RELATÓRIO"), normal));
}

TEST(SaidaRelatorio, DocumentoDeDuasPaginasEmPdf)
{
    const Documento doc = duasPaginas();
    ASSERT_EQ(doc.paginas.size(), 2u);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("teste.pdf"));

    ASSERT_TRUE(saida::salvaPdf(doc, arquivo));

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Decoding as Latin-1 maps every byte to one character, so binary streams in the PDF cannot
    // break the text searches below.
    const QString texto = QString::fromLatin1(pdf);
    // The trailing `\b` keeps the page tree node "/Type /Pages" out of the count; only the two
    // leaf page objects match.
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 2);
    // The font name appears in the file only when the font data is embedded.
    EXPECT_TRUE(texto.contains(QStringLiteral("LiberationSans"))) << "fonte embutida";
    // A path under folders that do not exist must make `salvaPdf` return false, not report
    // success.
    EXPECT_FALSE(saida::salvaPdf(doc, dir.filePath(QStringLiteral("nao/existe/teste.pdf"))));
}

TEST(SaidaRelatorio, PreviaAbreEm100PorCentoENavega)
{
    PreviaRelatorio previa(duasPaginas());
    auto* spin = previa.findChild<QSpinBox*>(QStringLiteral("spinPagina"));
    auto* zoom = previa.findChild<QComboBox*>(QStringLiteral("cboZoom"));
    ASSERT_TRUE(spin && zoom);
    // The preview opens at 100% zoom; the combo stores the factor as item data.
    EXPECT_EQ(zoom->currentData().toDouble(), 1.0);
    EXPECT_EQ(previa.findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), QStringLiteral("de 2"));
    for (const char* nome : {"btnImprimir", "btnSalvarPdf", "btnFechar"})
        EXPECT_NE(previa.findChild<QPushButton*>(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(previa.findChild<QPushButton*>(QStringLiteral("btnImprimir"))->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(previa.findChild<QPushButton*>(QStringLiteral("btnSalvarPdf"))->text(), QStringLiteral("Salvar PDF"));
    EXPECT_EQ(previa.findChild<QPushButton*>(QStringLiteral("btnFechar"))->text(), QStringLiteral("Fechar"));

    EXPECT_EQ(previa.pagina(), 1);
    // Moving past the last page is blocked: after one "next" the spin box follows to 2 and the
    // button is disabled.
    previa.findChild<QPushButton*>(QStringLiteral("btnProxima"))->click();
    EXPECT_EQ(previa.pagina(), 2);
    EXPECT_EQ(spin->value(), 2);
    EXPECT_FALSE(previa.findChild<QPushButton*>(QStringLiteral("btnProxima"))->isEnabled());
    // The spin box also drives the page, not only displays it.
    spin->setValue(1);
    EXPECT_EQ(previa.pagina(), 1);
    zoom->setCurrentIndex(zoom->findData(2.0));
    const QWidget* folha = previa.findChild<QWidget*>(QStringLiteral("folha"));
    // At 200% the sheet is the A4 width in inches times the logical DPI times 2, e.g. 210 / 25,4 ×
    // 96 × 2 ≈ 1587 px on a 96 DPI screen, within one pixel.
    EXPECT_NEAR(folha->width(), 210.0 / 25.4 * folha->logicalDpiX() * 2.0, 1.0);
}

namespace {

/// Relação de 40 lançamentos em duas páginas: código, data, histórico e valor por linha e o total no
/// resumo (o que as exportações têm de ler de volta).
Documento lancamentos()
{
    Dataset ds({{QStringLiteral("N"), TipoCampo::Inteiro},
                {QStringLiteral("DATA"), TipoCampo::Data},
                {QStringLiteral("HISTORICO"), TipoCampo::Texto, 40},
                {QStringLiteral("VALOR"), TipoCampo::Decimal, 0, 2}});
    for (int i = 1; i <= 40; ++i) {
        // Entry 7 is the only negative value (-50,50); the rest are i × 1.234,56. The total is 820
        // × 123456 − 7 × 123456 − 5050 = 100364678 hundredths, i.e. 1.003.646,78, which the HTML
        // and XLSX tests expect.
        const qint64 centavos = i == 7 ? -5050 : i * 123456;
        // The history text carries `<`, `>` and `&`, so each export has to escape them and the
        // readers get them back unchanged; dates start on 01/01/2013 and go up one day per entry.
        ds.adicionaLinha({i, QDate(2013, 1, 1).addDays(i - 1), QStringLiteral("Histórico <%1> & cia").arg(i), Decimal(centavos, 2)});
    }
    Definicao def;
    def.nome = QStringLiteral("Relação de Lançamentos");
    def.cabecalhoPagina.altura = 10;
    def.cabecalhoPagina.rotulo(QStringLiteral("titulo"), {0, 0, 120, 6}, QStringLiteral("RELAÇÃO DE TESTE")).negrito();
    def.cabecalhoPagina.pagina(QStringLiteral("pagina"), {140, 0, 57, 6}).alinhado(Alinhamento::Direita);
    def.detalhe.altura = 8;
    def.detalhe.campo(QStringLiteral("n"), {0, 0, 15, 5}, QStringLiteral("N"), QStringLiteral("0000"));
    def.detalhe.campo(QStringLiteral("data"), {20, 0, 22, 5}, QStringLiteral("DATA"));
    // The history box starts 0,5 mm lower than the other fields, yet the spreadsheet test expects
    // it in the same row, so rows are grouped with some vertical tolerance.
    def.detalhe.campo(QStringLiteral("historico"), {45, 0.5, 70, 5}, QStringLiteral("HISTORICO"));
    def.detalhe.campo(QStringLiteral("valor"), {120, 0, 40, 5}, QStringLiteral("VALOR"), QStringLiteral("#,0.00"))
        .alinhado(Alinhamento::Direita);
    def.resumo.altura = 8;
    def.resumo.rotulo(QStringLiteral("lblTotal"), {45, 0, 40, 5}, QStringLiteral("Total")).negrito();
    // A sum over VALOR in the summary band, formatted with the same mask as the detail values.
    def.resumo.soma(QStringLiteral("total"), {120, 0, 40, 5}, QStringLiteral("VALOR"), -1)
        .formatado(QStringLiteral("#,0.00"))
        .alinhado(Alinhamento::Direita)
        .negrito();
    def.rodapePagina.altura = 5;
    def.rodapePagina.linha(QStringLiteral("regua"), {0, 1, def.larguraUtil(), 0}).pontilhada();
    return gera(def, ds, MedidorFonte());
}

QByteArray le(const QString& arquivo)
{
    QFile f(arquivo);
    // An unreadable file yields an empty array, so the comparisons fail instead of the test
    // crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Uma parte do pacote XLSX (um zip), lida com o unzip.
QByteArray parteXlsx(const QString& arquivo, const QString& parte)
{
    QProcess unzip;
    // `-p` writes the named member of the archive to standard output without extracting anything
    // to disk.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    // A timeout, a missing member or a missing `unzip` all give an empty result, which the XML
    // readers then treat as a document with no elements.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

/// Célula lida da planilha: o texto (já resolvido nas strings compartilhadas) ou o número, e a
/// máscara de número do seu estilo.
struct CelulaLida
{
    // True when the cell has `t="s"`, meaning its `<v>` was an index into the shared strings.
    bool texto = false;
    QString valor;
    // The format code reached by following the cell's style index to `cellXfs` and then to
    // `numFmtId`; it is empty for ids that `numFmts` does not declare.
    QString mascara;
};

/// Leitor mínimo da primeira folha de um XLSX: células por referência ("B3").
std::map<QString, CelulaLida> leFolha(const QString& arquivo)
{
    QStringList compartilhados;
    QXmlStreamReader ss(parteXlsx(arquivo, QStringLiteral("xl/sharedStrings.xml")));
    // Jumps from one start element to the next; any other token is skipped one at a time with
    // `readNext`, so the loop ends only at the end of the stream or on an error.
    while (ss.readNextStartElement() || !ss.atEnd()) {
        if (ss.isStartElement() && ss.name() == u"si")
            compartilhados << ss.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (!ss.isStartElement())
            ss.readNext();
    }

    std::map<QString, QString> mascaras; // numFmtId -> formatCode
    std::vector<QString> estilos;        // cellXfs -> formatCode
    QXmlStreamReader st(parteXlsx(arquivo, QStringLiteral("xl/styles.xml")));
    bool emXfs = false;
    while (!st.atEnd()) {
        st.readNext();
        if (st.isStartElement() && st.name() == u"numFmt")
            mascaras[st.attributes().value(QLatin1String("numFmtId")).toString()] = st.attributes().value(QLatin1String("formatCode")).toString();
        else if (st.isStartElement() && st.name() == u"cellXfs")
            emXfs = true;
        else if (st.isEndElement() && st.name() == u"cellXfs")
            emXfs = false;
        else if (emXfs && st.isStartElement() && st.name() == u"xf")
            estilos.push_back(mascaras[st.attributes().value(QLatin1String("numFmtId")).toString()]);
    }

    std::map<QString, CelulaLida> celulas;
    QXmlStreamReader sh(parteXlsx(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    CelulaLida atual;
    while (!sh.atEnd()) {
        sh.readNext();
        if (sh.isStartElement() && sh.name() == u"c") {
            ref = sh.attributes().value(QLatin1String("r")).toString();
            // Each `<c>` starts a fresh cell, so nothing from the previous cell leaks into this
            // one.
            atual = {};
            atual.texto = sh.attributes().value(QLatin1String("t")) == u"s";
            // A cell with no `s` attribute reads as style 0; an index past the end of the list
            // gives an empty mask instead of an out-of-range access.
            const int estilo = sh.attributes().value(QLatin1String("s")).toInt();
            atual.mascara = estilo < static_cast<int>(estilos.size()) ? estilos[static_cast<std::size_t>(estilo)] : QString();
        } else if (sh.isStartElement() && sh.name() == u"v") {
            atual.valor = sh.readElementText();
            if (atual.texto)
                atual.valor = compartilhados.value(atual.valor.toInt());
            // A cell enters the map only when its `<v>` is read, so cells without a value are
            // absent, and the absence checks in the tests rely on this.
            celulas[ref] = atual;
        }
    }
    return celulas;
}

/// Os textos de uma página HTML exportada, na ordem do arquivo.
QStringList textosHtml(const QByteArray& html, int* paginas)
{
    QStringList textos;
    *paginas = 0;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"div")
            continue;
        // Each `div` with class "pagina" counts as one page; texts are the `div`s with class "t",
        // collected in file order.
        if (xml.attributes().value(QLatin1String("class")) == u"pagina")
            ++*paginas;
        else if (xml.attributes().value(QLatin1String("class")) == u"t")
            textos << xml.readElementText();
    }
    // The XHTML output is parsed as strict XML, so bad escaping or a nested element inside a text
    // `div` shows up as a reader error here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return textos;
}

} // namespace

TEST(SaidaRelatorio, HtmlComAsPaginasEmOrdemEOsTextosComoTexto)
{
    const Documento doc = lancamentos();
    ASSERT_EQ(doc.paginas.size(), 2u);
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("relacao.html"));
    const QString xhtml = dir.filePath(QStringLiteral("relacao.xhtml"));
    ASSERT_TRUE(saida::exporta(doc, html, saida::Formato::Html));
    ASSERT_TRUE(saida::exporta(doc, xhtml, saida::Formato::Xhtml));

    const QByteArray bytes = le(html);
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(bytes.contains("<title>Relação de Lançamentos</title>"));
    // The XHTML file is the HTML file with an XML declaration in front, so the HTML itself has to
    // be well-formed XML.
    EXPECT_EQ(le(xhtml), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + bytes);
    int paginas = 0;
    const QStringList textos = textosHtml(le(xhtml), &paginas);
    EXPECT_EQ(paginas, 2);
    ASSERT_GE(textos.size(), 6);
    // The first page header (title, then counter) comes before the first row, whose fields follow
    // in left-to-right order, with the history unescaped again.
    EXPECT_EQ(textos.mid(0, 6), (QStringList{QStringLiteral("RELAÇÃO DE TESTE"), QStringLiteral("Página 1 de 2"),
                                              QStringLiteral("0001"), QStringLiteral("01/01/2013"),
                                              QStringLiteral("Histórico <1> & cia"), QStringLiteral("1.234,56")}));
    // Cada linha na ordem das páginas: o segundo cabeçalho depois do último lançamento da primeira página.
    qsizetype anterior = -1;
    // Each history must come after the previous one and be followed by its value; e.g. i = 3 gives
    // 370368 hundredths, "3.703,68".
    for (int i = 1; i <= 40; ++i) {
        const qsizetype pos = textos.indexOf(QStringLiteral("Histórico <%1> & cia").arg(i));
        ASSERT_GT(pos, anterior) << i;
        EXPECT_EQ(textos.value(pos + 1), i == 7 ? QStringLiteral("-50,50") : regional::formataMascara(Decimal(i * 123456, 2), QStringLiteral("#,0.00")));
        anterior = pos;
    }
    const qsizetype pagina2 = textos.indexOf(QStringLiteral("Página 2 de 2"));
    // The number of `n` fields on the first page equals the number of entries on it, so this finds
    // the last history of page 1.
    const qsizetype ultimoDaPrimeira = textos.indexOf(QStringLiteral("Histórico <%1> & cia")
                                                          .arg(doc.paginas[0].todos(QStringLiteral("n")).size()));
    EXPECT_GT(pagina2, ultimoDaPrimeira);
    // The second title must come directly before "Página 2 de 2", i.e. the header of page 2 is
    // repeated in full.
    EXPECT_EQ(textos.lastIndexOf(QStringLiteral("RELAÇÃO DE TESTE")), pagina2 - 1);
    // The summary band comes last: its label, then the total.
    EXPECT_EQ(textos.mid(textos.size() - 2), (QStringList{QStringLiteral("Total"), QStringLiteral("1.003.646,78")}));
    // Looks for an SVG dash pattern as the sign that the dotted footer rule was exported.
    EXPECT_TRUE(bytes.contains("stroke-dasharray")) << "a régua pontilhada do rodapé";
}

TEST(SaidaRelatorio, PlanilhaComUmaLinhaPorLinhaImpressaENumerosEDatas)
{
    const Documento doc = lancamentos();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("relacao.xlsx"));
    ASSERT_TRUE(saida::exporta(doc, arquivo, saida::Formato::Planilha));

    const QByteArray livro = parteXlsx(arquivo, QStringLiteral("xl/workbook.xml"));
    ASSERT_FALSE(livro.isEmpty()) << "o XLSX abre (unzip)";
    // All pages go into a single sheet.
    EXPECT_EQ(livro.count("<sheet "), 1);
    const auto celulas = leFolha(arquivo);
    const auto celula = [&](const QString& ref) {
        const auto i = celulas.find(ref);
        return i == celulas.end() ? CelulaLida{} : i->second;
    };

    // Colunas pelas posições: A código e título, B data, C histórico, D valor, E página.
    const auto n1 = static_cast<int>(doc.paginas[0].todos(QStringLiteral("n")).size());
    EXPECT_EQ(celula(QStringLiteral("A1")).valor, QStringLiteral("RELAÇÃO DE TESTE"));
    EXPECT_EQ(celula(QStringLiteral("E1")).valor, QStringLiteral("Página 1 de 2"));
    struct Caso
    {
        int linhaPlanilha, lancamento;
    };
    // Rows: 1 is the first header, then n1 entries, then row n1 + 2 is the second header and the
    // remaining entries follow. The cases pick the first entry, the negative one, the last entry
    // of each page and the first entry of page 2; 40 entries plus 2 headers put entry 40 in row
    // 42.
    for (const Caso c : {Caso{2, 1}, Caso{8, 7}, Caso{1 + n1, n1}, Caso{3 + n1, n1 + 1}, Caso{42, 40}}) {
        SCOPED_TRACE(c.lancamento);
        const QString l = QString::number(c.linhaPlanilha);
        const CelulaLida codigo = celula(u'A' + l);
        // "0001" stays text so that the leading zeros survive.
        EXPECT_TRUE(codigo.texto) << "código com zeros fica texto";
        EXPECT_EQ(codigo.valor, QStringLiteral("%1").arg(c.lancamento, 4, 10, QLatin1Char('0')));
        const CelulaLida data = celula(u'B' + l);
        EXPECT_FALSE(data.texto);
        EXPECT_EQ(data.mascara, QStringLiteral("dd/mm/yyyy"));
        // The serial goes up by one per entry, so entry 40 is 41314.
        EXPECT_EQ(data.valor.toInt(), 41274 + c.lancamento) << "série do Excel: 01/01/2013 = 41275";
        EXPECT_EQ(celula(u'C' + l).valor, QStringLiteral("Histórico <%1> & cia").arg(c.lancamento));
        const CelulaLida valor = celula(u'D' + l);
        EXPECT_FALSE(valor.texto);
        EXPECT_EQ(valor.mascara, QStringLiteral("#,##0.00"));
        EXPECT_NEAR(valor.valor.toDouble(), c.lancamento == 7 ? -50.5 : c.lancamento * 1234.56, 1e-9);
    }
    EXPECT_EQ(celula(QStringLiteral("A") + QString::number(2 + n1)).valor, QStringLiteral("RELAÇÃO DE TESTE"));
    EXPECT_EQ(celula(QStringLiteral("E") + QString::number(2 + n1)).valor, QStringLiteral("Página 2 de 2"));
    // The total lands in row 43, right after the last entry; the dotted rules produce no rows.
    EXPECT_EQ(celula(QStringLiteral("C43")).valor, QStringLiteral("Total"));
    EXPECT_NEAR(celula(QStringLiteral("D43")).valor.toDouble(), 1003646.78, 1e-9);
    // No row after the total and no column past E.
    EXPECT_FALSE(celulas.contains(QStringLiteral("A44")));
    EXPECT_FALSE(celulas.contains(QStringLiteral("F1")));
}

TEST(SaidaRelatorio, ImagensPngUmaPorPagina)
{
    const Documento doc = lancamentos();
    QTemporaryDir dir;
    // The name given is a base: each page gets a "-N" suffix before the extension.
    ASSERT_TRUE(saida::exporta(doc, dir.filePath(QStringLiteral("relacao.png")), saida::Formato::Imagens));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("relacao-1.png"), QStringLiteral("relacao-2.png")}));
    for (const char* nome : {"relacao-1.png", "relacao-2.png"}) {
        const QImage img(dir.filePath(QString::fromLatin1(nome)));
        ASSERT_FALSE(img.isNull()) << nome;
        // A4 a 150 pontos por polegada.
        EXPECT_EQ(img.size(), QSize(1240, 1754)) << nome;
        // 150 / 0,0254 ≈ 5905,5 is stored as 5906 dots per metre.
        EXPECT_EQ(img.dotsPerMeterX(), qRound(150 / 0.0254));
        EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
        bool pintado = false;
        // Looks in the top 200 rows (about 34 mm at 150 dpi) for a dark pixel (gray below 128),
        // i.e. ink from the page header on a white page.
        for (int y = 0; y < 200 && !pintado; ++y) {
            for (int x = 0; x < img.width() && !pintado; ++x)
                pintado = qGray(img.pixel(x, y)) < 128;
        }
        EXPECT_TRUE(pintado) << "o cabeçalho na imagem de " << nome;
    }
    // A single page keeps the name as given; with 12 pages the number is padded to two digits, so
    // the ninth file (index 8) is "b-09.png".
    EXPECT_EQ(saida::arquivosImagem(QStringLiteral("/a/b.png"), 1), QStringList{QStringLiteral("/a/b.png")});
    EXPECT_EQ(saida::arquivosImagem(QStringLiteral("/a/b.png"), 12).at(8), QStringLiteral("/a/b-09.png"));
}

TEST(SaidaRelatorio, DestinoQueNaoPodeSerGravadoNaoDeixaArquivo)
{
    const Documento doc = lancamentos();
    QTemporaryDir dir;
    // Um nome que já é uma pasta (o temporário é gravado e não toma o nome) e uma pasta que não existe,
    // cada um com a sua causa em português.
    const QString pasta = QStringLiteral("há uma pasta com esse nome");
    const QString naoExiste = QStringLiteral("o arquivo ou a pasta não existe");
    for (const saida::DescricaoFormato& f : saida::formatos()) {
        SCOPED_TRACE(f.extensao.toStdString());
        QString causa;
        // The image format is left out of this check because its files carry a page suffix and
        // would not collide with the folder; the multi-page case below covers it.
        if (f.formato != saida::Formato::Imagens) {
            QDir(dir.path()).mkdir(QStringLiteral("ocupado.") + f.extensao);
            EXPECT_FALSE(saida::exporta(doc, dir.filePath(QStringLiteral("ocupado.") + f.extensao), f.formato,
                                        &causa));
            EXPECT_EQ(causa, pasta);
        }
        EXPECT_FALSE(saida::exporta(doc, dir.filePath(QStringLiteral("nao/existe/x.") + f.extensao),
                                    f.formato, &causa));
        EXPECT_EQ(causa, naoExiste);
        // Hidden files are listed too, so a leftover temporary file would also fail the check.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    // Imagens: a segunda página não pode ser gravada, e a primeira não fica.
    QDir(dir.path()).mkdir(QStringLiteral("folha-2.png"));
    QString causa;
    EXPECT_FALSE(
        saida::exporta(doc, dir.filePath(QStringLiteral("folha.png")), saida::Formato::Imagens, &causa));
    EXPECT_EQ(causa, pasta);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Pela pré-visualização: a mensagem, e nada gravado.
    GravadorMensagens gravador;
    const QString alvo = dir.filePath(QStringLiteral("ocupado.xlsx"));
    const auto anterior = PreviaRelatorio::instalaEscolhaArquivo(
        [&](QWidget*, const QString&, const QString&, const QStringList&, QString* filtro) {
            *filtro = saida::descricao(saida::Formato::Planilha).filtro();
            return alvo;
        });
    PreviaRelatorio previa(doc);
    previa.findChild<QPushButton*>(QStringLiteral("btnExportar"))->click();
    PreviaRelatorio::instalaEscolhaArquivo(anterior);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(
        gravador.caixas[0].texto,
        QStringLiteral("Não foi possível gravar o arquivo \"%1\": há uma pasta com esse nome.").arg(alvo));
    EXPECT_EQ(gravador.caixas[0].icone, mensagem::Icone::Aviso);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A impressão que não pôde ser feita (aqui, para um arquivo numa pasta que não existe) volta falsa com a
// mensagem em português, em vez de parecer impressa; a que pode ser feita imprime as páginas escolhidas.
TEST(SaidaRelatorio, ImpressaoQueFalhaDizPorQue)
{
    const Documento doc = duasPaginas();
    QTemporaryDir dir;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    // The printer takes its page layout from the document before any page is printed.
    impressora.setPageLayout(saida::layoutPagina(doc));
    const QString ruim = dir.filePath(QStringLiteral("nao/existe/anexo.pdf"));
    impressora.setOutputFileName(ruim);
    QString falha;
    // Printing to a path that cannot be created returns false with the cause filled in.
    EXPECT_FALSE(saida::imprimeEm(doc, impressora, 1, 2, &falha));
    EXPECT_EQ(falha,
              QStringLiteral("Não foi possível gravar o arquivo \"%1\": o arquivo ou a pasta não existe.")
                  .arg(ruim));

    const QString bom = dir.filePath(QStringLiteral("anexo.pdf"));
    impressora.setOutputFileName(bom);
    // The message is cleared first, so the check that it stays empty after a successful print
    // means something.
    falha.clear();
    // Only the page range 2 to 2 is printed.
    EXPECT_TRUE(saida::imprimeEm(doc, impressora, 2, 2, &falha));
    EXPECT_TRUE(falha.isEmpty());
    QFile pdf(bom);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST(SaidaRelatorio, ArquivoSubstituidoSoNoFim)
{
    const Documento doc = lancamentos();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("relacao.html"));
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    // The old file is replaced only once the new one is complete, and no temporary file is left
    // next to it.
    ASSERT_TRUE(saida::exporta(doc, arquivo, saida::Formato::Html));
    EXPECT_TRUE(le(arquivo).startsWith("<!DOCTYPE html>"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("relacao.html")});
}

TEST(SaidaRelatorio, NomePropostoComTituloEData)
{
    const QDate data(2013, 12, 31);
    struct Caso
    {
        const char* titulo;
        const char* extensao;
        const char* esperado;
    };
    // The cases expect ':', '/' and '"' to become '-', leading blanks and dots to be dropped, tabs
    // and runs of spaces to become one space, an empty title to become "Relatorio", and the date
    // to be appended as dd-MM-yyyy.
    for (const Caso c : {Caso{"Relatório de Erros SAGRES", "pdf", "Relatório de Erros SAGRES 31-12-2013.pdf"},
                         Caso{"Anexo I: Empenhos/2013 \"PB\"", "xlsx", "Anexo I- Empenhos-2013 -PB- 31-12-2013.xlsx"},
                         Caso{"  ..oculto\tcom  tab ", "png", "oculto com tab 31-12-2013.png"},
                         Caso{"", "html", "Relatorio 31-12-2013.html"}}) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(saida::nomeProposto(QString::fromUtf8(c.titulo), data, QString::fromLatin1(c.extensao)),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(SaidaRelatorio, PreviaPropoeONomeNaUltimaPastaEOfereceOsFormatos)
{
    const Documento doc = lancamentos();
    QTemporaryDir dir;
    struct Pedido
    {
        QString titulo, proposto;
        QStringList filtros;
    };
    std::vector<Pedido> pedidos;
    QString resposta, filtroResposta;
    const auto anterior = PreviaRelatorio::instalaEscolhaArquivo(
        [&](QWidget*, const QString& titulo, const QString& proposto, const QStringList& filtros, QString* filtro) {
            pedidos.push_back({titulo, proposto, filtros});
            // Each request must open with the first filter already selected.
            EXPECT_EQ(*filtro, filtros.front());
            *filtro = filtroResposta;
            return resposta;
        });
    GravadorMensagens gravador;
    PreviaRelatorio previa(doc);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));

    // Read before anything is saved, because a save changes the folder proposed next.
    const QString pastaAntes = saida::pastaProposta();
    // A name without an extension gets the one from the chosen filter: "primeiro.pdf".
    resposta = dir.filePath(QStringLiteral("primeiro"));
    filtroResposta = QStringLiteral("Documento PDF (*.pdf)");
    previa.findChild<QPushButton*>(QStringLiteral("btnSalvarPdf"))->click();
    // Filtro de planilha com o nome ainda em .pdf: vale o filtro.
    resposta = dir.filePath(QStringLiteral("segundo.pdf"));
    filtroResposta = QStringLiteral("Planilha do Excel (*.xlsx)");
    previa.findChild<QPushButton*>(QStringLiteral("btnExportar"))->click();
    PreviaRelatorio::instalaEscolhaArquivo(anterior);

    EXPECT_TRUE(gravador.caixas.empty());
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].titulo, QStringLiteral("Salvar PDF"));
    // The first proposal uses the title and today's date, in the folder proposed before any save.
    EXPECT_EQ(pedidos[0].proposto, QDir(pastaAntes).filePath(QStringLiteral("Relação de Lançamentos %1.pdf").arg(hoje)));
    EXPECT_EQ(pedidos[0].filtros, QStringList{QStringLiteral("Documento PDF (*.pdf)")});
    EXPECT_EQ(pedidos[1].titulo, QStringLiteral("Exportar"));
    // The second proposal keeps the ".pdf" name but moves to the folder of the save just made.
    EXPECT_EQ(pedidos[1].proposto, QDir(dir.path()).filePath(QStringLiteral("Relação de Lançamentos %1.pdf").arg(hoje)))
        << "na pasta da última gravação";
    EXPECT_EQ(pedidos[1].filtros,
              (QStringList{QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("Página HTML (*.html)"),
                           QStringLiteral("Página XHTML (*.xhtml)"), QStringLiteral("Planilha do Excel (*.xlsx)"),
                           QStringLiteral("Imagens PNG (uma por página) (*.png)")}));
    // Only the two chosen files are written, with their extensions taken from the filters.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("primeiro.pdf"), QStringLiteral("segundo.xlsx")}));
    EXPECT_TRUE(le(dir.filePath(QStringLiteral("primeiro.pdf"))).startsWith("%PDF-"));
}

TEST(SaidaRelatorio, PlanilhaReconheceSoValoresEDatasCompletos)
{
    struct Caso
    {
        const char* impresso;
        bool texto;
        const char* valor;
        const char* mascara;
    };
    const Caso casos[] = {
        {"1.234,56", false, "1234.56", "#,##0.00"},
        {"       1.000,00", false, "1000", "#,##0.00"}, // alinhado com brancos à esquerda
        {"-0,5", false, "-0.5", "#,##0.0"},
        {"0,1234", false, "0.1234", "#,##0.0000"},
        {"31/12/2013", false, "41639", "dd/mm/yyyy"},
        {"31/02/2013", true, "31/02/2013", ""},
        {"3.3.90.30", true, "3.3.90.30", ""},
        {"12,50%", true, "12,50%", ""},
        {"1.234", true, "1.234", ""},
        {"12.34,56", true, "12.34,56", ""},
        {"001", true, "001", ""},
        {"R$ 10,00", true, "R$ 10,00", ""},
    };
    Documento doc;
    doc.tamanhoPagina = QSizeF(210, 297);
    doc.paginas.emplace_back();
    double y = 10;
    for (const Caso& c : casos) {
        ItemPagina item;
        item.ret = QRectF(10, y, 60, 4);
        item.alturaLinha = 4;
        item.linhas = QStringList{QString::fromUtf8(c.impresso)};
        doc.paginas.back().itens.push_back(item);
        y += 5;
    }
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("casos.xlsx"));
    ASSERT_TRUE(saida::exporta(doc, arquivo, saida::Formato::Planilha));
    const auto celulas = leFolha(arquivo);
    int linha = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        const auto i = celulas.find(QStringLiteral("A%1").arg(linha++));
        ASSERT_NE(i, celulas.end());
        EXPECT_EQ(i->second.texto, c.texto);
        EXPECT_EQ(i->second.valor, QString::fromUtf8(c.valor));
        EXPECT_EQ(i->second.mascara, QString::fromUtf8(c.mascara));
    }
}

TEST(SaidaRelatorio, CaixaDeSalvarPropoeONomeETrocaAExtensaoComOFiltro)
{
    // A última pasta lembrada por outro caso pode já não existir (a caixa abriria então noutra).
    QTemporaryDir ultima;
    // Remembers a path inside a folder that exists, so the dialog can open in it.
    saida::lembraPasta(ultima.filePath(QStringLiteral("anterior.pdf")));
    PreviaRelatorio previa(lancamentos());
    const QString pasta = QDir(saida::pastaProposta()).absolutePath();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    QString proposto, depois, pastaDaCaixa;
    QStringList filtros;
    // The click below blocks inside the modal dialog, so a timer polls every 10 ms until the
    // dialog is the active modal widget, reads its state once and stops.
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        espera.stop();
        pastaDaCaixa = caixa->directory().absolutePath();
        proposto = caixa->selectedFiles().value(0);
        filtros = caixa->nameFilters();
        // The combo is found only in the widget-based dialog; `setCurrentIndex` alone does not
        // emit the activation signals, so they are emitted by hand. Index 3 is the fourth filter,
        // the spreadsheet one.
        if (auto* tipos = caixa->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            tipos->setCurrentIndex(3);
            emit tipos->activated(3);
            emit tipos->textActivated(tipos->itemText(3));
        }
        depois = caixa->selectedFiles().value(0);
        // Rejecting the dialog lets the click return, so nothing is saved.
        caixa->reject();
    });
    espera.start(10);
    previa.findChild<QPushButton*>(QStringLiteral("btnExportar"))->click();

    EXPECT_EQ(pastaDaCaixa, pasta);
    EXPECT_EQ(QFileInfo(proposto).fileName(), QStringLiteral("Relação de Lançamentos %1.pdf").arg(hoje));
    EXPECT_EQ(filtros.size(), 5);
    // Choosing the spreadsheet filter changed the proposed extension from ".pdf" to ".xlsx".
    EXPECT_EQ(QFileInfo(depois).fileName(), QStringLiteral("Relação de Lançamentos %1.xlsx").arg(hoje));
}
