#pragma once

#include <QByteArray>
#include <QString>

/// Conversão entre texto Unicode e bytes Windows-1252 (a página de código dos arquivos e das bases).
namespace win1252 {

/// Decodifica bytes Windows-1252; os cinco bytes sem caractere (81, 8D, 8F, 90, 9D) viram U+0081 etc.
QString decodifica(const QByteArray& bytes);

/// Codifica em Windows-1252; um caractere sem representação vira `substituto`.
QByteArray codifica(const QString& texto, char substituto = '?');

/// Verdadeiro quando o caractere tem representação em Windows-1252.
bool representavel(QChar c);

} // namespace win1252
