#include "platform/files/GravacaoSegura.h"

#include "platform/files/CaminhoLocal.h"
#include "platform/files/TravaArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O temporário de "<pasta>/<nome>" é "<pasta>/.<nome>.XXXXXX" (seis letras ou algarismos ao acaso).
constexpr qsizetype kSufixo = 6;
constexpr int kTentativas = 100;

std::function<void(int)>& observador()
{
    static std::function<void(int)> o;
    return o;
}

// fsync com o errno da falha (0 quando deu certo).
int sincroniza(int fd)
{
    if (observador())
        observador()(fd);
    return ::fsync(fd) == 0 ? 0 : errno;
}

QByteArray sufixoAoAcaso()
{
    static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray s(kSufixo, '\0');
    for (char& c : s)
        c = kLetras[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetras - 1))];
    return s;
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

// Sobe o limite (brando) de descritores do processo, no máximo até o limite rígido; falso quando já estava lá.
bool aumentaLimiteDescritores()
{
    struct rlimit limite = {};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur >= limite.rlim_max)
        return false;
    limite.rlim_cur = limite.rlim_max == RLIM_INFINITY ? limite.rlim_cur * 2
                                                      : std::min(limite.rlim_max, limite.rlim_cur * 2);
    return ::setrlimit(RLIMIT_NOFILE, &limite) == 0;
}

// Apaga o temporário quando ninguém o tem travado: quem grava trava o seu até o rename.
bool removeSeLivre(const QByteArray& caminho)
{
    // O_NONBLOCK: um FIFO com nome de temporário não prende a limpeza.
    const int fd = ::open(caminho.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info = {};
    // Travado só depois que o dono soltou: o nome, se ainda é dele, já é de um temporário abandonado.
    const bool apagado = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         travaDescritor(fd, LOCK_EX | LOCK_NB) == 0 && arquivoNoNome(fd, caminho) &&
                         ::unlink(caminho.constData()) == 0;
    ::close(fd);
    return apagado;
}

} // namespace

GravacaoSegura::~GravacaoSegura()
{
    descarta();
}

QString GravacaoSegura::temporario(const QString& destino)
{
    // Um destino que é link simbólico continua link: o temporário nasce na pasta do arquivo para onde ele
    // aponta, e o rename troca aquele arquivo.
    const QFileInfo info(caminho::alvoFinal(destino));
    const QByteArray base =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.');
    // O temporário nasce só para o dono; o arquivo final fica com as permissões de um arquivo comum
    // (ou com as do arquivo que substitui).
    struct stat anterior = {};
    const mode_t permissoes = ::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &anterior) == 0
                                  ? anterior.st_mode & 07777
                                  : 0644;
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        const QByteArray caminho = base + sufixoAoAcaso();
        const int fd = ::open(caminho.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Quem grava muitos arquivos de uma vez (uma imagem por página) mantém todos abertos, e travados,
            // até os nomes: o limite de descritores do processo sobe até onde o sistema deixa.
            if (errno == EEXIST || (errno == EMFILE && aumentaLimiteDescritores()))
                continue;
            m_erro = errno;
            return {};
        }
        // Sem trava (um sistema de arquivos que não as tem) a limpeza também não trava: não apaga.
        travaDescritor(fd, LOCK_EX);
        // A limpeza de outra execução pode ter apagado o temporário entre a criação e a trava.
        if (!arquivoNoNome(fd, caminho)) {
            ::close(fd);
            continue;
        }
        if (::fchmod(fd, permissoes) != 0) {
            m_erro = errno;
            ::unlink(caminho.constData());
            ::close(fd);
            return {};
        }
        m_temporarios.push_back({QFile::decodeName(caminho), info.absoluteFilePath(), fd});
        return m_temporarios.back().caminho;
    }
    m_erro = EEXIST;
    return {};
}

int GravacaoSegura::descritor() const
{
    return m_temporarios.empty() ? -1 : m_temporarios.back().descritor;
}

bool GravacaoSegura::conclui(Pasta pasta)
{
    // Um destino que é pasta não recebe o arquivo: nenhum é renomeado.
    for (const Temporario& t : m_temporarios) {
        if (QFileInfo(t.destino).isDir()) {
            m_erro = EISDIR;
            descarta();
            return false;
        }
    }
    // Todos no disco antes do primeiro nome: depois de uma queda o nome nunca aponta para um arquivo
    // que o disco não tem inteiro. O fsync vai pelo descritor que gravou: um aberto depois não recebe
    // o erro de uma gravação que o sistema já tentou.
    for (const Temporario& t : m_temporarios) {
        m_erro = sincroniza(t.descritor);
        if (m_erro != 0) {
            descarta();
            return false;
        }
    }
    bool ok = true;
    QStringList novos; // destinos que não existiam: saem se um dos seguintes falhar
    QStringList pastas;
    for (Temporario& t : m_temporarios) {
        const bool existia = QFileInfo::exists(t.destino);
        // rename() troca o destino de uma vez, mesmo quando ele já existe. A trava fica até aqui.
        if (std::rename(QFile::encodeName(t.caminho).constData(), QFile::encodeName(t.destino).constData()) !=
            0) {
            m_erro = errno;
            ok = false;
            break;
        }
        t.caminho.clear();
        if (!existia)
            novos << t.destino;
        const QString daPasta = QFileInfo(t.destino).absolutePath();
        if (!pastas.contains(daPasta))
            pastas << daPasta;
    }
    if (!ok) {
        for (const QString& d : std::as_const(novos))
            QFile::remove(d);
    }
    descarta();
    if (ok && pasta == Pasta::Agora) {
        for (const QString& p : std::as_const(pastas)) {
            m_erro = sincronizaPasta(p);
            if (m_erro != 0)
                return false;
        }
    }
    return ok;
}

void GravacaoSegura::descarta()
{
    for (const Temporario& t : m_temporarios) {
        if (!t.caminho.isEmpty())
            ::unlink(QFile::encodeName(t.caminho).constData());
        ::close(t.descritor);
    }
    m_temporarios.clear();
}

bool GravacaoSegura::grava(const QString& destino, const QByteArray& bytes)
{
    if (temporario(destino).isEmpty())
        return false;
    const int fd = descritor();
    for (qsizetype feito = 0; feito < bytes.size();) {
        const ssize_t n =
            ::write(fd, bytes.constData() + feito, static_cast<std::size_t>(bytes.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_erro = n < 0 ? errno : EIO;
            descarta();
            return false;
        }
        feito += n;
    }
    return conclui();
}

int GravacaoSegura::sincronizaPasta(const QString& pasta)
{
    const int fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int erro = sincroniza(fd);
    // Um sistema de arquivos que não sincroniza pastas (EINVAL) não tem o que pôr no disco.
    if (erro == EINVAL)
        erro = 0;
    ::close(fd);
    return erro;
}

int GravacaoSegura::removeSobras(const QString& pasta,
                                 const std::function<bool(const QString& nome)>& doDestino)
{
    const QDir dir(pasta);
    int apagados = 0;
    const QStringList nomes = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nome : nomes) {
        const QString destino = destinoDoTemporario(nome);
        if (!destino.isEmpty() && doDestino(destino) && removeSeLivre(QFile::encodeName(dir.filePath(nome))))
            ++apagados;
    }
    return apagados;
}

int GravacaoSegura::removeSobras(const QString& destino)
{
    const QFileInfo info(caminho::alvoFinal(destino));
    const QString nome = info.fileName();
    return removeSobras(info.absolutePath(), [&nome](const QString& n) { return n == nome; });
}

GravacaoSegura::Observacao::Observacao(std::function<void(int descritor)> o)
{
    observador() = std::move(o);
}

GravacaoSegura::Observacao::~Observacao()
{
    observador() = nullptr;
}
