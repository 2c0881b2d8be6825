/*
 * Flattens a Documento into a single xlsx worksheet with libxlsxwriter: every printed line of
 * every page becomes one row, and text runs are bucketed into columns by their left edge. Each
 * cell's text is recognised as a Brazilian-formatted number, a date or plain text, and written
 * with a matching cached format; column widths come from the gaps between column starts and the
 * widths of number and date items.
 */
#include "platform/report/ExportaPlanilha.h"

#include "platform/report/LinhasImpressas.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <memory>
#include <variant>

namespace relatorio {

namespace {

constexpr double kToleranciaColuna = 1.0; // mm
constexpr double kMmPorCaractere = 1.9;   // largura do "0" na fonte padrão da planilha

/// Texto, número (com as casas decimais impressas) ou data.
struct Numero
{
    double valor = 0;
    int casas = 0;
};
using Celula = std::variant<QString, Numero, QDate>;

Celula reconhece(const QString& impresso)
{
    // Needs a comma and at least one decimal digit, so "1.234,50" and "-12,3" are numbers but
    // "1500" stays text; thousand groups must have exactly three digits.
    static const QRegularExpression kNumero(QStringLiteral(R"(^-?(\d{1,3}(\.\d{3})+|\d+),(\d+)$)"));
    static const QRegularExpression kData(QStringLiteral(R"(^(\d{2})/(\d{2})/(\d{4})$)"));
    const QString texto = impresso.trimmed();
    if (const auto m = kNumero.match(texto); m.hasMatch()) {
        QString ingles = texto;
        // "1.234,50" becomes "1234.50", parsed as 1234.5 with casas 2 taken from the digits after
        // the comma.
        ingles.remove(u'.').replace(u',', u'.');
        bool ok = false;
        const double valor = ingles.toDouble(&ok);
        if (ok)
            return Numero{valor, static_cast<int>(m.capturedLength(3))};
    }
    if (const auto m = kData.match(texto); m.hasMatch()) {
        const QDate data(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        // An impossible day, such as 31 in a 30-day month, fails this check and the text is kept.
        if (data.isValid())
            return data;
    }
    return texto;
}

struct Conteudo
{
    QString texto;
    bool negrito = false;
    double largura = 0; // do item, para a largura da coluna
};

class Formatos
{
public:
    explicit Formatos(lxw_workbook* livro) : m_livro(livro) {}

    lxw_format* para(bool negrito, const QString& mascara)
    {
        // Plain non-bold cells use the default format; any other combination is created once per
        // key, with "N|" marking bold, and then reused.
        if (!negrito && mascara.isEmpty())
            return nullptr;
        const QString chave = (negrito ? QStringLiteral("N|") : QStringLiteral("|")) + mascara;
        auto i = m_formatos.find(chave);
        if (i != m_formatos.end())
            return i->second;
        lxw_format* f = workbook_add_format(m_livro);
        if (negrito)
            format_set_bold(f);
        if (!mascara.isEmpty())
            format_set_num_format(f, mascara.toUtf8().constData());
        m_formatos.emplace(chave, f);
        return f;
    }

private:
    lxw_workbook* m_livro;
    std::map<QString, lxw_format*> m_formatos;
};

QString mascaraNumero(int casas)
{
    // Spreadsheet number codes, where ',' groups thousands and '.' is the decimal point: casas 2
    // gives "#,##0.00" and 0 gives "#,##0".
    return casas > 0 ? QStringLiteral("#,##0.") + QString(casas, u'0') : QStringLiteral("#,##0");
}

} // namespace

bool exportaPlanilha(const Documento& documento, const QString& arquivo)
{
    std::vector<LinhaImpressa> linhas;
    for (const Pagina& p : documento.paginas) {
        std::vector<LinhaImpressa> daPagina = linhasImpressas(p);
        std::move(daPagina.begin(), daPagina.end(), std::back_inserter(linhas));
    }

    // Colunas: as posições horizontais dos textos, juntando as que ficam a menos de 1 mm da primeira.
    std::vector<double> esquerdas;
    for (const LinhaImpressa& l : linhas) {
        for (const TrechoImpresso& t : l.trechos)
            esquerdas.push_back(t.ret.left());
    }
    std::sort(esquerdas.begin(), esquerdas.end());
    std::vector<double> colunas;
    // Each edge is compared with the current column's start, not with the previous edge: edges 10,
    // 10.4, 10.9, 12, 30 give columns 10, 12, 30.
    for (const double x : esquerdas) {
        if (colunas.empty() || x > colunas.back() + kToleranciaColuna)
            colunas.push_back(x);
    }
    const auto coluna = [&](double x) {
        // Index of the last column starting at or before x; never -1 for these edges, because the
        // first column is the smallest edge.
        return static_cast<int>(std::upper_bound(colunas.begin(), colunas.end(), x) - colunas.begin()) - 1;
    };

    const QByteArray nome = QFile::encodeName(arquivo);
    lxw_workbook* livro = workbook_new(nome.constData());
    if (!livro)
        return false;
    lxw_doc_properties propriedades{};
    // Held in a local so its buffer stays alive until the workbook is closed.
    const QByteArray titulo = documento.titulo.toUtf8();
    propriedades.title = const_cast<char*>(titulo.constData());
    workbook_set_properties(livro, &propriedades);
    lxw_worksheet* folha = workbook_add_worksheet(livro, QStringLiteral("Relatório").toUtf8().constData());
    Formatos formatos(livro);

    std::vector<double> larguras(colunas.size(), 0.0);
    for (std::size_t i = 0; i < colunas.size(); ++i)
        larguras[i] = i + 1 < colunas.size() ? colunas[i + 1] - colunas[i] : 0.0;

    for (std::size_t r = 0; r < linhas.size(); ++r) {
        std::map<int, Conteudo> celulas;
        for (const TrechoImpresso& t : linhas[r].trechos) {
            // Runs of one line that fall into the same column are joined with a space; the cell is
            // bold if any run is bold and takes the widest run's width.
            Conteudo& c = celulas[coluna(t.ret.left())];
            const QString texto = t.texto.trimmed();
            c.texto = c.texto.isEmpty() ? texto : c.texto + u' ' + texto;
            c.negrito = c.negrito || t.fonte.negrito;
            c.largura = std::max(c.largura, t.ret.width());
        }
        const auto linha = static_cast<lxw_row_t>(r);
        for (const auto& [col, c] : celulas) {
            const auto indice = static_cast<std::size_t>(col);
            const auto lxwCol = static_cast<lxw_col_t>(col);
            const Celula valor = reconhece(c.texto);
            lxw_error erro = LXW_NO_ERROR;
            if (const auto* n = std::get_if<Numero>(&valor)) {
                erro = worksheet_write_number(folha, linha, lxwCol, n->valor, formatos.para(c.negrito, mascaraNumero(n->casas)));
                larguras[indice] = std::max(larguras[indice], c.largura);
            } else if (const auto* d = std::get_if<QDate>(&valor)) {
                lxw_datetime data{d->year(), d->month(), d->day(), 0, 0, 0};
                erro = worksheet_write_datetime(folha, linha, lxwCol, &data,
                                                formatos.para(c.negrito, QStringLiteral("dd/mm/yyyy")));
                larguras[indice] = std::max(larguras[indice], c.largura);
            } else {
                erro = worksheet_write_string(folha, linha, lxwCol, std::get<QString>(valor).toUtf8().constData(),
                                              formatos.para(c.negrito, {}));
                // Text widens only the last column; every other column keeps the gap width unless
                // a number or date widens it.
                if (indice + 1 == colunas.size())
                    larguras[indice] = std::max(larguras[indice], c.largura);
            }
            if (erro != LXW_NO_ERROR) {
                workbook_close(livro);
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < larguras.size(); ++i) {
        const auto col = static_cast<lxw_col_t>(i);
        // Millimetres become character units at 1.9 mm each, with a minimum of 1, so a 19 mm
        // column gets width 10.
        worksheet_set_column(folha, col, col, std::max(1.0, larguras[i] / kMmPorCaractere), nullptr);
    }
    return workbook_close(livro) == LXW_NO_ERROR;
}

} // namespace relatorio
