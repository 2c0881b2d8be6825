/*
 * Text helpers for trimming, a-z upper-casing, digit filtering and padding. FiltroLike builds its
 * SQL conditions from the patterns of PadroesFiltroLike.
 */
#include "core/Funcoes.h"

#include <QStringList>

#include <algorithm>

QString Apara(const QString& S)
{
    qsizetype i = 0;
    qsizetype f = S.size();
    while (i < f && S[i].unicode() <= 32)
        ++i;
    while (f > i && S[f - 1].unicode() <= 32)
        --f;
    return S.mid(i, f - i);
}

QString MaiusculasAZ(const QString& S)
{
    QString r = S;
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return r;
}

// Example: "abc; def;gh " gives "ABC%", "%DEF%", "%GH %". Only the last term keeps its trailing
// blank.
QStringList PadroesFiltroLike(const QString& Texto)
{
    const QStringList partes = Texto.split(u';');
    QStringList r;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        // Só o último termo (depois do último ";") fica como foi digitado.
        const bool ultimo = i == partes.size() - 1;
        const QString termo = MaiusculasAZ(ultimo ? partes[i] : Apara(partes[i]));
        r << (i == 0 ? termo + u'%' : u'%' + termo + u'%');
    }
    return r;
}

QString FiltroLike(const QString& Campo, const QString& Texto)
{
    QStringList condicoes;
    for (QString padrao : PadroesFiltroLike(Texto)) {
        // Example: the term "d'agua" becomes "D''AGUA%" inside the literal.
        padrao.replace(u'\'', QStringLiteral("''"));
        condicoes << QStringLiteral(" (Upper(") + Campo + QStringLiteral(") like '") + padrao + QStringLiteral("')");
    }
    return condicoes.join(QStringLiteral(" AND "));
}

QString ApenasNumeros(const QString& S)
{
    QString r;
    for (QChar c : S) {
        if (c >= u'0' && c <= u'9')
            r += c;
    }
    return r;
}

QString RemovePontos(const QString& S)
{
    QString r = S;
    r.remove(u'.');
    return r;
}

QString EspacosEsquerda(const QString& S, int N)
{
    return S.size() >= N ? S : QString(N - S.size(), u' ') + S;
}

bool EmBranco(const QString& S)
{
    // Only the first 255 characters are checked, and only the space counts as blank, so a tab
    // makes the text not blank.
    const qsizetype n = std::min<qsizetype>(S.size(), 255);
    for (qsizetype i = 0; i < n; ++i) {
        if (S[i] != u' ')
            return false;
    }
    return true;
}
