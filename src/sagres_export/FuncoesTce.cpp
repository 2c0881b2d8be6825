/*
 * Stateless text helpers that shape field values for the fixed-width records: they pad or cut to a
 * width, strip punctuation, accents and line breaks, upper-case text, and write dates, commitment
 * numbers and movement types. FormataCodigo and NumeroComExercicio build on LimpaTexto, which
 * relies on RemoveAcentos, so a change to the cleaning rules reaches every code field.
 */
#include "sagres_export/FuncoesTce.h"

#include "core/Funcoes.h"

#include <array>

QString CompletaEspacos(int n, const QString& s)
{
    // A zero or negative width gives an empty string; otherwise n=3 with "ABCDE" gives "ABC" and
    // with "A" gives "A" plus two blanks.
    if (n <= 0)
        return {};
    return s.left(n).leftJustified(n, u' ');
}

QString CompletaZerosDireita(int n, const QString& s)
{
    if (n <= 0)
        return {};
    return s.left(n).leftJustified(n, u'0');
}

QString ZerosEsquerda(const QString& s, int n)
{
    // Never truncates: ("7", 3) gives "007", while ("123", 2) returns "123" unchanged.
    return s.rightJustified(n, u'0');
}

QString FormataCodigo(const QString& s, int n)
{
    QString t = s;
    // Dots go before cleaning and blanks after it, because LimpaTexto turns slashes into blanks:
    // "1.2/3" becomes "12/3", then "12 3", then "123", and with n=5 "00123".
    t.remove(u'.');
    t = LimpaTexto(t);
    t.remove(u' ');
    return ZerosEsquerda(t, n);
}

QString LimpaTexto(const QString& s)
{
    QString t = s;
    for (QChar& c : t) {
        if (c == u'\'' || c == u'"' || c == u'\\' || c == u'/' || c == u'\r')
            c = u' ';
    }
    // Hyphens are removed, unlike the characters above that became blanks, so "A-B" gives "AB" but
    // "A/B" gives "A B".
    t.remove(u'-');
    t = RemoveAcentos(t);
    // Only ASCII a-z are upper-cased, after accent removal, so letters outside the table keep
    // their case.
    for (QChar& c : t) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    // Nas pontas saem os brancos e os caracteres de controle; dentro do texto nada muda.
    qsizetype inicio = 0;
    qsizetype fim = t.size();
    while (inicio < fim && t[inicio].unicode() <= u' ')
        ++inicio;
    while (fim > inicio && t[fim - 1].unicode() <= u' ')
        --fim;
    return t.mid(inicio, fim - inicio);
}

QString RemoveAcentos(const QString& s)
{
    // Todas as letras da tabela estão no Latin-1: um vetor de 256 caracteres responde sem procurar.
    static const std::array<char16_t, 256> tabela = [] {
        std::array<char16_t, 256> t{};
        // Every code unit starts mapped to itself, so characters not listed in de pass through
        // unchanged.
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<char16_t>(i);
        // de and para must keep the same length and order: the i-th letter of de becomes the i-th
        // of para.
        const char16_t de[] = u"áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝ";
        const char16_t para[] = u"aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY";
        for (std::size_t i = 0; de[i] != 0; ++i)
            t[de[i]] = para[i];
        return t;
    }();
    QString t = s;
    for (QChar& c : t) {
        // Code units of 256 and above fall outside the table and are left as they are.
        if (c.unicode() < tabela.size())
            c = QChar(tabela[c.unicode()]);
    }
    return t;
}

QString SoNumeros(const QString& s)
{
    return ApenasNumeros(s); // a mesma regra do auxiliar de texto do núcleo
}

QString RemoveQuebraLinha(const QString& s)
{
    QString t = s;
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

QString DataDDMMAAAA(const QDate& d)
{
    if (!d.isValid())
        return QStringLiteral("30121899");
    // The digit arithmetic below only holds for years with four positive digits, so other years go
    // through Qt formatting.
    if (d.year() < 1 || d.year() > 9999)
        return d.toString(QStringLiteral("ddMMyyyy"));
    // Os algarismos direto, sem passar pela formatação de datas do Qt.
    int dia = 0, mes = 0, ano = 0;
    d.getDate(&ano, &mes, &dia);
    // 5 March 2013 gives the digits 0,5,0,3,2,0,1,3, that is "05032013".
    const char16_t t[8] = {char16_t(u'0' + dia / 10),      char16_t(u'0' + dia % 10),
                           char16_t(u'0' + mes / 10),      char16_t(u'0' + mes % 10),
                           char16_t(u'0' + ano / 1000),    char16_t(u'0' + ano / 100 % 10),
                           char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar*>(t), 8);
}

bool DataValida(const QDate& d)
{
    // The day zero is the value DataDDMMAAAA writes for an empty date, so a stored 30/12/1899 also
    // counts as empty.
    return d.isValid() && d != QDate(1899, 12, 30) && d.year() >= 1 && d.year() <= 9999;
}

QString FORMATA_NEMPG(const QString& NEMPG, const QString& Tipo)
{
    if (Tipo == u"D")
        return NEMPG.size() == 7 ? QChar(u'0') + NEMPG.mid(0, 3) + NEMPG.mid(4, 3)
                                 : NEMPG.mid(0, 4) + NEMPG.mid(5, 3);
    // For "M", only a six-character number gains a leading zero; every other case returns the
    // number unchanged.
    if (Tipo == u"M" && NEMPG.size() == 6)
        return QChar(u'0') + NEMPG;
    return NEMPG;
}

QString NumeroComExercicio(const QString& numero, const QString& ano)
{
    return FormataCodigo(numero, 4) + ano;
}

QString TipoMovimento(const Decimal& valor)
{
    return !valor.zero() && !valor.negativo() ? QStringLiteral("1") : QStringLiteral("2");
}
