#include "platform/db/RegistroComandos.h"

#include "platform/db/Conexao.h"

#include <mutex>
#include <utility>

namespace db {

namespace registro {

std::atomic<bool> g_ligado{false};

namespace {

std::mutex g_trava;
std::vector<ExecucaoRegistrada> g_execucoes;

} // namespace

void liga()
{
    const std::lock_guard<std::mutex> trava(g_trava);
    g_execucoes.clear();
    g_ligado = true;
}

std::vector<ExecucaoRegistrada> desliga()
{
    const std::lock_guard<std::mutex> trava(g_trava);
    g_ligado = false;
    return std::exchange(g_execucoes, {});
}

std::size_t quantas()
{
    const std::lock_guard<std::mutex> trava(g_trava);
    return g_execucoes.size();
}

void anota(const Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros, quint64 transacao,
           quint64 idConexao)
{
    const std::lock_guard<std::mutex> trava(g_trava);
    if (g_ligado)
        g_execucoes.push_back({conexao.banco(), sql, parametros, transacao, idConexao});
}

} // namespace registro

} // namespace db
