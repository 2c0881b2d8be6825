/*
 * Returns the chosen folder or, when none is set, the executable's folder if a QCoreApplication
 * exists, else the current directory, always ending in '/'.
 */
#include "platform/app/PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>

namespace pasta {
namespace {
QString& escolhida()
{
    static QString p;
    return p;
}
} // namespace

QString programa()
{
    QString p = escolhida();
    if (p.isEmpty())
        p = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

void definePrograma(const QString& pasta)
{
    escolhida() = pasta;
}

} // namespace pasta
