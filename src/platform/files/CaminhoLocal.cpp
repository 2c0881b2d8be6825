/*
 * Maps Windows-style paths onto the local file system: separators become "/", and each component
 * missing as written is matched case-insensitively against the real directory listing. The
 * existence check and the message form build on that mapping. alvoFinal follows symbolic links on
 * its own, and junta only joins names with a backslash.
 */
#include "platform/files/CaminhoLocal.h"

#include <QDir>
#include <QFileInfo>

namespace caminho {

QString local(const QString& caminhoWindows)
{
    QString p = caminhoWindows;
    p.replace(u'\\', u'/');
    if (p.isEmpty())
        return p;
    const bool absoluto = p.startsWith(u'/');
    // For example, \Dados\Tolv.INI with /dados/tolv.ini on disk becomes /dados/tolv.ini. Once a
    // component finds no match, later components are kept as given, with no listing.
    const QStringList partes = p.split(u'/', Qt::KeepEmptyParts);
    QString atual = absoluto ? QStringLiteral("/") : QString();
    bool segueDisco = true; // deixa de procurar quando um componente não existe
    for (qsizetype i = absoluto ? 1 : 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        if (parte.isEmpty()) {
            // Empty parts from doubled separators are dropped, except a final one, which keeps a
            // trailing "/".
            if (i == partes.size() - 1 && !atual.endsWith(u'/'))
                atual += u'/';
            continue;
        }
        QString escolhida = parte;
        if (segueDisco && parte != u"." && parte != u"..") {
            // A relative path is looked up from the current directory.
            const QString base = atual.isEmpty() ? QStringLiteral(".") : atual;
            if (!QFileInfo::exists(QDir(base).filePath(parte))) {
                const QStringList nomes =
                    QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                segueDisco = false;
                for (const QString& n : nomes) {
                    // The first case-insensitive match in the listing wins.
                    if (n.compare(parte, Qt::CaseInsensitive) == 0) {
                        escolhida = n;
                        segueDisco = true;
                        break;
                    }
                }
            }
        }
        if (!atual.isEmpty() && !atual.endsWith(u'/'))
            atual += u'/';
        atual += escolhida;
    }
    return atual;
}

bool arquivoExiste(const QString& caminhoWindows)
{
    const QFileInfo fi(local(caminhoWindows));
    return fi.exists() && fi.isFile();
}

QString alvoFinal(const QString& caminhoLocal)
{
    // Como o sistema, desiste de uma cadeia longa demais (um ciclo): fica o próprio caminho.
    constexpr int kLinks = 40;
    QString atual = caminhoLocal;
    // Follows at most 40 links; a chain still unresolved after that returns the original path.
    for (int i = 0; i < kLinks; ++i) {
        const QFileInfo info(atual);
        if (!info.isSymLink())
            return atual;
        const QString alvo = info.symLinkTarget();
        if (alvo.isEmpty())
            return atual;
        atual = alvo;
    }
    return caminhoLocal;
}

QString junta(const QString& pasta, const QString& nome)
{
    // An empty folder gives just the name, and a folder ending in either separator gets none
    // added.
    if (pasta.isEmpty() || pasta.endsWith(u'\\') || pasta.endsWith(u'/'))
        return pasta + nome;
    return pasta + u'\\' + nome;
}

} // namespace caminho

namespace caminho {

QString paraMensagem(const QString& caminhoWindows)
{
    return QDir::toNativeSeparators(local(caminhoWindows));
}

} // namespace caminho
