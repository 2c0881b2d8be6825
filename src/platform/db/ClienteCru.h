#pragma once

// Cliente mínimo para medições: roda os comandos que a camada de banco registrou sem nada do que ela faz
// em volta (nenhuma linha guardada, nenhum valor convertido).

#include "platform/db/Credenciais.h"
#include "platform/db/RegistroComandos.h"

#include <QString>

#include <memory>
#include <vector>

namespace db {

/// Cliente mínimo: roda execuções registradas com cada SQL preparado uma vez por base, os valores
/// ligados, todas as linhas lidas para um buffer e nenhuma decodificada. Uma transação read committed
/// por base em cada rodada: confirmada ao fim, desfeita no primeiro erro.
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
