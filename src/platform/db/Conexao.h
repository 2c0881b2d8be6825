#pragma once

#include "platform/base/Valor.h"
#include "platform/dataset/Dataset.h"
#include "platform/db/Credenciais.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Firebird {
class ITransaction;
}

namespace db {

struct EstadoConexao;
class Transacao;
class Comando;

/// Conexão com uma base Firebird (dialeto 3). Um caminho local abre o arquivo no motor embutido;
/// "host:caminho" vai ao servidor. Comandos executados sem transação ativa confirmam-se sozinhos.
class Conexao
{
public:
    Conexao();
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    /// Local da base: caminho no formato Windows ou local, ou "host:caminho".
    void defineBanco(const QString& local) { m_banco = local; }
    const QString& banco() const { return m_banco; }
    void defineCredenciais(Credenciais c) { m_credenciais = std::move(c); }
    void defineCharset(const QString& charset) { m_charset = charset; }
    /// Usa a base, as credenciais e o conjunto de caracteres de `modelo`: uma segunda conexão à mesma base.
    void defineComo(const Conexao& modelo);
    /// Roda antes de cada conexão (a primeira e toda reconexão); pode redefinir o banco.
    void defineAntesDeConectar(std::function<void(Conexao&)> tratador) { m_antes = std::move(tratador); }

    void conecta();
    /// Desfaz a transação ativa, se houver, e fecha a conexão.
    void desconecta();
    bool conectada() const;
    bool emTransacao() const;

    /// Roda um SELECT (ou comando que devolve linhas) e traz as linhas para a memória.
    Dataset consulta(const QString& sql, const std::vector<Valor>& parametros = {});
    /// Roda um comando e devolve o número de linhas afetadas.
    qint64 executa(const QString& sql, const std::vector<Valor>& parametros = {});

    /// Cria um arquivo de base novo (WIN1252, dialeto 3) e o fecha.
    static void criaBanco(const QString& local, const Credenciais& credenciais);
    /// Verdadeiro quando a biblioteca cliente do Firebird responde (versão 3 ou posterior).
    static bool clienteDisponivel();

private:
    friend class Transacao;
    friend class Comando;
    void garanteConexao();

    QString m_banco;
    Credenciais m_credenciais = Credenciais::doAmbiente();
    QString m_charset = QStringLiteral("WIN1252");
    std::function<void(Conexao&)> m_antes;
    std::shared_ptr<EstadoConexao> m_estado;
};

/// A raiz do Firebird do programa (a pasta "firebird" ao lado do executável, com o firebird.conf do modo
/// Classic, em que outros processos da máquina abrem as mesmas bases), ou vazio quando ela falta. O
/// cliente a recebe na variável FIREBIRD antes do primeiro uso, a não ser que ela já esteja definida.
QString raizFirebird();

/// O cliente do Firebird trata SIGINT e SIGTERM desligando todas as conexões do processo. Depois desta
/// chamada ele recusa esse desligamento e chama `aviso` (numa linha de execução do cliente): quem
/// termina o programa, desfazendo as transações, é o próprio programa.
void recusaDesligamentoPorSinal(void (*aviso)());

} // namespace db
