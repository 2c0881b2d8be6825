#pragma once

#include <QByteArray>
#include <QString>

/// Conversão entre texto Unicode e bytes Windows-1252 (a página de código dos arquivos e das bases).
namespace win1252 {

/// Decodifica bytes Windows-1252; os cinco bytes sem caractere (81, 8D, 8F, 90, 9D) viram U+0081 etc.
QString decodifica(const QByteArray& bytes);
QString decodifica(const char* bytes, qsizetype n);

/// Verdadeiro quando os bytes formam UTF-8 válido (bytes só ASCII também formam).
bool utf8Valido(const QByteArray& bytes);
/// Bytes de origem incerta: UTF-8 válido é lido como UTF-8; o resto, como Windows-1252 (um texto
/// Windows-1252 com acentos quase nunca forma UTF-8 válido).
QString decodificaUtf8OuWin1252(const QByteArray& bytes);

/// Codifica em Windows-1252; um texto com acentos combinantes é composto antes (NFC), de modo que
/// "E" seguido do acento agudo combinante vira o byte de "É"; um caractere que nem assim tem
/// representação vira `substituto`.
QByteArray codifica(const QString& texto, char substituto = '?');

/// O byte de um caractere fora do Latin-1 comum (faixa 80..9F do Windows-1252); sem representação dá -1.
int byteForaDoLatin1(char16_t u);

/// O byte Windows-1252 de um caractere; sem representação vira `substituto`.
inline char codifica(QChar c, char substituto = '?')
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    const int b = byteForaDoLatin1(u);
    return b < 0 ? substituto : static_cast<char>(b);
}

/// Verdadeiro quando o caractere tem representação em Windows-1252.
bool representavel(QChar c);

/// O texto na forma composta do Unicode (NFC): uma letra seguida de acento combinante vira a letra
/// acentuada. Um texto sem caractere de U+0300 em diante volta como está.
QString composto(const QString& texto);

/// Os caracteres do texto que o Windows-1252 não representa, cada um uma vez, na ordem em que aparecem
/// (um caractere fora do plano básico, como um emoji, vem inteiro); vazio quando o texto todo cabe.
QString naoRepresentaveis(const QString& texto);

} // namespace win1252
