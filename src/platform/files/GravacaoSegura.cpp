#include "platform/files/GravacaoSegura.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

GravacaoSegura::~GravacaoSegura()
{
    descarta();
}

QString GravacaoSegura::temporario(const QString& destino)
{
    const QFileInfo info(destino);
    QTemporaryFile arquivo(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    arquivo.setAutoRemove(false);
    if (!arquivo.open())
        return {};
    const QString caminho = arquivo.fileName();
    arquivo.close();
    // O temporário nasce só para o dono; o arquivo final fica com as permissões de um arquivo comum
    // (ou com as do arquivo que substitui).
    const auto permissoes = info.exists() ? info.permissions()
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                                QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(caminho, permissoes);
    m_temporarios << caminho;
    m_destinos << info.absoluteFilePath();
    return caminho;
}

bool GravacaoSegura::conclui()
{
    // Um destino que é pasta não recebe o arquivo: nenhum é renomeado.
    for (const QString& d : std::as_const(m_destinos)) {
        if (QFileInfo(d).isDir()) {
            descarta();
            return false;
        }
    }
    bool ok = true;
    QStringList novos; // destinos que não existiam: saem se um dos seguintes falhar
    for (qsizetype i = 0; i < m_temporarios.size() && ok; ++i) {
        const bool existia = QFileInfo::exists(m_destinos[i]);
        // rename() troca o destino de uma vez, mesmo quando ele já existe.
        ok = std::rename(QFile::encodeName(m_temporarios[i]).constData(),
                         QFile::encodeName(m_destinos[i]).constData()) == 0;
        if (ok) {
            m_temporarios[i].clear();
            if (!existia)
                novos << m_destinos[i];
        }
    }
    if (!ok) {
        for (const QString& d : std::as_const(novos))
            QFile::remove(d);
    }
    descarta();
    return ok;
}

void GravacaoSegura::descarta()
{
    for (const QString& t : std::as_const(m_temporarios)) {
        if (!t.isEmpty())
            QFile::remove(t);
    }
    m_temporarios.clear();
    m_destinos.clear();
}
