/*
 * Keeps the message and exit functions in function-local statics, created on first use, so mostra
 * and encerraPrograma work before anything is installed. Until then, messages go to stderr and
 * exiting calls std::exit.
 */
#include "platform/app/Mensagem.h"

#include <QTextStream>

#include <cstdlib>

namespace mensagem {
namespace {

// Fallback with no window: \r becomes a line break and the icon is ignored. It answers Ok if
// offered, else Sim, else returns the button mask unchanged.
int semInterface(const QString& titulo, const QString& texto, Icone, int botoes)
{
    QTextStream erro(stderr);
    QString t = texto;
    t.replace(u'\r', u'\n');
    erro << titulo << ": " << t << Qt::endl;
    return botoes & Ok ? Ok : (botoes & Sim ? Sim : botoes);
}

Funcao& funcaoAtual()
{
    static Funcao f = semInterface;
    return f;
}

FuncaoEncerramento& encerramentoAtual()
{
    static FuncaoEncerramento f = [](int codigo) { std::exit(codigo); };
    return f;
}

} // namespace

int mostra(const QString& titulo, const QString& texto, Icone icone, int botoes)
{
    return funcaoAtual()(titulo, texto, icone, botoes);
}

Funcao instala(Funcao funcao)
{
    Funcao anterior = std::move(funcaoAtual());
    // An empty function restores the stderr fallback rather than leaving nothing to call.
    funcaoAtual() = funcao ? std::move(funcao) : Funcao(semInterface);
    return anterior;
}

void encerraPrograma(int codigo)
{
    encerramentoAtual()(codigo);
    std::exit(codigo); // a função instalada não devia retornar
}

FuncaoEncerramento instalaEncerramento(FuncaoEncerramento funcao)
{
    FuncaoEncerramento anterior = std::move(encerramentoAtual());
    encerramentoAtual() = std::move(funcao);
    return anterior;
}

} // namespace mensagem
