/*
 * Builds the input message of a prepared Firebird statement for each execution, typing every
 * parameter after its value. monta first turns each value into a packed shape (type, length,
 * scale, charset) and writes text meant for BLOB parameters into blobs. It then asks mensagem for
 * metadata matching the whole vector of shapes and fills a zeroed buffer at the offsets that
 * metadata gives. Metadata, length and offsets are cached in m_mensagens, keyed by the shape
 * vector, so executions that produce the same shapes reuse them.
 */
#include "platform/db/MensagemEntrada.h"

#include <ibase.h>

#include <algorithm>
#include <cstring>

namespace db::fb {

using namespace Firebird;

namespace {

template <class T> void escreve(unsigned char* p, T v)
{
    // memcpy writes at any offset without relying on p being aligned for T.
    std::memcpy(p, &v, sizeof v);
}

ISC_QUAD gravaBlob(Status& st, IAttachment* att, ITransaction* tr, const QByteArray& dados)
{
    ISC_QUAD id{};
    IBlob* blob = att->createBlob(&st, tr, &id, 0, nullptr);
    // Writes in chunks of at most 32768 bytes, so 70000 bytes go as 32768, 32768 and 4464. Empty
    // data writes no segment but still creates and closes a blob and returns its id.
    for (qsizetype pos = 0; pos < dados.size(); pos += 32768) {
        const qsizetype n = std::min<qsizetype>(32768, dados.size() - pos);
        blob->putSegment(&st, static_cast<unsigned>(n), dados.constData() + pos);
    }
    blob->close(&st);
    return id;
}

// A forma de um parâmetro num número: tipo (0: nulo ou o tipo do comando), tamanho, escala e conjunto de
// caracteres (mais um; 0: o do comando).
constexpr quint64 forma(unsigned tipo, unsigned tamanho = 0, int escala = 0, int charset = -1)
{
    // Type goes in bits 0-15, length in 16-47, scale as a signed byte in 48-55 and charset plus
    // one in 56-63. Scale -2 is stored as 0xFE and escalaDa sign-extends it back to -2; the
    // default charset -1 is stored as 0.
    return quint64{tipo & 0xFFFFu} | (quint64{tamanho} << 16) | (quint64{static_cast<quint8>(escala)} << 48) |
           (quint64{static_cast<quint8>(charset + 1)} << 56);
}
unsigned tipoDa(quint64 f)
{
    return static_cast<unsigned>(f & 0xFFFFu);
}
unsigned tamanhoDa(quint64 f)
{
    return static_cast<unsigned>((f >> 16) & 0xFFFFFFFFu);
}
int escalaDa(quint64 f)
{
    return static_cast<qint8>((f >> 48) & 0xFFu);
}
int charsetDa(quint64 f)
{
    return static_cast<int>((f >> 56) & 0xFFu) - 1;
}

// Um tamanho de texto arredondado (32, 64, 128... até o maior VARCHAR), para as execuções do mesmo
// comando repetirem a forma.
unsigned tamanhoArredondado(qsizetype n)
{
    constexpr unsigned kMaiorVarchar = 32765;
    const auto tamanho = static_cast<unsigned>(n);
    unsigned t = 32;
    while (t < tamanho)
        t *= 2;
    // Doubles from 32 until the length fits, then caps at 32765 unless the text is longer: 0 gives
    // 32, 100 gives 128, 20000 gives 32765 rather than 32768, and 40000 stays 40000.
    return std::min(t, std::max(kMaiorVarchar, tamanho));
}

const Valor kNulo;

} // namespace

MensagemEntrada::MensagemEntrada(Status& st, IMessageMetadata* original) : m_original(original)
{
    // Bit 0, the nullable flag, is cleared so the type compares directly with SQL_BLOB, SQL_TEXT
    // and SQL_VARYING in monta.
    for (unsigned i = 0, n = original->getCount(&st); i < n; ++i)
        m_tiposOriginais.push_back(original->getType(&st, i) & ~1u);
}

MensagemEntrada::~MensagemEntrada()
{
    for (auto& [f, m] : m_mensagens) {
        if (m.meta)
            m.meta->release();
    }
}

MensagemEntrada::Mensagem& MensagemEntrada::mensagem(Status& st, const std::vector<quint64>& formas)
{
    // operator[] inserts an empty entry for a new shape vector, and a null meta marks it as not
    // built yet. Map entries keep their address when others are added, which keeps m_atual valid.
    Mensagem& m = m_mensagens[formas];
    if (m.meta)
        return m;
    IMetadataBuilder* b = m_original->getBuilder(&st);
    try {
        for (unsigned i = 0; i < formas.size(); ++i) {
            const quint64 f = formas[i];
            const unsigned tipo = tipoDa(f);
            // Shape 0 (a null value, or text already written into a blob) keeps the parameter type
            // the builder copied from the original.
            if (tipo == 0)
                continue;
            // Adding one sets the nullable flag, so the parameter carries a null indicator.
            b->setType(&st, i, tipo + 1);
            b->setLength(&st, i, tamanhoDa(f));
            if (tipo == SQL_INT64 || tipo == SQL_DOUBLE)
                b->setScale(&st, i, escalaDa(f));
            if (charsetDa(f) >= 0)
                b->setCharSet(&st, i, static_cast<unsigned>(charsetDa(f)));
        }
        m.meta = b->getMetadata(&st);
        b->release();
    } catch (...) {
        b->release();
        m_mensagens.erase(formas);
        throw;
    }
    m.tamanho = m.meta->getMessageLength(&st);
    for (unsigned i = 0; i < formas.size(); ++i) {
        m.posicoes.push_back(m.meta->getOffset(&st, i));
        m.nulos.push_back(m.meta->getNullOffset(&st, i));
    }
    return m;
}

void MensagemEntrada::monta(Status& st, IAttachment* att, ITransaction* tr, const std::vector<Valor>& valores)
{
    const std::size_t n = m_tiposOriginais.size();
    // Fewer values than parameters is allowed, and the rest read kNulo; more values is an error.
    if (valores.size() > n)
        throw ErroBanco(QStringLiteral("Parâmetros demais para o comando (%1 de %2).").arg(valores.size()).arg(n));

    // A forma de cada valor; os textos já convertidos para o banco.
    m_forma.assign(n, 0);
    m_textos.resize(n);
    std::vector<ISC_QUAD> blobs;
    for (std::size_t i = 0; i < n; ++i) {
        const Valor& v = i < valores.size() ? valores[i] : kNulo;
        const auto& d = v.dado();
        // A null value keeps shape 0, so only its null indicator is written below.
        if (v.nulo())
            continue;
        const unsigned original = m_tiposOriginais[i];
        if (std::holds_alternative<bool>(d)) {
            m_forma[i] = forma(SQL_BOOLEAN, 1);
        } else if (std::holds_alternative<qint64>(d)) {
            m_forma[i] = forma(SQL_INT64, 8);
        } else if (std::holds_alternative<Decimal>(d)) {
            // A Decimal with escala 2 becomes an INT64 with scale -2, so the integer from
            // inteiro() is read by the server as scaled by 10^-2.
            m_forma[i] = forma(SQL_INT64, 8, -std::get<Decimal>(d).escala());
        } else if (std::holds_alternative<double>(d)) {
            m_forma[i] = forma(SQL_DOUBLE, 8);
        } else if (std::holds_alternative<QDate>(d)) {
            m_forma[i] = forma(SQL_TYPE_DATE, sizeof(ISC_DATE));
        } else if (std::holds_alternative<QTime>(d)) {
            m_forma[i] = forma(SQL_TYPE_TIME, sizeof(ISC_TIME));
        } else if (std::holds_alternative<QDateTime>(d)) {
            m_forma[i] = forma(SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP));
        } else {
            const bool octetos = std::holds_alternative<QByteArray>(d);
            m_textos[i] = octetos ? std::get<QByteArray>(d) : paraBanco(v.texto());
            // The shape stays 0 so the message keeps the BLOB type and carries only the blob id.
            // blobs is sized only when such a parameter appears.
            if (original == SQL_BLOB) {
                // O parâmetro fica BLOB: o texto vai gravado num blob, e a mensagem leva o seu número.
                blobs.resize(n);
                blobs[i] = gravaBlob(st, att, tr, m_textos[i]);
                continue;
            }
            // Byte arrays use kCharsetOctets and text for a non-text parameter uses charset id 0.
            // Text for a TEXT or VARYING parameter keeps -1, which leaves the command's own
            // charset in place.
            int charset = -1;
            if (octetos)
                charset = static_cast<int>(kCharsetOctets);
            else if (original != SQL_TEXT && original != SQL_VARYING)
                charset = 0;
            // Rounding lets texts of 10 and 30 bytes share one shape, and so one cached metadata.
            m_forma[i] = forma(SQL_VARYING, tamanhoArredondado(m_textos[i].size()), 0, charset);
        }
    }
    m_atual = &mensagem(st, m_forma);

    m_dados.assign(m_atual->tamanho, 0);
    unsigned char* base = m_dados.data();
    for (std::size_t i = 0; i < n; ++i) {
        const Valor& v = i < valores.size() ? valores[i] : kNulo;
        // Every parameter gets an indicator, -1 for null and 0 otherwise, including positions past
        // the end of valores.
        escreve<short>(base + m_atual->nulos[i], v.nulo() ? -1 : 0);
        if (v.nulo())
            continue;
        unsigned char* p = base + m_atual->posicoes[i];
        const auto& d = v.dado();
        switch (tipoDa(m_forma[i])) {
        // Reached only for BLOB text: null values were skipped, and every other non-null value has
        // a nonzero type.
        case 0: // texto num parâmetro BLOB
            escreve(p, blobs[i]);
            break;
        case SQL_BOOLEAN:
            *p = std::get<bool>(d) ? 1 : 0;
            break;
        case SQL_INT64:
            escreve<ISC_INT64>(p, std::holds_alternative<Decimal>(d) ? std::get<Decimal>(d).inteiro()
                                                                     : std::get<qint64>(d));
            break;
        case SQL_DOUBLE:
            escreve(p, std::get<double>(d));
            break;
        case SQL_TYPE_DATE:
            escreve(p, dataPara(std::get<QDate>(d)));
            break;
        case SQL_TYPE_TIME:
            escreve(p, horaPara(std::get<QTime>(d), v.decimosDeMilesimo()));
            break;
        case SQL_TIMESTAMP: {
            const QDateTime& dt = std::get<QDateTime>(d);
            escreve(p, ISC_TIMESTAMP{dataPara(dt.date()), horaPara(dt.time(), v.decimosDeMilesimo())});
            break;
        }
        default: // SQL_VARYING
            // A VARYING value is a 2-byte length followed by the bytes. The declared length is at
            // least the text size, so the copy stays inside the buffer.
            escreve<unsigned short>(p, static_cast<unsigned short>(m_textos[i].size()));
            std::memcpy(p + 2, m_textos[i].constData(), static_cast<std::size_t>(m_textos[i].size()));
        }
    }
}

} // namespace db::fb
