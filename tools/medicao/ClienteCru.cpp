/*
 * Replays recorded command executions against Firebird with as little work as possible, for
 * measurements. Estado keeps one Base per pair of database and recorded connection, each with its
 * attachment, its open transaction, the recorded transaction that transaction stands for, and its
 * prepared statements cached by SQL text. roda gets each execution's Base through base(), which
 * attaches on first use and decides whether the open transaction continues, then reuses or
 * prepares the statement, binds the values and counts fetched rows. Any failure rolls back every
 * open transaction; destruction rolls back and detaches.
 */
#include "medicao/ClienteCru.h"

#include "platform/db/ComandoPreparado.h"
#include "platform/db/FbInterno.h"

#include <map>

namespace medicao {

using namespace Firebird;
namespace fb = db::fb;

namespace {

struct Base
{
    IAttachment* att = nullptr;
    ITransaction* tr = nullptr;
    quint64 marca = 0; // a transação registrada que `tr` repete
    std::map<QString, std::unique_ptr<fb::ComandoPreparado>> comandos;

    void confirma()
    {
        if (!tr)
            return;
        try {
            fb::Status st;
            tr->commit(&st);
            // Cleared only after commit returns, so a failed commit leaves the handle for desfaz
            // to roll back.
            tr = nullptr;
        } catch (const FbException& e) {
            fb::lanca(e, QStringLiteral("confirmando transação"));
        }
    }
};

} // namespace

struct ClienteCru::Estado
{
    db::Credenciais credenciais;
    QString charset;
    std::map<std::pair<QString, quint64>, Base> bases; // uma conexão por base e conexão registrada

    // A conexão da execução (uma por conexão registrada), com a transação que repete a dela: a aberta
    // segue se for a mesma; senão é confirmada e outra começa.
    Base& base(fb::Status& st, const ExecucaoRegistrada& ex)
    {
        const QString& local = ex.banco;
        const quint64 marca = ex.transacao;
        Base& b = bases[{local, ex.conexao}];
        // Equal nonzero marks share one transaction. Marks 7, 7, 9 run the first two together and
        // commit before 9. A mark of 0 never continues an open transaction.
        if (b.tr && (b.marca != marca || marca == 0))
            b.confirma();
        if (!b.att) {
            IXpbBuilder* dpb = fb::dpb(st, credenciais, charset);
            IProvider* prov = fb::master()->getDispatcher();
            try {
                b.att = prov->attachDatabase(&st, fb::localizacao(local).constData(),
                                             dpb->getBufferLength(&st), dpb->getBuffer(&st));
            } catch (...) {
                // The provider and parameter buffer are released on failure exactly as on success,
                // then the error propagates.
                prov->release();
                dpb->dispose();
                throw;
            }
            prov->release();
            dpb->dispose();
        }
        if (!b.tr) {
            b.tr = fb::iniciaTransacao(b.att);
            b.marca = marca;
        }
        return b;
    }

    // Confirma as transações abertas.
    void confirma()
    {
        for (auto& [chave, b] : bases)
            b.confirma();
    }

    // Desfaz as transações abertas (depois de um erro, ou ao fechar).
    void desfaz() noexcept
    {
        for (auto& [chave, b] : bases) {
            if (!b.tr)
                continue;
            try {
                fb::Status st;
                b.tr->rollback(&st);
            } catch (const FbException&) {
                // When rollback itself fails, the handle is still released and then dropped below,
                // so it is not used again.
                b.tr->release();
            }
            b.tr = nullptr;
        }
    }

    fb::ComandoPreparado& prepara(fb::Status& st, Base& b, const QString& sql)
    {
        // operator[] inserts an empty slot for unseen SQL, so identical SQL on the same Base is
        // prepared once and reused.
        std::unique_ptr<fb::ComandoPreparado>& p = b.comandos[sql];
        if (!p)
            p = std::make_unique<fb::ComandoPreparado>(st, b.att, b.tr, sql);
        return *p;
    }

    void fecha() noexcept
    {
        desfaz();
        for (auto& [chave, b] : bases) {
            b.comandos.clear();
            try {
                fb::Status st;
                if (b.att)
                    b.att->detach(&st);
            } catch (const FbException&) {
                // A failed detach still releases the attachment handle.
                b.att->release();
            }
            b.att = nullptr;
        }
        bases.clear();
    }
};

ClienteCru::ClienteCru(db::Credenciais credenciais, QString charset) : m_estado(std::make_unique<Estado>())
{
    m_estado->credenciais = std::move(credenciais);
    m_estado->charset = std::move(charset);
}

ClienteCru::~ClienteCru()
{
    // Pending work is rolled back on destruction, never committed.
    m_estado->fecha();
}

ClienteCru::Totais ClienteCru::roda(const std::vector<ExecucaoRegistrada>& execucoes, bool confirma)
{
    Totais totais;
    try {
        for (const ExecucaoRegistrada& ex : execucoes) {
            try {
                fb::Status st;
                Base& b = m_estado->base(st, ex);
                fb::ComandoPreparado& p = m_estado->prepara(st, b, ex.sql);
                p.mensagem->monta(st, b.att, b.tr, ex.parametros);
                fb::preparaChamadaAoMotor();
                // Todas as linhas lidas para o mesmo buffer, nenhuma decodificada.
                p.roda(st, b.tr, [&totais] { ++totais.linhas; });
                // Mark 0 means it ran in its own transaction, so it is committed right after its
                // rows are read.
                if (ex.transacao == 0)
                    b.confirma();
                ++totais.execucoes;
            } catch (const FbException& e) {
                fb::lanca(e, ex.sql);
            }
        }
        if (confirma)
            m_estado->confirma();
    } catch (...) {
        // Every open transaction is rolled back before rethrowing, including after an error
        // converted from an inner failure.
        m_estado->desfaz();
        throw;
    }
    return totais;
}

bool limpaRegistradoresVetoriais(bool ligada)
{
#if defined(__x86_64__) && defined(__GNUC__)
    // Static, so the CPU is queried only once per process.
    static const bool avx = __builtin_cpu_supports("avx");
#else
    const bool avx = false;
#endif
    const bool antes = fb::g_limpaRegistradores;
    // Stays off without AVX whatever is requested; the previous setting is returned.
    fb::g_limpaRegistradores = ligada && avx;
    return antes;
}

} // namespace medicao
