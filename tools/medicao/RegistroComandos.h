#pragma once

// Registro, para medições, dos comandos que passam pelas conexões. Desligado, custa uma leitura atômica
// por comando.

#include "platform/base/Valor.h"

#include <QString>

#include <atomic>
#include <vector>

namespace db {

class Conexao;

/// Uma execução de comando como a conexão a recebeu: a base, o SQL, os valores ligados, a transação e a
/// conexão.
struct ExecucaoRegistrada
{
    QString banco;
    QString sql;
    std::vector<Valor> parametros;
    /// A transação explícita em que rodou (um número único no processo), ou 0: na sua própria,
    /// confirmada ao fim da execução.
    quint64 transacao = 0;
    /// A conexão (um número único no processo; 0 vale uma só por base).
    quint64 conexao = 0;
};

namespace registro {

extern std::atomic<bool> g_ligado;

/// Passa a guardar cada execução de comando (consultas e comandos, de qualquer conexão).
void liga();
/// Para de guardar e devolve as execuções guardadas, na ordem em que rodaram.
std::vector<ExecucaoRegistrada> desliga();
/// Quantas execuções já foram guardadas desde liga().
std::size_t quantas();
/// Chamado pelo comando a cada execução; só guarda quando ligado.
void anota(const Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros, quint64 transacao,
           quint64 idConexao);
inline void anotaSeLigado(const Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros,
                          quint64 transacao, quint64 idConexao)
{
    if (g_ligado.load(std::memory_order_relaxed))
        anota(conexao, sql, parametros, transacao, idConexao);
}

} // namespace registro
} // namespace db
