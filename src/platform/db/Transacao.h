#pragma once

#include "platform/db/Conexao.h"

#include <memory>

namespace Firebird {
class ITransaction;
}

namespace db {

/// Quanto uma transação espera, em segundos, pelo registro que outra transação alterou e ainda não
/// confirmou. Passado o tempo, o comando falha com o erro de conflito (o Firebird 3 dá o de atualização
/// concorrente; outras versões, isc_lock_timeout), que concorrencia() reconhece como trava, e a gravação
/// recusa o registro, em vez de a janela ficar parada à espera do outro usuário.
inline constexpr int kEsperaTravaSegundos = 10;

/// Troca a espera das transações que começarem daqui em diante e devolve a anterior. Só os testes a
/// trocam, para não esperar kEsperaTravaSegundos a cada caso.
int defineEsperaTrava(int segundos);

/// Transação read committed, record version, wait, com a espera pela trava limitada. Só confirma com
/// commit(); sair do escopo sem ele desfaz. Enquanto ativa, é a transação dos comandos da conexão (também
/// a própria que um comando abre fora de transação).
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
