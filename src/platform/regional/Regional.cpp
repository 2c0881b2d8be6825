/*
 * Formats and reads numbers and dates with the separators kSeparadorDecimal and kSeparadorMilhar.
 * formataMascara() splits a mask into positive, negative and zero sections. It turns the chosen
 * section into a MascaraNumero through analisaSecao() and applies it to the absolute value with
 * aplicaSecao(). formataDataMascara() expands runs of d, m and y, and leValor() checks the digit
 * grouping before handing the text to Decimal::deTexto(). pontoFixo() rounds a double half up on
 * its 18-digit decimal text.
 */
#include "platform/regional/Regional.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace regional {

namespace {

bool ehAspa(QChar c)
{
    return c == u'"' || c == u'\'';
}

/// Seções da máscara separadas por ';' fora de aspas.
QStringList secoesMascara(const QString& mascara)
{
    // Starts with one empty section, so an empty mask still yields one. Quotes stay in the section
    // text for literal() to strip later; "0;(0)" gives "0" and "(0)", while a ';' inside quotes
    // does not split.
    QStringList secoes{QString()};
    QChar aspa;
    for (const QChar c : mascara) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (ehAspa(c)) {
            aspa = c;
        } else if (c == u';') {
            secoes.append(QString());
            continue;
        }
        secoes.last().append(c);
    }
    return secoes;
}

/// Texto literal de uma máscara: as aspas saem, o conteúdo delas fica.
QString literal(const QString& texto)
{
    // Text after a quote that is never closed is copied up to the end. A quote of the other kind
    // inside quotes is kept as text.
    QString saida;
    QChar aspa;
    for (const QChar c : texto) {
        if (!aspa.isNull() && c == aspa)
            aspa = QChar();
        else if (aspa.isNull() && ehAspa(c))
            aspa = c;
        else
            saida.append(c);
    }
    return saida;
}

// The minimums count the '0's among the placeholders; maxDecimais counts every placeholder after
// the '.'.
struct MascaraNumero
{
    QString antes, depois;
    bool milhar = false;
    int minInteiros = 0;
    int minDecimais = 0;
    int maxDecimais = 0;
};

// With "#,##0.00", milhar is on, minInteiros is 1, and both decimal counts are 2. With "0.#0",
// maxDecimais is 2 but minDecimais is 0, because only '0's right after the '.' count.
MascaraNumero analisaSecao(const QString& secao)
{
    // O número vai do primeiro ao último '0' ou '#' fora de aspas (com um '.' logo antes).
    qsizetype ini = -1;
    qsizetype fim = -1;
    QChar aspa;
    for (qsizetype i = 0; i < secao.size(); ++i) {
        const QChar c = secao[i];
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (ehAspa(c)) {
            aspa = c;
        } else if (c == u'0' || c == u'#') {
            if (ini < 0)
                ini = i;
            fim = i;
        }
    }
    MascaraNumero m;
    // A section with no '0' or '#' is all text. A nonzero value still prints its integer digits
    // after that text, while zero prints only the text.
    if (ini < 0) {
        m.antes = literal(secao);
        return m;
    }
    // Pulls in a '.' just before the first placeholder, so ".00" gets two decimals and no required
    // integer digit.
    if (ini > 0 && secao[ini - 1] == u'.')
        --ini;
    m.antes = literal(secao.left(ini));
    m.depois = literal(secao.mid(fim + 1));
    bool decimal = false;
    for (const QChar c : secao.mid(ini, fim - ini + 1)) {
        if (c == u'.') {
            decimal = true;
        } else if (c == u',') {
            m.milhar = m.milhar || !decimal;
        } else if (decimal) {
            ++m.maxDecimais;
            if (c == u'0' && m.minDecimais == m.maxDecimais - 1)
                ++m.minDecimais;
        } else if (c == u'0') {
            ++m.minInteiros;
        }
    }
    return m;
}

// Rounds to maxDecimais and drops trailing zeros down to minDecimais. It empties a lone "0"
// integer part when no '0' is required, and pads with zeros up to minInteiros. With 1234.5 and
// "#,##0.00", it gives 1, a thousands separator, 234, the decimal separator, then 50.
QString aplicaSecao(const MascaraNumero& m, const Decimal& absoluto)
{
    const QString texto = absoluto.arredondado(m.maxDecimais).texto(m.maxDecimais, u'.');
    const qsizetype ponto = texto.indexOf(u'.');
    QString inteiros = ponto < 0 ? texto : texto.left(ponto);
    QString decimais = ponto < 0 ? QString() : texto.mid(ponto + 1);
    while (decimais.size() > m.minDecimais && decimais.endsWith(u'0'))
        decimais.chop(1);
    if (inteiros == u"0" && m.minInteiros == 0)
        inteiros.clear();
    if (inteiros.size() < m.minInteiros)
        inteiros.prepend(QString(m.minInteiros - inteiros.size(), u'0'));
    if (m.milhar) {
        // Inserting from the right keeps the lower positions valid; with "1234567", the separator
        // goes in at 4 and then at 1.
        for (qsizetype p = inteiros.size() - 3; p > 0; p -= 3)
            inteiros.insert(p, QChar(kSeparadorMilhar));
    }
    QString saida = m.antes + inteiros;
    if (!decimais.isEmpty())
        saida += QChar(kSeparadorDecimal) + decimais;
    return saida + m.depois;
}

} // namespace

// The negative section is used only when it is present and not empty; without it, '-' is put
// before the positive format. -0.004 with "0.00" rounds to zero and comes out unsigned, through
// the zero section when one exists.
QString formataMascara(const Decimal& valor, const QString& mascara)
{
    const QStringList secoes = secoesMascara(mascara);
    const MascaraNumero positiva = analisaSecao(secoes[0]);
    const bool temNegativa = secoes.size() > 1 && !secoes[1].isEmpty();
    const bool temZero = secoes.size() > 2 && !secoes[2].isEmpty();
    const MascaraNumero& daVez = valor.negativo() && temNegativa ? analisaSecao(secoes[1]) : positiva;
    // Um valor que arredonda para zero é zero: sem sinal, na seção do zero quando houver.
    if (valor.arredondado(daVez.maxDecimais).zero()) {
        return temZero ? aplicaSecao(analisaSecao(secoes[2]), Decimal())
                       : aplicaSecao(positiva, Decimal());
    }
    const QString texto = aplicaSecao(daVez, valor.absoluto());
    return valor.negativo() && !temNegativa ? QLatin1Char('-') + texto : texto;
}

// Letters are compared without case, so "M" is a month too. One d or m prints no padding, and two
// or more d print two digits. Three m print the first three letters of nomeMes(), four or more the
// full name. Three or more y give four digits, fewer give the last two. A quoted run is copied
// without its quotes.
QString formataDataMascara(const QDate& data, const QString& mascara)
{
    if (!data.isValid())
        return {};
    QString saida;
    for (qsizetype i = 0; i < mascara.size();) {
        const QChar c = mascara[i];
        if (ehAspa(c)) {
            const qsizetype fecha = mascara.indexOf(c, i + 1);
            const qsizetype fim = fecha < 0 ? mascara.size() : fecha;
            saida += mascara.mid(i + 1, fim - i - 1);
            i = fim + 1;
            continue;
        }
        const QChar minuscula = c.toLower();
        qsizetype n = 1;
        while (i + n < mascara.size() && mascara[i + n].toLower() == minuscula)
            ++n;
        if (minuscula == u'd') {
            saida += n >= 2 ? QStringLiteral("%1").arg(data.day(), 2, 10, QLatin1Char('0')) : QString::number(data.day());
        } else if (minuscula == u'm') {
            if (n >= 4)
                saida += nomeMes(data.month());
            else if (n == 3)
                saida += nomeMes(data.month()).left(3);
            else
                saida += n == 2 ? QStringLiteral("%1").arg(data.month(), 2, 10, QLatin1Char('0'))
                                : QString::number(data.month());
        } else if (minuscula == u'y') {
            saida += n >= 3 ? QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'))
                            : QStringLiteral("%1").arg(data.year() % 100, 2, 10, QLatin1Char('0'));
        } else {
            saida += mascara.mid(i, n);
        }
        i += n;
    }
    return saida;
}

// Years outside 1 to 9999 fall back to QDate::toString(). Otherwise the year is padded to four
// digits, so year 33 becomes "0033".
QString formataData(const QDate& data)
{
    if (!data.isValid())
        return {};
    if (data.year() < 1 || data.year() > 9999)
        return data.toString(QStringLiteral("dd/MM/yyyy"));
    // Os algarismos direto, sem a formatação de datas do Qt.
    int dia = 0, mes = 0, ano = 0;
    data.getDate(&ano, &mes, &dia);
    const char16_t t[10] = {char16_t(u'0' + dia / 10),      char16_t(u'0' + dia % 10),      u'/',
                            char16_t(u'0' + mes / 10),      char16_t(u'0' + mes % 10),      u'/',
                            char16_t(u'0' + ano / 1000),    char16_t(u'0' + ano / 100 % 10),
                            char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar*>(t), 10);
}

// Returns an invalid QDate when the trimmed text does not follow dd/MM/yyyy.
QDate leData(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Returns an empty string for a month outside 1 to 12.
QString nomeMes(int mes)
{
    static const std::array<const char16_t*, 12> nomes = {
        u"Janeiro", u"Fevereiro", u"Março",    u"Abril",   u"Maio",     u"Junho",
        u"Julho",   u"Agosto",    u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf16(nomes[static_cast<std::size_t>(mes - 1)]);
}

// Passes a null QChar as the thousands separator when comMilhar is false.
QString formataValor(const Decimal& valor, int casas, bool comMilhar)
{
    return valor.texto(casas, QChar(kSeparadorDecimal), comMilhar ? QChar(kSeparadorMilhar) : QChar());
}

// Returns true when there is no thousands separator at all. Otherwise the first group must have
// one to three characters and not start with '0', each later group exactly three, and no separator
// may follow the decimal one. "12", separator, "34" fails. The digits themselves are left to
// Decimal::deTexto().
bool pontosDeMilhar(const QString& texto)
{
    QString t = texto.trimmed();
    if (!t.contains(QChar(kSeparadorMilhar)))
        return true;
    if (t.startsWith(u'-') || t.startsWith(u'+'))
        t.remove(0, 1);
    const qsizetype virgula = t.indexOf(QChar(kSeparadorDecimal));
    if (virgula >= 0 && t.indexOf(QChar(kSeparadorMilhar), virgula) >= 0)
        return false;
    const QStringList grupos = (virgula < 0 ? t : t.left(virgula)).split(QChar(kSeparadorMilhar));
    if (grupos[0].isEmpty() || grupos[0].size() > 3 || grupos[0].startsWith(u'0'))
        return false;
    return std::all_of(grupos.begin() + 1, grupos.end(), [](const QString& g) { return g.size() == 3; });
}

// Removes the separators only after pontosDeMilhar() has accepted them. The decimal separator
// becomes '.' for Decimal::deTexto().
std::optional<Decimal> leValor(const QString& texto)
{
    if (!pontosDeMilhar(texto))
        return std::nullopt;
    QString t = texto.trimmed();
    t.remove(QChar(kSeparadorMilhar));
    t.replace(QChar(kSeparadorDecimal), u'.');
    return Decimal::deTexto(t);
}

// Rounds on decimal text instead of on the binary value. A negative casas counts as 0, non-finite
// values go through QString::number(), and -0.0 prints as 0.
QString pontoFixo(double valor, int casas)
{
    if (casas < 0)
        casas = 0;
    if (!std::isfinite(valor))
        return QString::number(valor);
    if (valor == 0.0)
        valor = 0.0; // sem sinal no zero negativo

    // 18 algarismos significativos: d.ddddddddddddddddde±X
    char buf[64];
    // "%.17e" gives one digit before the point and 17 after, which is 18 significant digits plus
    // the exponent.
    std::snprintf(buf, sizeof buf, "%.17e", valor);
    const char* p = buf;
    const bool negativo = *p == '-';
    if (negativo)
        ++p;
    QByteArray digitos;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digitos.append(*p);
    }
    const int expoente = *p == 'e' ? std::atoi(p + 1) : 0;
    const int digitosInteiros = expoente + 1;
    // From about 1e18 up, there are more than 18 integer digits, and the value is written in
    // scientific notation with the decimal separator.
    if (digitosInteiros > 18) {
        QString s = QString::number(valor, 'E', 17);
        s.replace(u'.', QChar(kSeparadorDecimal));
        return s;
    }
    // Parte inteira e fração como texto de algarismos alinhado na vírgula.
    QByteArray inteira;
    QByteArray fracao;
    // 0.00123 has exponent -3, so digitosInteiros is -2 and the fraction becomes "00" followed by
    // "123...".
    if (digitosInteiros <= 0) {
        inteira = "0";
        fracao = QByteArray(-digitosInteiros, '0') + digitos;
    } else {
        inteira = digitos.left(digitosInteiros);
        fracao = digitos.mid(digitosInteiros);
    }
    // Pads the fraction so that fracao[casas], the digit that decides the rounding, always exists.
    if (fracao.size() < casas + 1)
        fracao.append(QByteArray(casas + 1 - fracao.size(), '0'));
    // 1.25 with one place: fracao is "25...", fracao[1] is '5', so numero goes from "12" to "13"
    // and prints 1 and 3 around the decimal separator.
    const bool sobe = fracao[casas] >= '5';
    QByteArray numero = inteira + fracao.left(casas);
    // A carry through nines turns "99" into "100"; 9.96 with one place prints 10 and 0 around the
    // decimal separator.
    if (sobe) {
        qsizetype i = numero.size() - 1;
        while (i >= 0 && numero[i] == '9') {
            numero[i] = '0';
            --i;
        }
        if (i < 0)
            numero.prepend('1');
        else
            ++numero[i];
    }
    // Computed after the carry, so a new leading digit joins the integer part.
    const qsizetype nInteira = numero.size() - casas;
    QString saida = QString::fromLatin1(numero.left(nInteira));
    if (casas > 0)
        saida += QChar(kSeparadorDecimal) + QString::fromLatin1(numero.mid(nInteira));
    // Checked after rounding, so -0.001 with two places prints with no minus sign.
    const bool zero = numero.count('0') == numero.size();
    if (negativo && !zero)
        saida.prepend(u'-');
    return saida;
}

} // namespace regional
