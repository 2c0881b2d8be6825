#include "platform/db/ClienteCru.h"

#include "platform/db/FbInterno.h"

#include <ibase.h>

#include <cstring>
#include <map>

namespace db {

using namespace Firebird;

namespace {

constexpr unsigned kCharsetOctets = 1;
const Valor kNulo;

template <class T> void escreve(unsigned char* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Tipo de entrada de um valor: tipo do Firebird, tamanho, escala e charset (-1: o do comando).
struct TipoEntrada
{
    unsigned tipo = 0;
    unsigned tamanho = 0;
    int escala = 0;
    int charset = -1;
};

TipoEntrada tipoDe(const Valor& v, unsigned tipoOriginal, const QByteArray& texto)
{
    const auto& d = v.dado();
    if (std::holds_alternative<bool>(d))
        return {SQL_BOOLEAN, 1, 0, -1};
    if (std::holds_alternative<qint64>(d))
        return {SQL_INT64, 8, 0, -1};
    if (std::holds_alternative<Decimal>(d))
        return {SQL_INT64, 8, -std::get<Decimal>(d).escala(), -1};
    if (std::holds_alternative<double>(d))
        return {SQL_DOUBLE, 8, 0, -1};
    if (std::holds_alternative<QDate>(d))
        return {SQL_TYPE_DATE, sizeof(ISC_DATE), 0, -1};
    if (std::holds_alternative<QTime>(d))
        return {SQL_TYPE_TIME, sizeof(ISC_TIME), 0, -1};
    if (std::holds_alternative<QDateTime>(d))
        return {SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP), 0, -1};
    // Texto: o tamanho vai arredondado para que as execuções do mesmo comando repitam a mensagem.
    unsigned tamanho = 32;
    while (tamanho < static_cast<unsigned>(texto.size()))
        tamanho *= 2;
    int charset = -1;
    if (std::holds_alternative<QByteArray>(d))
        charset = kCharsetOctets;
    else if (tipoOriginal != SQL_TEXT && tipoOriginal != SQL_VARYING)
        charset = 0;
    return {SQL_VARYING, tamanho, 0, charset};
}

struct Preparado
{
    IStatement* stmt = nullptr;
    IMessageMetadata* entrada = nullptr;
    IMessageMetadata* saida = nullptr;
    unsigned tipo = 0;
    std::vector<unsigned> tiposOriginais;
    std::vector<unsigned char> bufSaida;
    std::map<QByteArray, IMessageMetadata*> mensagens; // assinatura dos tipos -> metadados de entrada

    ~Preparado()
    {
        for (auto& [assinatura, meta] : mensagens)
            meta->release();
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
    std::map<QString, std::unique_ptr<Preparado>> comandos;
};

} // namespace

struct ClienteCru::Estado
{
    Credenciais credenciais;
    QString charset;
    std::map<QString, Base> bases;

    Base& base(fb::Status& st, const QString& local)
    {
        Base& b = bases[local];
        if (!b.att) {
            IXpbBuilder* dpb = fb::dpb(st, credenciais, charset);
            IProvider* prov = fb::master()->getDispatcher();
            try {
                b.att = prov->attachDatabase(&st, fb::localizacao(local).constData(),
                                             dpb->getBufferLength(&st), dpb->getBuffer(&st));
            } catch (...) {
                prov->release();
                dpb->dispose();
                throw;
            }
            prov->release();
            dpb->dispose();
        }
        if (!b.tr)
            b.tr = fb::iniciaTransacao(b.att);
        return b;
    }

    // Confirma as transações da rodada.
    void confirma()
    {
        for (auto& [local, b] : bases) {
            if (!b.tr)
                continue;
            try {
                fb::Status st;
                b.tr->commit(&st);
                b.tr = nullptr;
            } catch (const FbException& e) {
                fb::lanca(e, QStringLiteral("confirmando transação"));
            }
        }
    }

    // Desfaz as transações abertas (depois de um erro, ou ao fechar).
    void desfaz() noexcept
    {
        for (auto& [local, b] : bases) {
            if (!b.tr)
                continue;
            try {
                fb::Status st;
                b.tr->rollback(&st);
            } catch (const FbException&) {
                b.tr->release();
            }
            b.tr = nullptr;
        }
    }

    Preparado& prepara(fb::Status& st, Base& b, const QString& sql)
    {
        std::unique_ptr<Preparado>& p = b.comandos[sql];
        if (!p) {
            auto novo = std::make_unique<Preparado>();
            novo->stmt = b.att->prepare(&st, b.tr, 0, fb::paraBanco(sql).constData(), SQL_DIALECT_V6,
                                        IStatement::PREPARE_PREFETCH_METADATA);
            novo->entrada = novo->stmt->getInputMetadata(&st);
            novo->saida = novo->stmt->getOutputMetadata(&st);
            novo->tipo = novo->stmt->getType(&st);
            for (unsigned i = 0, n = novo->entrada->getCount(&st); i < n; ++i)
                novo->tiposOriginais.push_back(novo->entrada->getType(&st, i) & ~1u);
            novo->bufSaida.assign(novo->saida->getMessageLength(&st), 0);
            p = std::move(novo);
        }
        return *p;
    }

    void fecha() noexcept
    {
        desfaz();
        for (auto& [local, b] : bases) {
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

ClienteCru::Totais ClienteCru::roda(const std::vector<ExecucaoRegistrada>& execucoes)
{
    Totais totais;
    std::vector<QByteArray> textos;
    std::vector<TipoEntrada> tipos;
    std::vector<unsigned char> bufEntrada;
    try {
        for (const ExecucaoRegistrada& ex : execucoes) {
            try {
                fb::Status st;
                Base& b = m_estado->base(st, ex.banco);
                Preparado& p = m_estado->prepara(st, b, ex.sql);
                const std::size_t n = p.tiposOriginais.size();
                if (ex.parametros.size() > n)
                    throw ErroBanco(QStringLiteral("Parâmetros demais para o comando (%1 de %2).")
                                        .arg(ex.parametros.size())
                                        .arg(n));

                // Mensagem de entrada: os metadados se repetem por assinatura dos tipos.
                textos.assign(n, {});
                tipos.assign(n, {});
                QByteArray assinatura;
                for (std::size_t i = 0; i < n; ++i) {
                    const Valor& v = i < ex.parametros.size() ? ex.parametros[i] : kNulo;
                    if (v.nulo()) {
                        assinatura += "n;";
                        continue;
                    }
                    const auto& d = v.dado();
                    if (std::holds_alternative<QByteArray>(d))
                        textos[i] = std::get<QByteArray>(d);
                    else if (std::holds_alternative<QString>(d))
                        textos[i] = fb::paraBanco(std::get<QString>(d));
                    tipos[i] = tipoDe(v, p.tiposOriginais[i], textos[i]);
                    assinatura += QByteArray::number(tipos[i].tipo) + ',' +
                                  QByteArray::number(tipos[i].tamanho) + ',' +
                                  QByteArray::number(tipos[i].escala) + ',' +
                                  QByteArray::number(tipos[i].charset) + ';';
                }
                IMessageMetadata*& meta = p.mensagens[assinatura];
                if (!meta) {
                    IMetadataBuilder* mb = p.entrada->getBuilder(&st);
                    try {
                        for (std::size_t i = 0; i < n; ++i) {
                            const TipoEntrada& t = tipos[i];
                            if (t.tipo == 0)
                                continue;
                            const auto k = static_cast<unsigned>(i);
                            mb->setType(&st, k, t.tipo + 1);
                            mb->setLength(&st, k, t.tamanho);
                            if (t.tipo == SQL_INT64 || t.tipo == SQL_DOUBLE)
                                mb->setScale(&st, k, t.escala);
                            if (t.charset >= 0)
                                mb->setCharSet(&st, k, static_cast<unsigned>(t.charset));
                        }
                        meta = mb->getMetadata(&st);
                        mb->release();
                    } catch (...) {
                        mb->release();
                        throw;
                    }
                }
                bufEntrada.assign(meta->getMessageLength(&st), 0);
                unsigned char* base = bufEntrada.data();
                for (std::size_t i = 0; i < n; ++i) {
                    const auto k = static_cast<unsigned>(i);
                    const Valor& v = i < ex.parametros.size() ? ex.parametros[i] : kNulo;
                    escreve<short>(base + meta->getNullOffset(&st, k), v.nulo() ? -1 : 0);
                    if (v.nulo())
                        continue;
                    unsigned char* q = base + meta->getOffset(&st, k);
                    const auto& d = v.dado();
                    switch (tipos[i].tipo) {
                    case SQL_BOOLEAN:
                        *q = v.logico() ? 1 : 0;
                        break;
                    case SQL_INT64:
                        escreve<ISC_INT64>(q, std::holds_alternative<Decimal>(d)
                                                  ? std::get<Decimal>(d).inteiro()
                                                  : std::get<qint64>(d));
                        break;
                    case SQL_DOUBLE:
                        escreve(q, std::get<double>(d));
                        break;
                    case SQL_TYPE_DATE:
                        escreve(q, fb::dataPara(std::get<QDate>(d)));
                        break;
                    case SQL_TYPE_TIME:
                        escreve(q, fb::horaPara(std::get<QTime>(d)));
                        break;
                    case SQL_TIMESTAMP: {
                        const QDateTime& dt = std::get<QDateTime>(d);
                        escreve(q, ISC_TIMESTAMP{fb::dataPara(dt.date()), fb::horaPara(dt.time())});
                        break;
                    }
                    default:
                        escreve<unsigned short>(q, static_cast<unsigned short>(textos[i].size()));
                        std::memcpy(q + 2, textos[i].constData(), static_cast<std::size_t>(textos[i].size()));
                    }
                }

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
                    const bool comSaida = p.saida->getCount(&st) > 0;
                    p.stmt->execute(&st, b.tr, meta, base, comSaida ? p.saida : nullptr,
                                    comSaida ? p.bufSaida.data() : nullptr);
                }
                ++totais.execucoes;
            } catch (const FbException& e) {
                fb::lanca(e, ex.sql);
            }
        }
        m_estado->confirma();
    } catch (...) {
        m_estado->desfaz();
        throw;
    }
    return totais;
}

} // namespace db
