/*
 * Converts between Unicode text and Windows-1252 bytes. Code points below 0x80 and from 0xA0 to
 * 0xFF keep their value as the byte. The 32 bytes 0x80..0x9F go through kFaixa80: decoding indexes
 * it, and encoding searches it in byteDe. When a character has no byte, encoding first tries the
 * NFC-composed text. The UTF-8 helpers use the error flag of Qt's decoder to choose between UTF-8
 * and this code page.
 */
#include "platform/text/Win1252.h"

#include <QStringDecoder>

#include <array>

namespace win1252 {
namespace {

// Bytes 0x80..0x9F; os demais bytes coincidem com Latin-1.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteDe(char16_t u)
{
    // Byte value, or -1 when the character has no representation; the table is searched linearly.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < kFaixa80.size(); ++i) {
        if (kFaixa80[i] == u)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

int byteForaDoLatin1(char16_t u)
{
    return byteDe(u);
}

QString decodifica(const QByteArray& bytes)
{
    return decodifica(bytes.constData(), bytes.size());
}

QString decodifica(const char* bytes, qsizetype n)
{
    // Exactly one UTF-16 unit per byte, so decoding never fails and keeps the length.
    QString saida(n, Qt::Uninitialized);
    QChar* p = saida.data();
    for (qsizetype i = 0; i < n; ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        *p++ = QChar(u >= 0x80 && u < 0xA0 ? kFaixa80[u - 0x80u] : char16_t{u});
    }
    return saida;
}

QByteArray codifica(const QString& texto, char substituto)
{
    // One output byte per UTF-16 unit; a surrogate pair has no byte and becomes two substitutes.
    QByteArray saida(texto.size(), Qt::Uninitialized);
    char* p = saida.data();
    for (QChar c : texto) {
        const int b = byteDe(c.unicode());
        if (b < 0) {
            // Um acento combinante pode compor com a letra anterior: o texto composto é codificado.
            const QString nfc = composto(texto);
            // NFC is idempotent, so the recursive call finds nothing more to compose and stops
            // after one level.
            if (nfc != texto)
                return codifica(nfc, substituto);
            *p++ = substituto;
            continue;
        }
        *p++ = static_cast<char>(b);
    }
    return saida;
}

bool representavel(QChar c)
{
    return byteDe(c.unicode()) >= 0;
}

QString composto(const QString& texto)
{
    for (QChar c : texto) {
        // Text with only units below U+0300 is returned without normalizing.
        if (c.unicode() >= 0x0300)
            return texto.normalized(QString::NormalizationForm_C);
    }
    return texto;
}

QString naoRepresentaveis(const QString& texto)
{
    QString fora;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (byteDe(texto[i].unicode()) >= 0)
            continue;
        // Um par substituto (emoji, ideogramas raros) é um caractere só.
        const qsizetype n =
            texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate() ? 2 : 1;
        const QString c = texto.mid(i, n);
        // Each missing character is listed once, in order of first appearance.
        if (!fora.contains(c))
            fora += c;
        // Skips the low surrogate already taken with its pair.
        i += n - 1;
    }
    return fora;
}

bool utf8Valido(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes); // a decodificação só acontece ao virar QString
    return !utf8.hasError();
}

QString decodificaUtf8OuWin1252(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes);
    // Falls back to Windows-1252, which decodes any bytes.
    return utf8.hasError() ? decodifica(bytes) : texto;
}

} // namespace win1252
