#pragma once

// Registro, para medições, dos comandos que passam pelas conexões. Desligado, custa uma leitura atômica
// por comando.

#include "platform/base/Valor.h"

#include <QString>

#include <atomic>
#include <vector>

namespace db {

class Conexao;

/// Uma execução de comando como a conexão a recebeu: a base, o SQL e os valores ligados.
struct ExecucaoRegistrada
{
    QString banco;
    QString sql;
    std::vector<Valor> parametros;
};

namespace registro {

extern std::atomic<bool> g_ligado;

/// Passa a guardar cada execução de comando (consultas e comandos, de qualquer conexão).
void liga();
/// Para de guardar e devolve as execuções guardadas, na ordem em que rodaram.
std::vector<ExecucaoRegistrada> desliga();
/// Chamado pelo comando a cada execução; só guarda quando ligado.
void anota(const Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros);
inline void anotaSeLigado(const Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros)
{
    if (g_ligado.load(std::memory_order_relaxed))
        anota(conexao, sql, parametros);
}

} // namespace registro
} // namespace db
