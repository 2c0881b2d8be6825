/*
 * Starts a program detached, with its path converted to the local form. A blank name returns false
 * without trying.
 */
#include "core/ExecutaPrograma.h"

#include "platform/files/CaminhoLocal.h"

#include <QProcess>

bool ExecutaPrograma(const QString& programa, const QStringList& argumentos)
{
    if (programa.trimmed().isEmpty())
        return false;
    return QProcess::startDetached(caminho::local(programa), argumentos);
}
