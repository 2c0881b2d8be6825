#include "platform/files/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// O temporário de "<pasta>/<nome>" é "<pasta>/.<nome>.XXXXXX" (seis letras ou algarismos ao acaso).
constexpr qsizetype kSufixo = 6;

QString modelo(const QFileInfo& destino)
{
    return destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".XXXXXX");
}

// O nome do destino de um temporário nosso; vazio quando o nome não é de um temporário.
QString destinoDoTemporario(const QString& nome)
{
    if (nome.size() < kSufixo + 3 || !nome.startsWith(u'.') || nome[nome.size() - kSufixo - 1] != u'.')
        return {};
    for (qsizetype i = nome.size() - kSufixo; i < nome.size(); ++i) {
        const QChar c = nome[i];
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return {};
    }
    return nome.mid(1, nome.size() - kSufixo - 2);
}

// Põe no disco o que o sistema ainda guarda do arquivo na memória; devolve o errno da falha ou 0.
int sincroniza(const QString& caminho)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int erro = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && erro == 0)
        erro = errno;
    return erro;
}

} // namespace

GravacaoSegura::~GravacaoSegura()
{
    descarta();
}

QString GravacaoSegura::temporario(const QString& destino)
{
    const QFileInfo info(destino);
    QTemporaryFile arquivo(modelo(info));
    arquivo.setAutoRemove(false);
    errno = 0;
    if (!arquivo.open()) {
        m_erro = errno;
        return {};
    }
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
            m_erro = EISDIR;
            descarta();
            return false;
        }
    }
    // Todos no disco antes do primeiro nome: depois de uma queda o nome nunca aponta para um arquivo
    // que o disco não tem inteiro.
    for (const QString& t : std::as_const(m_temporarios)) {
        m_erro = sincroniza(t);
        if (m_erro != 0) {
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
        } else {
            m_erro = errno;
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

bool GravacaoSegura::grava(const QString& destino, const QByteArray& bytes)
{
    const QString caminho = temporario(destino);
    if (caminho.isEmpty())
        return false;
    QFile arquivo(caminho);
    errno = 0;
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.flush()) {
        m_erro = errno;
        arquivo.close();
        descarta();
        return false;
    }
    arquivo.close();
    return conclui();
}

int GravacaoSegura::removeSobras(const QString& pasta,
                                 const std::function<bool(const QString& nome)>& doDestino)
{
    const QDir dir(pasta);
    int apagados = 0;
    const QStringList nomes = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nome : nomes) {
        const QString destino = destinoDoTemporario(nome);
        if (!destino.isEmpty() && doDestino(destino) && QFile::remove(dir.filePath(nome)))
            ++apagados;
    }
    return apagados;
}

int GravacaoSegura::removeSobras(const QString& destino)
{
    const QFileInfo info(destino);
    const QString nome = info.fileName();
    return removeSobras(info.absolutePath(), [&nome](const QString& n) { return n == nome; });
}
