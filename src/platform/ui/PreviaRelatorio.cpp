/*
 * Modal preview dialog that shows a FolhaRelatorio inside a scroll area under a toolbar for page
 * navigation, zoom, printing, PDF saving and export. Every page change goes through vaiParaPagina,
 * which sets the sheet's page, scrolls back to the top and refreshes the navigation controls
 * through atualizaNavegacao. Saving asks a replaceable file chooser for the name, makes the
 * extension agree with the chosen filter, then writes through saida::exporta and remembers the
 * folder on success. After the dialog closes, mostra returns freed memory to the system on glibc.
 */
#include "platform/ui/PreviaRelatorio.h"

#include "platform/app/Mensagem.h"
#include "platform/ui/DimensionaCaixaArquivo.h"
#include "platform/ui/FolhaRelatorio.h"
#include "platform/ui/SaidaRelatorio.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Negative values mark the fit-to-window zoom choices, keeping them apart from the positive zoom
// factors.
constexpr double kPaginaInteira = -1;
constexpr double kLarguraPagina = -2;

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    // With autoDefault off, a focused toolbar button does not become the dialog's default button
    // for Enter.
    b->setAutoDefault(false);
    return b;
}

/// A caixa de salvar; ao trocar o filtro, o nome proposto troca de extensão.
QString caixaSalvar(QWidget* pai, const QString& titulo, const QString& proposto, const QStringList& filtros,
                    QString* filtro)
{
    QFileDialog caixa(pai, titulo);
    caixa.setAcceptMode(QFileDialog::AcceptSave);
    caixa.setFileMode(QFileDialog::AnyFile);
    caixa.setNameFilters(filtros);
    caixa.selectNameFilter(*filtro);
    caixa.setDirectory(QFileInfo(proposto).absolutePath());
    caixa.selectFile(QFileInfo(proposto).fileName());
    const auto extensao = [](const QString& f) {
        const qsizetype i = f.lastIndexOf(QStringLiteral("(*."));
        // "Documento PDF (*.pdf)": the text after "(*." is "pdf)", and chopped(1) drops the ")" to
        // give "pdf". A filter without "(*." gives an empty extension.
        return i < 0 ? QString() : f.mid(i + 3).chopped(1);
    };
    // The starting filter's extension becomes the default suffix, which the dialog adds to a name
    // typed without one.
    caixa.setDefaultSuffix(extensao(*filtro));
    DimensionaCaixaArquivo(caixa);
    // On a filter change, the default suffix follows the new filter at once, and any name already
    // typed is then adjusted.
    QObject::connect(&caixa, &QFileDialog::filterSelected, &caixa, [&caixa, extensao](const QString& escolhido) {
        const QString nova = extensao(escolhido);
        caixa.setDefaultSuffix(nova);
        const QStringList selecionados = caixa.selectedFiles();
        if (selecionados.isEmpty())
            return;
        const QFileInfo atual(selecionados.front());
        // Nothing to rename when no name was typed or a folder is selected.
        if (atual.fileName().isEmpty() || atual.isDir())
            return;
        // Só a extensão de um dos formatos é trocada; um nome sem ela recebe a nova ao confirmar.
        if (saida::formatoDoArquivo(atual.fileName()))
            caixa.selectFile(atual.completeBaseName() + u'.' + nova);
    });
    // The filter is written back through `filtro` only after the user accepts with a file chosen;
    // on cancel it keeps its starting value and the result is empty.
    if (caixa.exec() != QDialog::Accepted || caixa.selectedFiles().isEmpty())
        return {};
    *filtro = caixa.selectedNameFilter();
    return caixa.selectedFiles().front();
}

PreviaRelatorio::EscolhaArquivo& escolhaArquivo()
{
    // A function-local static holds the current chooser. It starts as caixaSalvar, and
    // instalaEscolhaArquivo swaps it.
    static PreviaRelatorio::EscolhaArquivo escolha = caixaSalvar;
    return escolha;
}

} // namespace

PreviaRelatorio::EscolhaArquivo PreviaRelatorio::instalaEscolhaArquivo(EscolhaArquivo escolha)
{
    // An empty function restores caixaSalvar, so escolhaArquivo() never holds an empty function.
    // The previous chooser is returned so a caller can put it back.
    return std::exchange(escolhaArquivo(), escolha ? std::move(escolha) : EscolhaArquivo(caixaSalvar));
}

PreviaRelatorio::PreviaRelatorio(relatorio::Documento documento, QWidget* parent)
    : QDialog(parent), m_documento(std::move(documento))
{
    setObjectName(QStringLiteral("PreviaRelatorio"));
    setWindowTitle(QStringLiteral("Visualização de Impressão"));
    setModal(true);
    const int total = static_cast<int>(m_documento.paginas.size());

    m_btnPrimeira = botao(this, "btnPrimeira", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    m_btnAnterior = botao(this, "btnAnterior", QStringLiteral("<"), QStringLiteral("Página anterior"));
    m_spinPagina = new QSpinBox(this);
    m_spinPagina->setObjectName(QStringLiteral("spinPagina"));
    // With no pages the range is 0..0, so the spin box shows 0.
    m_spinPagina->setRange(total > 0 ? 1 : 0, total);
    m_lblTotal = new QLabel(QStringLiteral("de %1").arg(total), this);
    m_lblTotal->setObjectName(QStringLiteral("lblTotal"));
    m_btnProxima = botao(this, "btnProxima", QStringLiteral(">"), QStringLiteral("Próxima página"));
    m_btnUltima = botao(this, "btnUltima", QStringLiteral(">|"), QStringLiteral("Última página"));
    m_cboZoom = new QComboBox(this);
    m_cboZoom->setObjectName(QStringLiteral("cboZoom"));
    m_cboZoom->addItem(QStringLiteral("Página inteira"), kPaginaInteira);
    m_cboZoom->addItem(QStringLiteral("Largura da página"), kLarguraPagina);
    for (const int pct : {50, 75, 100, 150, 200})
        m_cboZoom->addItem(QStringLiteral("%1 %").arg(pct), pct / 100.0);
    // Opens at 100 %: findData(1.0) finds the item added for pct 100.
    m_cboZoom->setCurrentIndex(m_cboZoom->findData(1.0));
    auto* btnImprimir = botao(this, "btnImprimir", QStringLiteral("Imprimir"));
    auto* btnSalvarPdf = botao(this, "btnSalvarPdf", QStringLiteral("Salvar PDF"));
    auto* btnExportar = botao(this, "btnExportar", QStringLiteral("Exportar"),
                              QStringLiteral("Salvar em PDF, HTML, XHTML, planilha do Excel ou imagens PNG"));
    auto* btnFechar = botao(this, "btnFechar", QStringLiteral("Fechar"));

    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnPrimeira, m_btnAnterior, m_spinPagina, m_lblTotal,
                                                      m_btnProxima, m_btnUltima, m_cboZoom})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(btnImprimir);
    barra->addWidget(btnSalvarPdf);
    barra->addWidget(btnExportar);
    barra->addWidget(btnFechar);

    // The sheet is given the dialog's own member copy of the document.
    m_folha = new FolhaRelatorio(m_documento, this);
    m_rolagem = new QScrollArea(this);
    m_rolagem->setObjectName(QStringLiteral("rolagem"));
    m_rolagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_rolagem->setBackgroundRole(QPalette::Dark);
    m_rolagem->setWidget(m_folha);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(m_rolagem, 1);

    connect(m_btnPrimeira, &QPushButton::clicked, this, [this] { vaiParaPagina(1); });
    connect(m_btnAnterior, &QPushButton::clicked, this, [this] { vaiParaPagina(pagina() - 1); });
    connect(m_btnProxima, &QPushButton::clicked, this, [this] { vaiParaPagina(pagina() + 1); });
    connect(m_btnUltima, &QPushButton::clicked, this,
            [this] { vaiParaPagina(static_cast<int>(m_documento.paginas.size())); });
    // Typing a page number also goes through vaiParaPagina. atualizaNavegacao blocks this spin
    // box's signals when it writes the value back, so the two do not call each other endlessly.
    connect(m_spinPagina, &QSpinBox::valueChanged, this, &PreviaRelatorio::vaiParaPagina);
    connect(m_cboZoom, &QComboBox::currentIndexChanged, this, &PreviaRelatorio::zoomEscolhido);
    connect(btnImprimir, &QPushButton::clicked, this, &PreviaRelatorio::btnImprimirClick);
    connect(btnSalvarPdf, &QPushButton::clicked, this, &PreviaRelatorio::btnSalvarPdfClick);
    connect(btnExportar, &QPushButton::clicked, this, &PreviaRelatorio::btnExportarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    // The output buttons stay disabled for a document with no pages.
    btnImprimir->setEnabled(total > 0);
    btnSalvarPdf->setEnabled(total > 0);
    btnExportar->setEnabled(total > 0);
    // Sets the initial enabled state from the page the sheet starts on.
    atualizaNavegacao();
}

void PreviaRelatorio::mostra(relatorio::Documento documento, QWidget* parent, const QString& pasta)
{
    if (documento.paginas.empty())
        return;
    {
        // The inner scope destroys the dialog and its document before malloc_trim, so the memory
        // of the pages is already free when trimming.
        PreviaRelatorio previa(std::move(documento), parent);
        previa.definePasta(pasta);
        previa.setWindowState(Qt::WindowMaximized);
        previa.exec();
    }
#ifdef __GLIBC__
    // As páginas de um relatório grande são muitos blocos pequenos: liberados, o glibc os guarda para o
    // processo; devolve ao sistema o que ficou livre.
    malloc_trim(0);
#endif
}

int PreviaRelatorio::pagina() const
{
    return m_folha->pagina();
}

void PreviaRelatorio::vaiParaPagina(int pagina)
{
    m_folha->definePagina(pagina);
    // Each page change starts at the top of the new page.
    m_rolagem->verticalScrollBar()->setValue(0);
    atualizaNavegacao();
}

void PreviaRelatorio::atualizaNavegacao()
{
    // The state is read back from the sheet rather than taken from the requested number. For
    // example, page 1 of 3 disables first and previous and enables next and last.
    const int atual = pagina();
    const int total = static_cast<int>(m_documento.paginas.size());
    const QSignalBlocker bloqueio(m_spinPagina);
    m_spinPagina->setValue(atual);
    m_btnPrimeira->setEnabled(atual > 1);
    m_btnAnterior->setEnabled(atual > 1);
    m_btnProxima->setEnabled(atual < total);
    m_btnUltima->setEnabled(atual < total);
}

void PreviaRelatorio::zoomEscolhido(int indice)
{
    const double escolha = m_cboZoom->itemData(indice).toDouble();
    // Positive data is a plain scale factor, from 0.5 for 50 % to 2.0 for 200 %.
    if (escolha > 0) {
        m_folha->defineZoom(escolha);
        return;
    }
    // Ajustes à janela: a escala de 100 % vezes o quanto cabe na área visível.
    const double pxPorMm100 = m_folha->logicalDpiX() / 25.4;
    // Four pixels are left free in each direction of the visible area.
    const QSize area = m_rolagem->viewport()->size() - QSize(4, 4);
    // A4 portrait is 210 × 297 mm, or 793.7 × 1122.5 px at 96 dpi. In a 1000 × 700 viewport the
    // factors are 996 / 793.7 ≈ 1.25 and 696 / 1122.5 ≈ 0.62, so page width uses 1.25 and whole
    // page uses 0.62.
    const double largura = area.width() / (m_documento.tamanhoPagina.width() * pxPorMm100);
    const double altura = area.height() / (m_documento.tamanhoPagina.height() * pxPorMm100);
    m_folha->defineZoom(escolha == kLarguraPagina ? largura : std::min(largura, altura));
}

void PreviaRelatorio::btnImprimirClick()
{
    QString falha;
    // Only a failed print shows a message; a cancelled one returns silently.
    if (saida::imprime(m_documento, this, &falha) == saida::Impressao::Falhou)
        mensagem::mostra(QStringLiteral("Atenção"), falha, mensagem::Icone::Aviso);
}

void PreviaRelatorio::btnSalvarPdfClick()
{
    salva(QStringLiteral("Salvar PDF"), {saida::Formato::Pdf});
}

void PreviaRelatorio::btnExportarClick()
{
    // Export offers every format in the order formatos() lists them.
    std::vector<saida::Formato> todos;
    for (const saida::DescricaoFormato& d : saida::formatos())
        todos.push_back(d.formato);
    salva(QStringLiteral("Exportar"), todos);
}

void PreviaRelatorio::salva(const QString& titulo, const std::vector<saida::Formato>& oferecidos)
{
    QStringList filtros;
    for (const saida::Formato f : oferecidos)
        filtros << saida::descricao(f).filtro();
    // The proposed name uses the first offered format's extension, in m_pasta when set, otherwise
    // in saida::pastaProposta().
    const saida::DescricaoFormato& primeiro = saida::descricao(oferecidos.front());
    const QString proposto =
        QDir(m_pasta.isEmpty() ? saida::pastaProposta() : m_pasta)
            .filePath(saida::nomeProposto(m_documento.titulo, QDate::currentDate(), primeiro.extensao));
    QString filtro = filtros.front();
    // `filtro` goes in as the first filter and comes back as the one the user picked.
    QString arquivo = escolhaArquivo()(this, titulo, proposto, filtros, &filtro);
    if (arquivo.isEmpty())
        return;
    // Vale o filtro escolhido: a extensão de outro formato é trocada, a que falta é acrescentada.
    const auto indice = std::max<qsizetype>(0, filtros.indexOf(filtro));
    const saida::DescricaoFormato& formato = saida::descricao(oferecidos[static_cast<std::size_t>(indice)]);
    const std::optional<saida::Formato> daExtensao = saida::formatoDoArquivo(arquivo);
    // With the HTML filter chosen, "r.pdf" loses ".pdf" and becomes "r.html". "r.txt" has no known
    // suffix and becomes "r.txt.html". "r.htm" already maps to Html, so it is left as is.
    if (daExtensao && *daExtensao != formato.formato)
        arquivo.chop(QFileInfo(arquivo).suffix().size() + 1);
    if (daExtensao != formato.formato)
        arquivo += u'.' + formato.extensao;
    QString causa;
    if (!saida::exporta(m_documento, arquivo, formato.formato, &causa)) {
        mensagem::mostra(QStringLiteral("Atenção"),
                         QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(arquivo, causa),
                         mensagem::Icone::Aviso);
        return;
    }
    saida::lembraPasta(arquivo);
    // After a successful save m_pasta is cleared, so later save boxes open in the folder just
    // remembered by lembraPasta.
    m_pasta.clear();
}

void PreviaRelatorio::keyPressEvent(QKeyEvent* event)
{
    // Page keys go through vaiParaPagina like the buttons do; every other key keeps QDialog's
    // handling.
    switch (event->key()) {
    case Qt::Key_PageDown:
        vaiParaPagina(pagina() + 1);
        return;
    case Qt::Key_PageUp:
        vaiParaPagina(pagina() - 1);
        return;
    case Qt::Key_Home:
        vaiParaPagina(1);
        return;
    case Qt::Key_End:
        vaiParaPagina(static_cast<int>(m_documento.paginas.size()));
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
