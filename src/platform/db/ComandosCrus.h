#pragma once

// Medições da camada de banco: o registro dos comandos que passam pelas conexões e um cliente "cru" que
// roda os mesmos comandos sem nada do que a camada faz em volta (nenhuma linha guardada, nenhum valor
// convertido). Só as ferramentas de medição usam; desligado, o registro custa uma leitura atômica.

#include "base/Valor.h"
#include "db/Credenciais.h"

#include <QString>

#include <atomic>
#include <memory>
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

/// Cliente mínimo: roda execuções registradas com cada SQL preparado uma vez por base, os valores
/// ligados, todas as linhas lidas para um buffer e nenhuma decodificada. Uma transação read committed
/// por base para toda a rodada, confirmada ao fim.
class ClienteCru
{
public:
    explicit ClienteCru(Credenciais credenciais = Credenciais::doAmbiente(),
                        QString charset = QStringLiteral("WIN1252"));
    ~ClienteCru();
    ClienteCru(const ClienteCru&) = delete;
    ClienteCru& operator=(const ClienteCru&) = delete;

    struct Totais
    {
        qint64 execucoes = 0;
        qint64 linhas = 0;
    };
    /// Roda as execuções na ordem dada. Lança ErroBanco no primeiro erro.
    Totais roda(const std::vector<ExecucaoRegistrada>& execucoes);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

} // namespace db
