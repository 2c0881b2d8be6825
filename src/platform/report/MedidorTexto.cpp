/*
 * Wraps text to a width, using only the subclass's width measure. Line breaks split the text into
 * paragraphs. Within a paragraph, words are added while the measured line still fits, and a word
 * wider than the line is cut into the longest prefixes that fit.
 */
#include "platform/report/MedidorTexto.h"

namespace relatorio {

namespace {
// This tolerance keeps a text of exactly the maximum width from being rejected by floating-point
// rounding.
constexpr double kFolga = 1e-6;

QString semBrancosNoFim(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}
} // namespace

QStringList MedidorTexto::quebra(const QString& texto, double larguraMaxima, const Fonte& fonte) const
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    if (t.endsWith(u'\n')) // a quebra final termina a última linha, não abre outra
        t.chop(1);
    const auto cabe = [&](const QString& s) { return largura(s, fonte) <= larguraMaxima + kFolga; };

    QStringList linhas;
    for (const QString& paragrafo : t.split(u'\n')) {
        QString linha;
        qsizetype i = 0;
        // Each pass takes a run of blanks and then the word after it. The blanks go in front of
        // the word, so spacing inside a line is kept as typed.
        while (i < paragrafo.size()) {
            qsizetype j = i;
            while (j < paragrafo.size() && paragrafo[j].isSpace())
                ++j;
            const QString brancos = paragrafo.mid(i, j - i);
            qsizetype k = j;
            while (k < paragrafo.size() && !paragrafo[k].isSpace())
                ++k;
            QString palavra = paragrafo.mid(j, k - j);
            i = k;
            if (palavra.isEmpty()) // brancos no fim do parágrafo
                break;
            if (cabe(linha + brancos + palavra)) {
                linha += brancos + palavra;
                continue;
            }
            // The current line is emitted only if it has something besides blanks, so leading
            // blanks never make a line of their own.
            if (!semBrancosNoFim(linha).isEmpty()) {
                linhas << semBrancosNoFim(linha);
                linha.clear();
            }
            // Palavra mais larga que a linha: vai em pedaços.
            while (!palavra.isEmpty() && !cabe(palavra)) {
                // Each piece has at least one character, even when a single character does not
                // fit, so the loop always advances. With MedidorFixo at 2 mm per character and a
                // width of 5, "abcdef" gives "ab" and "cd", and "ef" starts the next line.
                qsizetype n = 1;
                while (n < palavra.size() && cabe(palavra.left(n + 1)))
                    ++n;
                linhas << palavra.left(n);
                palavra = palavra.mid(n);
            }
            linha = palavra;
        }
        // Every paragraph adds at least one line, so an empty paragraph becomes an empty line.
        linhas << semBrancosNoFim(linha);
    }
    return linhas;
}

} // namespace relatorio
