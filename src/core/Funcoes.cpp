#include "core/Funcoes.h"

#include <QStringList>

#include <algorithm>

namespace {

// Brancos e caracteres de controle nas pontas, como o Trim da plataforma.
QString apara(const QString& s)
{
    qsizetype i = 0;
    qsizetype f = s.size();
    while (i < f && s[i].unicode() <= 32)
        ++i;
    while (f > i && s[f - 1].unicode() <= 32)
        --f;
    return s.mid(i, f - i);
}

} // namespace

QString MaiusculasAZ(const QString& S)
{
    QString r = S;
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return r;
}

QString FiltroLike(const QString& Campo, const QString& Texto)
{
    const QStringList partes = Texto.split(u';');
    QString r;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        // Só o último termo (depois do último ";") fica como foi digitado.
        const bool ultimo = i == partes.size() - 1;
        QString termo = MaiusculasAZ(ultimo ? partes[i] : apara(partes[i]));
        termo.replace(u'\'', QStringLiteral("''"));
        termo = i == 0 ? termo + u'%' : u'%' + termo + u'%';
        if (i > 0)
            r += QStringLiteral(" AND ");
        r += QStringLiteral(" (Upper(") + Campo + QStringLiteral(") like '") + termo + QStringLiteral("')");
    }
    return r;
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
    const qsizetype n = std::min<qsizetype>(S.size(), 255);
    for (qsizetype i = 0; i < n; ++i) {
        if (S[i] != u' ')
            return false;
    }
    return true;
}
