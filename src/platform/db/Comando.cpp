#include "platform/db/Comando.h"

#include "platform/db/FbInterno.h"
#include "platform/db/RegistroComandos.h"
#include "platform/db/Transacao.h"

#include <ibase.h>

#include <QElapsedTimer>

#include <atomic>
#include <cstring>

namespace db {

using namespace Firebird;

namespace {

constexpr unsigned kCharsetOctets = 1;

void liberaMeta(IMessageMetadata*& m)
{
    if (m)
        m->release();
    m = nullptr;
}

QByteArray leBlob(fb::Status& st, IAttachment* att, ITransaction* tr, ISC_QUAD id)
{
    IBlob* blob = att->openBlob(&st, tr, &id, 0, nullptr);
    QByteArray dados;
    char pedaco[32768];
    for (;;) {
        unsigned lidos = 0;
        const int r = blob->getSegment(&st, sizeof pedaco, pedaco, &lidos);
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
            dados.append(pedaco, static_cast<qsizetype>(lidos));
        else
            break;
    }
    blob->close(&st);
    return dados;
}

ISC_QUAD gravaBlob(fb::Status& st, IAttachment* att, ITransaction* tr, const QByteArray& dados)
{
    ISC_QUAD id{};
    IBlob* blob = att->createBlob(&st, tr, &id, 0, nullptr);
    for (qsizetype pos = 0; pos < dados.size(); pos += 32768) {
        const qsizetype n = std::min<qsizetype>(32768, dados.size() - pos);
        blob->putSegment(&st, static_cast<unsigned>(n), dados.constData() + pos);
    }
    blob->close(&st);
    return id;
}

Campo campoDe(fb::Status& st, IMessageMetadata* meta, unsigned i)
{
    Campo c;
    const char* alias = meta->getAlias(&st, i);
    c.nome = QString::fromLatin1(alias && *alias ? alias : meta->getField(&st, i));
    c.obrigatorio = !meta->isNullable(&st, i);
    c.tabelaOrigem = QString::fromLatin1(meta->getRelation(&st, i)).trimmed();
    c.campoOrigem = QString::fromLatin1(meta->getField(&st, i)).trimmed();
    const int escala = meta->getScale(&st, i);
    switch (meta->getType(&st, i) & ~1u) {
    case SQL_TEXT:
    case SQL_VARYING:
        c.tipo = meta->getCharSet(&st, i) == kCharsetOctets ? TipoCampo::Binario : TipoCampo::Texto;
        c.tamanho = static_cast<int>(meta->getLength(&st, i));
        c.charFixo = (meta->getType(&st, i) & ~1u) == SQL_TEXT;
        break;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        c.tipo = escala < 0 ? TipoCampo::Decimal : TipoCampo::Inteiro;
        c.escala = -escala;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        c.tipo = TipoCampo::Real;
        break;
    case SQL_TYPE_DATE:
        c.tipo = TipoCampo::Data;
        break;
    case SQL_TYPE_TIME:
        c.tipo = TipoCampo::Hora;
        break;
    case SQL_TIMESTAMP:
        c.tipo = TipoCampo::DataHora;
        break;
    case SQL_BOOLEAN:
        c.tipo = TipoCampo::Logico;
        break;
    case SQL_BLOB:
        c.tipo = meta->getSubType(&st, i) == 1 ? TipoCampo::Memo : TipoCampo::Binario;
        break;
    default:
        c.tipo = TipoCampo::Texto;
    }
    return c;
}

template <class T> T le(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T> void escreve(unsigned char* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

QTime horaDe(ISC_TIME t)
{
    unsigned h = 0, m = 0, s = 0, frac = 0;
    fb::util()->decodeTime(t, &h, &m, &s, &frac);
    return QTime(static_cast<int>(h), static_cast<int>(m), static_cast<int>(s), static_cast<int>(frac / 10));
}

QDate dataDe(ISC_DATE d)
{
    unsigned a = 0, m = 0, dia = 0;
    fb::util()->decodeDate(d, &a, &m, &dia);
    return QDate(static_cast<int>(a), static_cast<int>(m), static_cast<int>(dia));
}

// Descrição de uma coluna de saída, lida uma vez por comando.
struct Coluna
{
    unsigned tipo, offset, nulo, tamanho;
    int escala, subtipo;
    bool octetos;
};

std::vector<Coluna> colunas(fb::Status& st, IMessageMetadata* meta)
{
    std::vector<Coluna> r;
    const unsigned n = meta->getCount(&st);
    for (unsigned i = 0; i < n; ++i) {
        r.push_back({meta->getType(&st, i) & ~1u, meta->getOffset(&st, i), meta->getNullOffset(&st, i),
                     meta->getLength(&st, i), meta->getScale(&st, i), meta->getSubType(&st, i),
                     meta->getCharSet(&st, i) == kCharsetOctets});
    }
    return r;
}

Valor decodifica(fb::Status& st, IAttachment* att, ITransaction* tr, const Coluna& c, const unsigned char* buf)
{
    if (le<short>(buf + c.nulo) != 0)
        return {};
    const unsigned char* p = buf + c.offset;
    auto numero = [&c](qint64 v) { return c.escala < 0 ? Valor(Decimal(v, -c.escala)) : Valor(v); };
    switch (c.tipo) {
    case SQL_TEXT: {
        const QByteArray b(reinterpret_cast<const char*>(p), static_cast<qsizetype>(c.tamanho));
        return c.octetos ? Valor(b) : Valor(fb::doBanco(b));
    }
    case SQL_VARYING: {
        const QByteArray b(reinterpret_cast<const char*>(p + 2), le<unsigned short>(p));
        return c.octetos ? Valor(b) : Valor(fb::doBanco(b));
    }
    case SQL_SHORT:
        return numero(le<short>(p));
    case SQL_LONG:
        return numero(le<ISC_LONG>(p));
    case SQL_INT64:
        return numero(le<ISC_INT64>(p));
    case SQL_FLOAT:
        return Valor(static_cast<double>(le<float>(p)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Valor(le<double>(p));
    case SQL_TYPE_DATE:
        return Valor(dataDe(le<ISC_DATE>(p)));
    case SQL_TYPE_TIME:
        return Valor(horaDe(le<ISC_TIME>(p)));
    case SQL_TIMESTAMP: {
        const auto ts = le<ISC_TIMESTAMP>(p);
        // Hora de parede como gravada: no fuso local, a meia-noite de início do horário de verão não
        // existe e o valor ficaria inválido.
        return Valor(QDateTime(dataDe(ts.timestamp_date), horaDe(ts.timestamp_time), Qt::UTC));
    }
    case SQL_BOOLEAN:
        return Valor(*p != 0);
    case SQL_BLOB: {
        const QByteArray b = leBlob(st, att, tr, le<ISC_QUAD>(p));
        return c.subtipo == 1 ? Valor(fb::doBanco(b)) : Valor(b);
    }
    default:
        return {};
    }
}

// Mensagem de entrada montada a partir dos valores, com os tipos ajustados a cada valor.
struct Entrada
{
    IMessageMetadata* meta = nullptr;
    std::vector<unsigned char> buf;
    ~Entrada() { liberaMeta(meta); }
};

void montaEntrada(fb::Status& st, IAttachment* att, ITransaction* tr, IMessageMetadata* original,
                  const std::vector<Valor>& valores, Entrada& e)
{
    const unsigned n = original->getCount(&st);
    if (valores.size() > n)
        throw ErroBanco(QStringLiteral("Parâmetros demais para o comando (%1 de %2).").arg(valores.size()).arg(n));
    std::vector<QByteArray> textos(n);
    std::vector<ISC_QUAD> blobs(n);
    IMetadataBuilder* b = original->getBuilder(&st);
    try {
        for (unsigned i = 0; i < n; ++i) {
            const Valor v = i < valores.size() ? valores[i] : Valor();
            const unsigned tipoOriginal = original->getType(&st, i) & ~1u;
            const auto& d = v.dado();
            if (v.nulo())
                continue;
            if (tipoOriginal == SQL_BLOB &&
                (std::holds_alternative<QString>(d) || std::holds_alternative<QByteArray>(d))) {
                const QByteArray bytes = std::holds_alternative<QString>(d) ? fb::paraBanco(std::get<QString>(d))
                                                                           : std::get<QByteArray>(d);
                blobs[i] = gravaBlob(st, att, tr, bytes);
                continue;
            }
            if (std::holds_alternative<bool>(d)) {
                b->setType(&st, i, SQL_BOOLEAN + 1);
                b->setLength(&st, i, 1);
            } else if (std::holds_alternative<qint64>(d) || std::holds_alternative<Decimal>(d)) {
                b->setType(&st, i, SQL_INT64 + 1);
                b->setLength(&st, i, 8);
                b->setScale(&st, i, std::holds_alternative<Decimal>(d) ? -std::get<Decimal>(d).escala() : 0);
            } else if (std::holds_alternative<double>(d)) {
                b->setType(&st, i, SQL_DOUBLE + 1);
                b->setLength(&st, i, 8);
                b->setScale(&st, i, 0);
            } else if (std::holds_alternative<QDate>(d)) {
                b->setType(&st, i, SQL_TYPE_DATE + 1);
                b->setLength(&st, i, sizeof(ISC_DATE));
            } else if (std::holds_alternative<QTime>(d)) {
                b->setType(&st, i, SQL_TYPE_TIME + 1);
                b->setLength(&st, i, sizeof(ISC_TIME));
            } else if (std::holds_alternative<QDateTime>(d)) {
                b->setType(&st, i, SQL_TIMESTAMP + 1);
                b->setLength(&st, i, sizeof(ISC_TIMESTAMP));
            } else {
                const bool octetos = std::holds_alternative<QByteArray>(d);
                textos[i] = octetos ? std::get<QByteArray>(d) : fb::paraBanco(v.texto());
                b->setType(&st, i, SQL_VARYING + 1);
                b->setLength(&st, i, static_cast<unsigned>(std::max<qsizetype>(1, textos[i].size())));
                if (octetos)
                    b->setCharSet(&st, i, kCharsetOctets);
                else if (tipoOriginal != SQL_TEXT && tipoOriginal != SQL_VARYING)
                    b->setCharSet(&st, i, 0);
            }
        }
        e.meta = b->getMetadata(&st);
        b->release();
    } catch (...) {
        b->release();
        throw;
    }

    e.buf.assign(e.meta->getMessageLength(&st), 0);
    unsigned char* base = e.buf.data();
    for (unsigned i = 0; i < n; ++i) {
        const Valor v = i < valores.size() ? valores[i] : Valor();
        escreve<short>(base + e.meta->getNullOffset(&st, i), v.nulo() ? -1 : 0);
        if (v.nulo())
            continue;
        unsigned char* p = base + e.meta->getOffset(&st, i);
        const auto& d = v.dado();
        switch (e.meta->getType(&st, i) & ~1u) {
        case SQL_BLOB:
            escreve(p, blobs[i]);
            break;
        case SQL_BOOLEAN:
            *p = v.logico() ? 1 : 0;
            break;
        case SQL_INT64:
            escreve<ISC_INT64>(p, std::holds_alternative<Decimal>(d) ? std::get<Decimal>(d).inteiro()
                                                                     : std::get<qint64>(d));
            break;
        case SQL_DOUBLE:
            escreve(p, std::get<double>(d));
            break;
        case SQL_TYPE_DATE:
            escreve(p, fb::dataPara(std::get<QDate>(d)));
            break;
        case SQL_TYPE_TIME:
            escreve(p, fb::horaPara(std::get<QTime>(d)));
            break;
        case SQL_TIMESTAMP: {
            const QDateTime& dt = std::get<QDateTime>(d);
            ISC_TIMESTAMP ts{fb::dataPara(dt.date()), fb::horaPara(dt.time())};
            escreve(p, ts);
            break;
        }
        case SQL_VARYING:
            escreve<unsigned short>(p, static_cast<unsigned short>(textos[i].size()));
            std::memcpy(p + 2, textos[i].constData(), static_cast<std::size_t>(textos[i].size()));
            break;
        default:
            break;
        }
    }
}

} // namespace

namespace {

std::atomic<qint64> g_nanossegundos{0};

// Soma ao contador o tempo do escopo.
class Cronometro
{
public:
    Cronometro() { m_relogio.start(); }
    ~Cronometro() { g_nanossegundos += m_relogio.nsecsElapsed(); }
    Cronometro(const Cronometro&) = delete;
    Cronometro& operator=(const Cronometro&) = delete;

private:
    QElapsedTimer m_relogio;
};

} // namespace

qint64 nanossegundosNoBanco()
{
    return g_nanossegundos;
}

void zeraTempoNoBanco()
{
    g_nanossegundos = 0;
}

struct Comando::Preparado
{
    IStatement* stmt = nullptr;
    IMessageMetadata* entrada = nullptr;
    IMessageMetadata* saida = nullptr;
    unsigned geracao = 0;
    unsigned tipo = 0;

    ~Preparado()
    {
        liberaMeta(entrada);
        liberaMeta(saida);
        if (stmt)
            stmt->release();
    }
};

Comando::Comando(Conexao& conexao, QString sql) : m_conexao(&conexao), m_sql(std::move(sql)) {}
Comando::~Comando() = default;
Comando::Comando(Comando&&) noexcept = default;
Comando& Comando::operator=(Comando&&) noexcept = default;

void Comando::define(int posicao, const Valor& valor)
{
    if (posicao < 1)
        throw ErroBanco(QStringLiteral("Posição de parâmetro inválida: %1").arg(posicao));
    if (m_parametros.size() < static_cast<std::size_t>(posicao))
        m_parametros.resize(static_cast<std::size_t>(posicao));
    m_parametros[static_cast<std::size_t>(posicao - 1)] = valor;
}

Comando::Preparado& Comando::prepara(ITransaction* tr)
{
    EstadoConexao& e = *m_conexao->m_estado;
    if (!m_preparado || m_preparado->geracao != e.geracao) {
        fb::Status st;
        auto p = std::make_unique<Preparado>();
        p->stmt = e.att->prepare(&st, tr, 0, fb::paraBanco(m_sql).constData(), SQL_DIALECT_V6,
                                 IStatement::PREPARE_PREFETCH_METADATA);
        p->entrada = p->stmt->getInputMetadata(&st);
        p->saida = p->stmt->getOutputMetadata(&st);
        p->tipo = p->stmt->getType(&st);
        p->geracao = e.geracao;
        m_preparado = std::move(p);
    }
    return *m_preparado;
}

// O caminho comum de abre e executa: conexão garantida, a transação ativa da conexão ou uma própria
// confirmada ao fim, o comando preparado (uma vez por conexão), os parâmetros ligados e o erro do cliente
// como ErroBanco com o texto do comando. `corpo` faz o que é só seu com o comando pronto.
template <class F> auto Comando::roda(F corpo)
{
    registro::anotaSeLigado(*m_conexao, m_sql, m_parametros);
    const Cronometro cronometro;
    m_conexao->garanteConexao();
    EstadoConexao& e = *m_conexao->m_estado;
    auto noComando = [&](ITransaction* tr) {
        fb::Status st;
        Preparado& p = prepara(tr);
        Entrada in;
        montaEntrada(st, e.att, tr, p.entrada, m_parametros, in);
        return corpo(st, e.att, tr, p, in);
    };
    try {
        if (e.tr)
            return noComando(e.tr);
        Transacao propria(*m_conexao);
        auto resultado = noComando(e.tr);
        propria.commit();
        return resultado;
    } catch (const FbException& ex) {
        fb::lanca(ex, m_sql);
    }
}

Dataset Comando::abre()
{
    return roda([](fb::Status& st, IAttachment* att, ITransaction* tr, Preparado& p, Entrada& in) {
        const unsigned n = p.saida->getCount(&st);
        std::vector<Campo> campos;
        for (unsigned i = 0; i < n; ++i)
            campos.push_back(campoDe(st, p.saida, i));
        Dataset ds(std::move(campos));
        std::vector<unsigned char> buf(p.saida->getMessageLength(&st));
        const std::vector<Coluna> cols = colunas(st, p.saida);
        auto guardaLinha = [&] {
            std::vector<Valor> linha;
            linha.reserve(n);
            for (const Coluna& c : cols)
                linha.push_back(decodifica(st, att, tr, c, buf.data()));
            ds.adicionaLinha(std::move(linha));
        };
        if (p.tipo == isc_info_sql_stmt_select || p.tipo == isc_info_sql_stmt_select_for_upd) {
            IResultSet* rs = p.stmt->openCursor(&st, tr, in.meta, in.buf.data(), p.saida, 0);
            try {
                while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK)
                    guardaLinha();
                rs->close(&st);
            } catch (...) {
                rs->release();
                throw;
            }
        } else {
            p.stmt->execute(&st, tr, in.meta, in.buf.data(), n ? p.saida : nullptr, n ? buf.data() : nullptr);
            if (n)
                guardaLinha();
        }
        ds.primeiro();
        return ds;
    });
}

qint64 Comando::executa()
{
    return roda([](fb::Status& st, IAttachment*, ITransaction* tr, Preparado& p, Entrada& in) {
        if (p.tipo == isc_info_sql_stmt_select || p.tipo == isc_info_sql_stmt_select_for_upd) {
            IResultSet* rs = p.stmt->openCursor(&st, tr, in.meta, in.buf.data(), nullptr, 0);
            rs->close(&st);
            return qint64{0};
        }
        const unsigned n = p.saida->getCount(&st);
        std::vector<unsigned char> buf(p.saida->getMessageLength(&st));
        p.stmt->execute(&st, tr, in.meta, in.buf.data(), n ? p.saida : nullptr, n ? buf.data() : nullptr);
        return static_cast<qint64>(p.stmt->getAffectedRecords(&st));
    });
}

} // namespace db
