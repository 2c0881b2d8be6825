/*
 * Implements the connection and its explicit transaction over the Firebird client. Both share one
 * EstadoConexao, so a transaction uses the attachment the connection opened, and disconnecting
 * rolls back the active transaction. consulta and executa each build a Comando. Static helpers
 * create database files, check the client version and let the program refuse the client's
 * signal-driven shutdown.
 */
#include "platform/db/Conexao.h"

#include "platform/db/Comando.h"
#include "platform/db/Transacao.h"

#include "platform/db/FbInterno.h"

#include <ibase.h>

#include <atomic>

namespace db {

using namespace Firebird;

Conexao::Conexao() : m_estado(std::make_shared<EstadoConexao>()) {}

Conexao::~Conexao()
{
    try {
        desconecta();
    } catch (...) {
        // destrutor nunca lança; a transação pendente já foi desfeita ou morre com a conexão
    }
}

bool Conexao::conectada() const
{
    return m_estado->att != nullptr;
}

bool Conexao::emTransacao() const
{
    return m_estado->tr != nullptr;
}

void Conexao::conecta()
{
    if (conectada())
        return;
    // Runs before the location is resolved below, so a handler that redefines the database takes
    // effect on this same connection.
    if (m_antes)
        m_antes(*this);
    fb::Status st;
    IXpbBuilder* b = nullptr;
    try {
        b = fb::dpb(st, m_credenciais, m_charset);
        IProvider* prov = fb::master()->getDispatcher();
        IAttachment* att = nullptr;
        try {
            // If attaching throws, the provider is released here and the builder is disposed in
            // the outer handler.
            att = prov->attachDatabase(&st, fb::localizacao(m_banco).constData(), b->getBufferLength(&st),
                                       b->getBuffer(&st));
        } catch (...) {
            prov->release();
            throw;
        }
        prov->release();
        b->dispose();
        b = nullptr;
        m_estado->att = att;
        // A new generation tells statements prepared on the previous attachment to be prepared
        // again.
        ++m_estado->geracao;
        static std::atomic<quint64> g_conexoes{0};
        m_estado->idConexao = ++g_conexoes;
    } catch (const FbException& e) {
        if (b)
            b->dispose();
        // lanca never returns: it turns the client exception into ErroBanco, with the database
        // named in the context.
        fb::lanca(e, QStringLiteral("conectando a ") + m_banco);
    }
}

void Conexao::defineComo(const Conexao& modelo)
{
    m_banco = modelo.m_banco;
    m_credenciais = modelo.m_credenciais;
    m_charset = modelo.m_charset;
}

void Conexao::garanteConexao()
{
    if (!conectada())
        conecta();
}

void Conexao::desconecta()
{
    if (!conectada())
        return;
    fb::Status st;
    if (m_estado->tr) {
        try {
            m_estado->tr->rollback(&st);
        } catch (const FbException&) {
            m_estado->tr->release();
        }
        m_estado->tr = nullptr;
    }
    IAttachment* att = m_estado->att;
    // The attachment is cleared before detaching, so even when detach throws the connection
    // already reports itself as disconnected.
    m_estado->att = nullptr;
    try {
        att->detach(&st);
    } catch (const FbException& e) {
        att->release();
        fb::lanca(e, QStringLiteral("desconectando"));
    }
}

Dataset Conexao::consulta(const QString& sql, const std::vector<Valor>& parametros)
{
    Comando c(*this, sql);
    c.defineTodos(parametros);
    return c.abre();
}

qint64 Conexao::executa(const QString& sql, const std::vector<Valor>& parametros)
{
    Comando c(*this, sql);
    c.defineTodos(parametros);
    return c.executa();
}

void Conexao::criaBanco(const QString& local, const Credenciais& credenciais)
{
    fb::Status st;
    IXpbBuilder* b = nullptr;
    IProvider* prov = fb::master()->getDispatcher();
    try {
        b = dpb(st, credenciais, QStringLiteral("WIN1252"));
        // New databases get WIN1252 as default charset, dialect 3, 8192-byte pages and forced
        // writes off.
        b->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
        b->insertInt(&st, isc_dpb_sql_dialect, 3);
        b->insertInt(&st, isc_dpb_page_size, 8192);
        b->insertInt(&st, isc_dpb_force_write, 0);
        IAttachment* att = prov->createDatabase(&st, fb::localizacao(local).constData(),
                                                b->getBufferLength(&st), b->getBuffer(&st));
        b->dispose();
        b = nullptr;
        att->detach(&st);
        prov->release();
    } catch (const FbException& e) {
        if (b)
            b->dispose();
        prov->release();
        fb::lanca(e, QStringLiteral("criando ") + local);
    }
}

namespace {

// Lido na linha de execução do cliente que trata o sinal.
std::atomic<void (*)()> g_avisoSinal{nullptr};

// Na confirmação do desligamento, um valor diferente de zero o recusa.
int confirmaDesligamento(const int razao, const int, void*)
{
    // Sem ninguém para avisar, o cliente faz o que faria sozinho.
    void (*aviso)() = g_avisoSinal.load();
    // Returning 0 lets the client shut down as usual, both for any reason other than a signal and
    // when no notice function is set.
    if (razao != fb_shutrsn_signal || !aviso)
        return 0;
    aviso();
    return 1;
}

} // namespace

void recusaDesligamentoPorSinal(void (*aviso)())
{
    fb::inicializa();
    // The static initializer registers the callback only on the first call; a zero status[1] means
    // the registration raised no error.
    static const bool registrado = [] {
        ISC_STATUS_ARRAY status = {};
        fb_shutdown_callback(status, confirmaDesligamento, fb_shut_confirmation, nullptr);
        return status[1] == 0;
    }();
    (void)registrado;
    g_avisoSinal = aviso;
}

bool Conexao::clienteDisponivel()
{
    IMaster* m = fb::master();
    // Shifting by 8 keeps the major version from the upper byte, so a 3.0 client (0x0300) passes.
    return m != nullptr && (fb::util()->getClientVersion() >> 8) >= 3;
}

// ---------------------------------------------------------------------------------------------

Transacao::Transacao(Conexao& conexao) : m_estado(conexao.m_estado)
{
    conexao.garanteConexao();
    // Only one explicit transaction per connection: a second Transacao on it throws.
    if (m_estado->tr)
        throw ErroBanco(QStringLiteral("A conexão já tem uma transação ativa."));
    m_tr = fb::iniciaTransacao(*m_estado);
    m_estado->tr = m_tr;
    static std::atomic<quint64> g_transacoes{0};
    m_estado->idTransacao = ++g_transacoes;
}

Transacao::~Transacao()
{
    try {
        rollback();
    } catch (...) {
        // nunca lança: a transação morre com a conexão
    }
}

bool Transacao::ativa() const
{
    // A transaction is inactive once the shared state no longer points to it, for instance after
    // desconecta rolled it back.
    return m_tr != nullptr && m_estado->tr == m_tr;
}

void Transacao::commit()
{
    if (!ativa())
        throw ErroBanco(QStringLiteral("Não há transação ativa para confirmar."));
    fb::Status st;
    try {
        // If commit throws, m_tr stays set, so the destructor's rollback still tries to end the
        // transaction.
        m_tr->commit(&st);
    } catch (const FbException& e) {
        fb::lanca(e, QStringLiteral("confirmando transação"));
    }
    m_tr = nullptr;
    m_estado->tr = nullptr;
}

void Transacao::rollback()
{
    if (!ativa()) {
        m_tr = nullptr;
        return;
    }
    // The state is cleared before the rollback call, so a failing rollback still leaves the
    // connection without a transaction.
    ITransaction* tr = m_tr;
    m_tr = nullptr;
    m_estado->tr = nullptr;
    fb::Status st;
    try {
        tr->rollback(&st);
    } catch (const FbException& e) {
        tr->release();
        fb::lanca(e, QStringLiteral("desfazendo transação"));
    }
}

} // namespace db
