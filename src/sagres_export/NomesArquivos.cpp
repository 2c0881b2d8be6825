/*
 * Builds the file-name texts: the month padded to two digits and the year to four, then the unit
 * prefix, then the output folder.
 */
#include "sagres_export/NomesArquivos.h"

NomesArquivos NomesArquivos::define(const QDate& fim, const QString& unidade, const QString& pasta)
{
    NomesArquivos n;
    n.COMPETENCIA =
        QStringLiteral("%1%2").arg(fim.month(), 2, 10, QChar(u'0')).arg(fim.year(), 4, 10, QChar(u'0'));
    n.PREFIXO = unidade + n.COMPETENCIA;
    n.CaminhoTXT = pasta + n.PREFIXO;
    return n;
}
