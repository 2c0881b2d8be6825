#include "platform/files/TravaArquivo.h"

#include "platform/db/Transacao.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> g_esperaMs{db::kEsperaTravaSegundos * 1000};

// Um arquivo de trava que este usuário não consegue abrir (criado por outro só para ele mesmo) dá lugar a
// um novo, com as permissões pedidas: a pasta deixa trocar o arquivo protegido, então deixa trocar este.
// Quem travava o antigo e ainda não terminou é o único que não é esperado, uma vez; quem trava confere,
// depois de travar, se o nome ainda é do arquivo travado.
bool trocaArquivoDeTrava(const QByteArray& caminho, mode_t permissoes)
{
    const QFileInfo info(QFile::decodeName(caminho));
    QByteArray modelo = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, permissoes) == 0 && ::rename(modelo.constData(), caminho.constData()) == 0;
    if (!ok)
        ::unlink(modelo.constData());
    ::close(fd);
    return ok;
}

// Abre (ou cria) o arquivo de trava só para leitura: -1 com o errno da falha.
int abreArquivoDeTrava(const QByteArray& caminho, mode_t permissoes)
{
    bool trocado = false;
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            return fd;
        if (errno == ENOENT) {
            fd = ::open(caminho.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissoes);
            if (fd >= 0) {
                // A umask de quem cria não tira dos outros o que o arquivo protegido lhes dá.
                ::fchmod(fd, permissoes);
                return fd;
            }
            if (errno == EEXIST)
                continue;
            return -1;
        }
        if (errno == EACCES && !trocado) {
            trocado = true;
            if (trocaArquivoDeTrava(caminho, permissoes))
                continue;
            errno = EACCES;
        }
        return -1;
    }
    return -1;
}

} // namespace

int travaDescritor(int descritor, int modo)
{
    int r = 0;
    do
        r = ::flock(descritor, modo);
    while (r != 0 && errno == EINTR);
    return r;
}

bool arquivoNoNome(int descritor, const QByteArray& caminho)
{
    struct stat aberto = {};
    struct stat noNome = {};
    return ::fstat(descritor, &aberto) == 0 && ::stat(caminho.constData(), &noNome) == 0 &&
           aberto.st_dev == noNome.st_dev && aberto.st_ino == noNome.st_ino;
}

int defineEsperaTravaArquivo(int milissegundos)
{
    return g_esperaMs.exchange(milissegundos);
}

TravaExclusiva::TravaExclusiva(const QString& arquivoDeTrava, unsigned permissoes)
{
    using Relogio = std::chrono::steady_clock;
    const QByteArray caminho = QFile::encodeName(arquivoDeTrava);
    const auto limite = Relogio::now() + std::chrono::milliseconds(g_esperaMs.load());
    auto pausa = std::chrono::milliseconds(2);
    for (;;) {
        if (m_fd < 0) {
            m_fd = abreArquivoDeTrava(caminho, static_cast<mode_t>(permissoes & 0666));
            if (m_fd < 0) {
                m_erro = errno;
                return;
            }
        }
        if (travaDescritor(m_fd, LOCK_EX | LOCK_NB) == 0) {
            if (arquivoNoNome(m_fd, caminho))
                return;
            // O arquivo de trava foi trocado enquanto se esperava: a trava que vale é a do novo.
            ::close(m_fd);
            m_fd = -1;
            continue;
        }
        if (errno != EWOULDBLOCK) {
            m_erro = errno;
            return;
        }
        const auto agora = Relogio::now();
        if (agora >= limite) {
            m_erro = ETIMEDOUT;
            return;
        }
        std::this_thread::sleep_for(std::min<Relogio::duration>(pausa, limite - agora));
        pausa = std::min(pausa * 2, std::chrono::milliseconds(100));
    }
}

TravaExclusiva::~TravaExclusiva()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
