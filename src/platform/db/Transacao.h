#pragma once

#include "platform/db/Conexao.h"

#include <memory>

namespace Firebird {
class ITransaction;
}

namespace db {

/// Transação read committed, record version, wait. Só confirma com commit(); sair do escopo sem ele
/// desfaz. Enquanto ativa, é a transação dos comandos da conexão.
class Transacao
{
public:
    explicit Transacao(Conexao& conexao);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void commit();
    void rollback();
    bool ativa() const;

private:
    std::shared_ptr<EstadoConexao> m_estado;
    Firebird::ITransaction* m_tr = nullptr;
};

} // namespace db
