/*
 * Replays recorded executions against Firebird with as little client-side work as possible. Each
 * execution gets an attachment per (database, recorded connection) and a transaction, its SQL is
 * prepared once per attachment, and its parameters are bound before it runs; fetched rows are only
 * counted. Base remembers which recorded transaction its open transaction stands for, so
 * consecutive executions of that transaction share it. roda can commit every open transaction at
 * the end, and any error rolls all of them back before rethrowing.
 */
#include "platform/db/ClienteCru.h"

#include "platform/db/FbInterno.h"
#include "platform/db/MensagemEntrada.h"

#include <ibase.h>

#include <map>

namespace db {

using namespace Firebird;

namespace {

struct Preparado
{
    IStatement* stmt = nullptr;
    IMessageMetadata* entrada = nullptr;
    IMessageMetadata* saida = nullptr;
    unsigned tipo = 0;
    std::unique_ptr<fb::MensagemEntrada> mensagem;
    std::vector<unsigned char> bufSaida;

    ~Preparado()
    {
        // The message is released before the metadata and statement it was built from.
        mensagem.reset();
        if (entrada)
            entrada->release();
        if (saida)
            saida->release();
        if (stmt)
            stmt->release();
    }
};

struct Base
{
    IAttachment* att = nullptr;
    ITransaction* tr = nullptr;
    // Zero means the execution ran in its own transaction.
    quint64 marca = 0; // a transação registrada que `tr` repete
    std::map<QString, std::unique_ptr<Preparado>> comandos;

    void confirma()
    {
        if (!tr)
            return;
        try {
            fb::Status st;
            tr->commit(&st);
            // tr is cleared only after a successful commit; if the commit fails, tr stays set so
            // that desfaz can still roll it back.
            tr = nullptr;
        } catch (const FbException& e) {
            fb::lanca(e, QStringLiteral("confirmando transação"));
        }
    }
};

} // namespace

struct ClienteCru::Estado
{
    Credenciais credenciais;
    QString charset;
    std::map<std::pair<QString, quint64>, Base> bases; // uma conexão por base e conexão registrada

    // A conexão da execução (uma por conexão registrada), com a transação que repete a dela: a aberta
    // segue se for a mesma; senão é confirmada e outra começa.
    Base& base(fb::Status& st, const ExecucaoRegistrada& ex)
    {
        const QString& local = ex.banco;
        const quint64 marca = ex.transacao;
        // operator[] creates an empty Base the first time a key is seen.
        Base& b = bases[{local, ex.conexao}];
        // Example: executions with transactions 7, 7, 9 open a transaction marked 7, reuse it,
        // then commit it and open one marked 9. A mark of 0 never reuses the open transaction.
        if (b.tr && (b.marca != marca || marca == 0))
            b.confirma();
        if (!b.att) {
            IXpbBuilder* dpb = fb::dpb(st, credenciais, charset);
            IProvider* prov = fb::master()->getDispatcher();
            try {
                b.att = prov->attachDatabase(&st, fb::localizacao(local).constData(),
                                             dpb->getBufferLength(&st), dpb->getBuffer(&st));
            } catch (...) {
                // The provider and DPB are released on both the failure and the success path.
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
                // When the rollback fails, the handle is released anyway, so it is not kept.
                b.tr->release();
            }
            b.tr = nullptr;
        }
    }

    Preparado& prepara(fb::Status& st, Base& b, const QString& sql)
    {
        // Statements are cached per attachment by their exact SQL text and are reused in later
        // transactions.
        std::unique_ptr<Preparado>& p = b.comandos[sql];
        if (!p) {
            auto novo = std::make_unique<Preparado>();
            novo->stmt = b.att->prepare(&st, b.tr, 0, fb::paraBanco(sql).constData(), SQL_DIALECT_V6,
                                        IStatement::PREPARE_PREFETCH_METADATA);
            novo->entrada = novo->stmt->getInputMetadata(&st);
            novo->saida = novo->stmt->getOutputMetadata(&st);
            novo->tipo = novo->stmt->getType(&st);
            novo->mensagem = std::make_unique<fb::MensagemEntrada>(st, novo->entrada);
            // The output buffer is sized once; every fetched row overwrites it.
            novo->bufSaida.assign(novo->saida->getMessageLength(&st), 0);
            p = std::move(novo);
        }
        return *p;
    }

    void fecha() noexcept
    {
        desfaz();
        for (auto& [chave, b] : bases) {
            // Prepared statements belong to the attachment and are released before it detaches.
            b.comandos.clear();
            try {
                fb::Status st;
                if (b.att)
                    b.att->detach(&st);
            } catch (const FbException&) {
                b.att->release();
            }
            b.att = nullptr;
        }
        bases.clear();
    }
};

ClienteCru::ClienteCru(Credenciais credenciais, QString charset) : m_estado(std::make_unique<Estado>())
{
    m_estado->credenciais = std::move(credenciais);
    m_estado->charset = std::move(charset);
}

ClienteCru::~ClienteCru()
{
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
                Preparado& p = m_estado->prepara(st, b, ex.sql);
                p.mensagem->monta(st, b.att, b.tr, ex.parametros);
                IMessageMetadata* meta = p.mensagem->metadados();
                unsigned char* base = p.mensagem->dados();

                // Execução: todas as linhas lidas para o mesmo buffer, nenhuma decodificada.
                if (p.tipo == isc_info_sql_stmt_select || p.tipo == isc_info_sql_stmt_select_for_upd) {
                    IResultSet* rs = p.stmt->openCursor(&st, b.tr, meta, base, p.saida, 0);
                    try {
                        while (rs->fetchNext(&st, p.bufSaida.data()) == IStatus::RESULT_OK)
                            ++totais.linhas;
                        rs->close(&st);
                    } catch (...) {
                        rs->release();
                        throw;
                    }
                } else {
                    // An output buffer is passed only when the statement actually has output
                    // columns.
                    const bool comSaida = p.saida->getCount(&st) > 0;
                    p.stmt->execute(&st, b.tr, meta, base, comSaida ? p.saida : nullptr,
                                    comSaida ? p.bufSaida.data() : nullptr);
                }
                // An execution recorded without an explicit transaction is committed at once, so
                // the next one starts a fresh transaction.
                if (ex.transacao == 0)
                    b.confirma();
                ++totais.execucoes;
            } catch (const FbException& e) {
                fb::lanca(e, ex.sql);
            }
        }
        // Without the final commit, transactions stay open in Estado, and the next roda continues
        // them when the marks match.
        if (confirma)
            m_estado->confirma();
    } catch (...) {
        // Any failure rolls back the open transactions of every base before the error propagates.
        m_estado->desfaz();
        throw;
    }
    return totais;
}

} // namespace db
