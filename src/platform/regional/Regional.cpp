#include "regional/Regional.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace regional {

QString formataData(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate leData(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString nomeMes(int mes)
{
    static const std::array<const char16_t*, 12> nomes = {
        u"Janeiro", u"Fevereiro", u"Março",    u"Abril",   u"Maio",     u"Junho",
        u"Julho",   u"Agosto",    u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf16(nomes[static_cast<std::size_t>(mes - 1)]);
}

QString formataValor(const Decimal& valor, int casas, bool comMilhar)
{
    return valor.texto(casas, QChar(kSeparadorDecimal), comMilhar ? QChar(kSeparadorMilhar) : QChar());
}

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
    if (digitosInteiros > 18) {
        QString s = QString::number(valor, 'E', 17);
        s.replace(u'.', QChar(kSeparadorDecimal));
        return s;
    }
    // Parte inteira e fração como texto de algarismos alinhado na vírgula.
    QByteArray inteira;
    QByteArray fracao;
    if (digitosInteiros <= 0) {
        inteira = "0";
        fracao = QByteArray(-digitosInteiros, '0') + digitos;
    } else {
        inteira = digitos.left(digitosInteiros);
        fracao = digitos.mid(digitosInteiros);
    }
    if (fracao.size() < casas + 1)
        fracao.append(QByteArray(casas + 1 - fracao.size(), '0'));
    const bool sobe = fracao[casas] >= '5';
    QByteArray numero = inteira + fracao.left(casas);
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
    const qsizetype nInteira = numero.size() - casas;
    QString saida = QString::fromLatin1(numero.left(nInteira));
    if (casas > 0)
        saida += QChar(kSeparadorDecimal) + QString::fromLatin1(numero.mid(nInteira));
    const bool zero = numero.count('0') == numero.size();
    if (negativo && !zero)
        saida.prepend(u'-');
    return saida;
}

} // namespace regional
