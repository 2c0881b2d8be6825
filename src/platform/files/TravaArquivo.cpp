#include "platform/files/TravaArquivo.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int travaDescritor(int descritor, int modo)
{
    int r = 0;
    do
        r = ::flock(descritor, modo);
    while (r != 0 && errno == EINTR);
    return r;
}

TravaExclusiva::TravaExclusiva(const QString& arquivoDeTrava)
    : m_fd(::open(QFile::encodeName(arquivoDeTrava).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (m_fd < 0)
        m_erro = errno;
    else if (travaDescritor(m_fd, LOCK_EX) != 0)
        m_erro = errno;
}

TravaExclusiva::~TravaExclusiva()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
