/*
 * Splits an expense code on "." into its five named parts, joining any extra parts into
 * subdesdobro. It rebuilds the code either with dots or as digits only, with the state's default
 * sub-breakdown.
 */
#include "core/TCatec.h"

#include <QStringList>

namespace {

// Lista delimitada como a plataforma original a lia: brancos também separam itens, brancos nas pontas
// caem, item entre aspas duplas vale inteiro, e um delimitador no fim acrescenta um item vazio.
QStringList itensDelimitados(const QString& texto, QChar delimitador)
{
    QStringList itens;
    const qsizetype n = texto.size();
    // Any character from code 1 to 32 counts as blank. Positions past the end never do.
    auto branco = [&](qsizetype i) { return i < n && texto[i].unicode() >= 1 && texto[i].unicode() <= u' '; };
    qsizetype p = 0;
    while (branco(p))
        ++p;
    while (p < n) {
        QString item;
        // A quoted item runs to the closing quote. A doubled "" inside it stands for one quote.
        if (texto[p] == u'"') {
            ++p;
            while (p < n) {
                if (texto[p] == u'"') {
                    if (p + 1 < n && texto[p + 1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += texto[p++];
            }
        } else {
            const qsizetype inicio = p;
            while (p < n && texto[p].unicode() > u' ' && texto[p] != delimitador)
                ++p;
            item = texto.mid(inicio, p - inicio);
        }
        itens << item;
        while (branco(p))
            ++p;
        // Blanks also end an item, so "3 3" gives two items. Example: "3.3." gives "3", "3" and an
        // empty last item.
        if (p < n && texto[p] == delimitador) {
            if (p + 1 == n)
                itens << QString();
            do {
                ++p;
            } while (branco(p));
        }
    }
    return itens;
}

} // namespace

TCatec::TCatec(const QString& value)
{
    decompoe(value);
}

void TCatec::decompoe(const QString& value)
{
    const QStringList itens = itensDelimitados(value, u'.');
    QString* partes[] = {&categoria, &grupo, &modalidade, &elemento, &desdobro};
    for (qsizetype i = 0; i < itens.size(); ++i) {
        if (i < 5)
            *partes[i] = itens[i];
        else
            subdesdobro += itens[i];
    }
}

QString TCatec::ToString() const
{
    QString s = categoria + u'.' + grupo + u'.' + modalidade + u'.' + elemento;
    if (!desdobro.isEmpty())
        s += u'.' + desdobro;
    if (!subdesdobro.isEmpty())
        s += u'.' + subdesdobro;
    return s;
}

// The parts are joined with no separator. The default sub-breakdown is used only when subdesdobro
// is empty.
QString TCatec::ToString(int uf) const
{
    return categoria + grupo + modalidade + elemento + desdobro +
           (subdesdobro.isEmpty() ? SubdesdobroPadraoUF(uf) : subdesdobro);
}
