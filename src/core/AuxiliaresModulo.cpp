/*
 * Stateless helpers: the account-type code, the line count of a file, left padding with "1", the
 * length of a month and rounding through text.
 */
#include "core/AuxiliaresModulo.h"

#include "platform/files/CaminhoLocal.h"
#include "platform/regional/Regional.h"

#include <QDate>
#include <QFile>

#include <stdexcept>

QString TipoContabil(const QString& campo)
{
    // Checks run in this order and the first match wins: "1111..." gives "1", "1138..." gives "5",
    // and anything unmatched gives "7".
    if (campo.startsWith(u"1111") || campo.startsWith(u"114"))
        return QStringLiteral("1");
    if (campo.startsWith(u"6212"))
        return QStringLiteral("2");
    if (campo.startsWith(u"5229101"))
        return QStringLiteral("3");
    if (campo.startsWith(u"1138"))
        return QStringLiteral("5");
    if (campo.startsWith(u"2188"))
        return QStringLiteral("6");
    return QStringLiteral("7");
}

int QuantasLin(const QString& nomeDoArquivo)
{
    QFile f(caminho::local(nomeDoArquivo));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível abrir o arquivo " + caminho::paraMensagem(nomeDoArquivo)).toStdString());
    // Counts readLine calls, so a last line without a final newline still counts; an empty file
    // gives 0.
    int linhas = 0;
    while (!f.atEnd()) {
        f.readLine();
        ++linhas;
    }
    return linhas;
}

QString STRUM(const QString& NUMERO, int TAMANHO)
{
    QString s = NUMERO;
    // "23" with TAMANHO 5 becomes "11123".
    while (s.size() < TAMANHO)
        s.prepend(u'1');
    return s;
}

QString GetBuildInfo()
{
    return QStringLiteral(VORER_VERSAO);
}

quint16 Retorna_ultimo_dia_mes(quint16 wmes, quint16 wano)
{
    const QDate primeiro(wano, wmes, 1);
    // Month 13 makes the date invalid and yields 0; February 2024 yields 29.
    return primeiro.isValid() ? static_cast<quint16>(primeiro.daysInMonth()) : quint16{0};
}

double Arredonda(double valor, int decimal)
{
    QString s = Arredonda2(valor, decimal);
    s.replace(u',', u'.');
    return s.toDouble();
}

QString Arredonda2(double valor, int decimal)
{
    return regional::pontoFixo(valor, decimal);
}

QString Arredonda2(const Decimal& valor, int decimal)
{
    return regional::formataValor(valor, decimal, false);
}
