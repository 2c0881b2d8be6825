#include "platform/app/SinaisEncerramento.h"

#include "platform/db/Conexao.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_soquetes[2] = {-1, -1};
struct sigaction g_anteriorTerm, g_anteriorInt;

// Só chamadas seguras dentro de um tratador de sinal: uma escrita sem bloqueio.
void avisa()
{
    if (g_soquetes[0] < 0)
        return;
    const char byte = 1;
    const ssize_t escrito = ::write(g_soquetes[0], &byte, 1);
    (void)escrito;
}

void tratador(int)
{
    avisa();
}

} // namespace

SinaisEncerramento::SinaisEncerramento(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_soquetes) != 0)
        return;
    ::fcntl(g_soquetes[0], F_SETFL, O_NONBLOCK);
    ::fcntl(g_soquetes[1], F_SETFL, O_NONBLOCK);
    m_notificador = new QSocketNotifier(g_soquetes[1], QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, &SinaisEncerramento::le);

    // O cliente do Firebird já pode ter posto os seus tratadores (desligam as conexões numa linha de
    // execução dele): os nossos tomam o lugar deles, e a confirmação do desligamento recusa o que
    // vier por um tratador que ele instale depois.
    struct sigaction acao = {};
    acao.sa_handler = tratador;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, &g_anteriorTerm);
    ::sigaction(SIGINT, &acao, &g_anteriorInt);
    db::recusaDesligamentoPorSinal(avisa);
}

SinaisEncerramento::~SinaisEncerramento()
{
    if (!m_notificador)
        return;
    ::sigaction(SIGTERM, &g_anteriorTerm, nullptr);
    ::sigaction(SIGINT, &g_anteriorInt, nullptr);
    db::recusaDesligamentoPorSinal(nullptr);
    delete m_notificador;
    m_notificador = nullptr;
    const int a = g_soquetes[0];
    const int b = g_soquetes[1];
    g_soquetes[0] = g_soquetes[1] = -1;
    ::close(a);
    ::close(b);
}

void SinaisEncerramento::le()
{
    char bytes[16];
    bool algum = false;
    while (::read(g_soquetes[1], bytes, sizeof bytes) > 0)
        algum = true;
    if (algum)
        emit pedido();
}
