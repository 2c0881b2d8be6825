#include "platform/db/Comando.h"

#include "platform/db/ComandoPreparado.h"
#include "platform/db/FbInterno.h"
#include "platform/db/Transacao.h"
#include "platform/text/Win1252.h"

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace db {

using namespace Firebird;

namespace {

// O motor conta a espera pela trava em segundos inteiros do relógio: ela acaba entre um segundo antes e
// um depois do pedido. Um comando que durou ao menos a espera menos um segundo a esgotou.
bool esgotouEspera(std::chrono::steady_clock::time_point inicio, int esperaSegundos)
{
    return esperaSegundos > 0 &&
           std::chrono::steady_clock::now() - inicio >= std::chrono::seconds(esperaSegundos - 1);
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
        c.tipo = meta->getCharSet(&st, i) == fb::kCharsetOctets ? TipoCampo::Binario : TipoCampo::Texto;
        c.tamanho = static_cast<int>(meta->getLength(&st, i));
        c.charFixo = (meta->getType(&st, i) & ~1u) == SQL_TEXT;
        break;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        c.tipo = escala < 0 ? TipoCampo::Decimal : TipoCampo::Inteiro;
        c.escala = -escala;
        c.bytes = static_cast<int>(meta->getLength(&st, i));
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
                     meta->getCharSet(&st, i) == fb::kCharsetOctets});
    }
    return r;
}

// Os textos curtos que se repetem numa coluna (códigos, tipos, nomes de conta) saem, numa leitura longa,
// como o mesmo QString compartilhado: as linhas guardadas não levam uma cópia de cada um. Passadas as
// primeiras linhas, cada coluna guarda os últimos textos vistos numa tabela pequena, achados pelos bytes;
// a coluna cujos textos quase não se repetem deixa de ser consultada.
class TextosRepetidos
{
public:
    explicit TextosRepetidos(std::size_t colunas) : m_colunas(colunas) {}

    QString texto(std::size_t coluna, const char* bytes, qsizetype n)
    {
        PorColuna& c = m_colunas[coluna];
        if (c.desligada || n > kMaiorTexto || ++c.lidos <= kPrimeiros)
            return win1252::decodifica(bytes, n);
        if (c.vagas.empty())
            c.vagas.resize(kVagas);
        const std::uint32_t h = resumo(bytes, n);
        Vaga& v = c.vagas[h % kVagas];
        if (v.tamanho == n && v.resumo == h && std::memcmp(v.bytes, bytes, static_cast<std::size_t>(n)) == 0) {
            ++c.acertos;
            return v.texto;
        }
        QString t = win1252::decodifica(bytes, n);
        std::memcpy(v.bytes, bytes, static_cast<std::size_t>(n));
        v.tamanho = n;
        v.resumo = h;
        v.texto = t;
        if (++c.faltas > static_cast<qint64>(kVagas) && c.faltas > 2 * c.acertos)
            c.desligada = true;
        return t;
    }

private:
    static constexpr qsizetype kMaiorTexto = 48;
    static constexpr std::size_t kVagas = 256;
    static constexpr qint64 kPrimeiros = 64; // uma leitura curta não paga a tabela

    // FNV-1a: rápido para textos curtos, e basta para espalhar códigos parecidos.
    static std::uint32_t resumo(const char* bytes, qsizetype n)
    {
        std::uint32_t h = 2166136261u;
        for (qsizetype i = 0; i < n; ++i)
            h = (h ^ static_cast<unsigned char>(bytes[i])) * 16777619u;
        return h;
    }

    struct Vaga
    {
        char bytes[kMaiorTexto];
        qsizetype tamanho = -1;
        std::uint32_t resumo = 0;
        QString texto;
    };
    struct PorColuna
    {
        std::vector<Vaga> vagas;
        qint64 lidos = 0, acertos = 0, faltas = 0;
        bool desligada = false;
    };
    std::vector<PorColuna> m_colunas;
};

Valor decodifica(fb::Status& st, IAttachment* att, ITransaction* tr, const Coluna& c, std::size_t coluna,
                 const unsigned char* buf, TextosRepetidos& textos)
{
    if (le<short>(buf + c.nulo) != 0)
        return {};
    const unsigned char* p = buf + c.offset;
    auto numero = [&c](qint64 v) { return c.escala < 0 ? Valor(Decimal(v, -c.escala)) : Valor(v); };
    switch (c.tipo) {
    case SQL_TEXT:
    case SQL_VARYING: {
        const bool fixo = c.tipo == SQL_TEXT;
        const char* texto = reinterpret_cast<const char*>(fixo ? p : p + 2);
        const qsizetype n = fixo ? static_cast<qsizetype>(c.tamanho) : le<unsigned short>(p);
        return c.octetos ? Valor(QByteArray(texto, n)) : Valor(textos.texto(coluna, texto, n));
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
        return Valor(fb::dataDe(le<ISC_DATE>(p)));
    case SQL_TYPE_TIME:
        return fb::horaDe(le<ISC_TIME>(p));
    case SQL_TIMESTAMP:
        return fb::dataHoraDe(le<ISC_TIMESTAMP>(p));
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

} // namespace

namespace {

std::atomic<ObservadorComandos*> g_observador{nullptr};

// Avisa o observador, quando há, do começo e do fim de uma execução.
class Observacao
{
public:
    Observacao() : m_observador(g_observador.load(std::memory_order_relaxed))
    {
        if (m_observador)
            m_observador->comeca();
    }
    ~Observacao()
    {
        if (m_observador)
            m_observador->termina();
    }
    Observacao(const Observacao&) = delete;
    Observacao& operator=(const Observacao&) = delete;
    ObservadorComandos* observador() const { return m_observador; }

private:
    ObservadorComandos* m_observador;
};

} // namespace

ObservadorComandos* observaComandos(ObservadorComandos* observador)
{
    return g_observador.exchange(observador);
}

// O comando preparado e, lida uma vez, a descrição das colunas de saída.
struct Comando::Preparado : fb::ComandoPreparado
{
    Preparado(fb::Status& st, IAttachment* att, ITransaction* tr, const QString& sql, unsigned geracaoConexao)
        : ComandoPreparado(st, att, tr, sql), geracao(geracaoConexao), colunas(db::colunas(st, saida))
    {
        for (unsigned i = 0; i < quantasSaidas; ++i)
            campos.push_back(campoDe(st, saida, i));
    }
    unsigned geracao;
    std::vector<Campo> campos;
    std::vector<Coluna> colunas;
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
        m_preparado = std::make_unique<Preparado>(st, e.att, tr, m_sql, e.geracao);
    }
    return *m_preparado;
}

// O caminho comum de abre e executa: conexão garantida, a transação ativa da conexão ou uma própria
// confirmada ao fim, o comando preparado (uma vez por conexão), os parâmetros ligados e o erro do cliente
// como ErroBanco com o texto do comando. `corpo` faz o que é só seu com o comando pronto.
template <class F> auto Comando::roda(F corpo)
{
    const Observacao observacao;
    m_conexao->garanteConexao();
    EstadoConexao& e = *m_conexao->m_estado;
    if (observacao.observador())
        observacao.observador()->executa(*m_conexao, m_sql, m_parametros, e.tr ? e.idTransacao : 0,
                                         e.idConexao);
    auto noComando = [&](ITransaction* tr) {
        fb::Status st;
        Preparado& p = prepara(tr);
        p.mensagem->monta(st, e.att, tr, m_parametros);
        fb::preparaChamadaAoMotor();
        return corpo(st, e.att, tr, p);
    };
    const auto inicio = std::chrono::steady_clock::now();
    try {
        if (e.tr)
            return noComando(e.tr);
        Transacao propria(*m_conexao);
        auto resultado = noComando(e.tr);
        propria.commit();
        return resultado;
    } catch (const FbException& ex) {
        fb::lanca(ex, m_sql, esgotouEspera(inicio, e.esperaTrava));
    }
}

namespace {

// Executa o comando pronto e passa cada linha do resultado, convertida, a `porLinha` (que pode tomar os
// valores para si).
template <class P, class F>
void leLinhas(fb::Status& st, IAttachment* att, ITransaction* tr, P& p, F porLinha)
{
    unsigned char* buf = p.bufSaida.data();
    const std::size_t n = p.colunas.size();
    TextosRepetidos textos(n);
    std::vector<Valor> linha;
    auto entrega = [&] {
        linha.clear();
        linha.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            linha.push_back(decodifica(st, att, tr, p.colunas[i], i, buf, textos));
        porLinha(linha);
    };
    p.roda(st, tr, entrega);
}

} // namespace

Dataset Comando::abre()
{
    return roda([](fb::Status& st, IAttachment* att, ITransaction* tr, Preparado& p) {
        Dataset ds(p.campos);
        leLinhas(st, att, tr, p, [&ds](std::vector<Valor>& linha) { ds.adicionaLinha(std::move(linha)); });
        ds.primeiro();
        return ds;
    });
}

void Comando::percorre(const PorLinha& porLinha)
{
    roda([&porLinha](fb::Status& st, IAttachment* att, ITransaction* tr, Preparado& p) {
        leLinhas(st, att, tr, p, [&](const std::vector<Valor>& linha) { porLinha(p.campos, linha); });
        return 0;
    });
}

qint64 Comando::executa()
{
    return roda([](fb::Status& st, IAttachment*, ITransaction* tr, Preparado& p) {
        IMessageMetadata* entrada = p.mensagem->metadados();
        if (p.abreCursor()) {
            IResultSet* rs = p.stmt->openCursor(&st, tr, entrada, p.mensagem->dados(), nullptr, 0);
            rs->close(&st);
            return qint64{0};
        }
        p.stmt->execute(&st, tr, entrada, p.mensagem->dados(), p.temSaida() ? p.saida : nullptr,
                        p.temSaida() ? p.bufSaida.data() : nullptr);
        return static_cast<qint64>(p.stmt->getAffectedRecords(&st));
    });
}

} // namespace db
