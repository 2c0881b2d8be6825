/*
 * Reads and writes client-dataset XML packets. decodifica turns bytes into text using the BOM, the
 * declared encoding or a UTF-8/Windows-1252 fallback. le walks an element stack to build fields
 * from METADATA/FIELDS and rows from ROWDATA, replaying the RowState change log. gera writes the
 * fields that are not calculated and each row's non-null values as attributes, encoded in
 * Windows-1252. carrega and grava add file access around them, and every failure leaves as
 * ErroPacoteXml through falha.
 */
#include "platform/xml/PacoteXml.h"

#include "platform/files/ErroSistema.h"
#include "platform/files/GravacaoSegura.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace pacotexml {
namespace {

// Estados de linha do log de alterações do pacote (atributo RowState).
constexpr int kOriginal = 1;
// RowState is tested as bit flags with &, so one row may carry several of these values at once.
constexpr int kExcluida = 2;
constexpr int kAlterada = 8;

// Declares no encoding, so decodifica reads a packet written by gera through its
// UTF-8-or-Windows-1252 fallback.
const QString kCabecalho = QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>  ");

// Marked noreturn so callers need no value or return path after calling it.
[[noreturn]] void falha(const QString& motivo)
{
    throw ErroPacoteXml(motivo.toStdString());
}

// Compared against names decodifica has already lowercased; ASCII and Latin-1 names go through the
// same Windows-1252 decoder.
bool nomeWin1252(const QString& nome)
{
    static const QStringList nomes = {QStringLiteral("windows-1252"), QStringLiteral("cp1252"),
                                      QStringLiteral("iso-8859-1"),   QStringLiteral("iso_8859-1"),
                                      QStringLiteral("latin1"),       QStringLiteral("us-ascii"),
                                      QStringLiteral("ascii")};
    return nomes.contains(nome);
}

// ----- leitura ---------------------------------------------------------------------------------

struct TipoPacote
{
    const char* fieldtype;
    TipoCampo tipo;
};

// Any fieldtype not listed here makes campoDe throw; signed and unsigned integers of every width
// all map to Inteiro.
constexpr TipoPacote kTipos[] = {
    {"string", TipoCampo::Texto},  {"string.uni", TipoCampo::Texto}, {"i1", TipoCampo::Inteiro},
    {"i2", TipoCampo::Inteiro},    {"i4", TipoCampo::Inteiro},       {"i8", TipoCampo::Inteiro},
    {"ui1", TipoCampo::Inteiro},   {"ui2", TipoCampo::Inteiro},      {"ui4", TipoCampo::Inteiro},
    {"ui8", TipoCampo::Inteiro},   {"r4", TipoCampo::Real},          {"r8", TipoCampo::Real},
    {"r10", TipoCampo::Real},      {"fixed", TipoCampo::Decimal},    {"fixedFMT", TipoCampo::Decimal},
    {"boolean", TipoCampo::Logico}, {"date", TipoCampo::Data},       {"time", TipoCampo::Hora},
    {"dateTime", TipoCampo::DataHora}, {"SQLdateTime", TipoCampo::DataHora}, {"bin.hex", TipoCampo::Binario},
};

// Returns attrname through nomeAtributo, since that is the name row attributes use; fieldname,
// when present, only replaces the field's display name.
Campo campoDe(const QXmlStreamAttributes& a, QString* nomeAtributo)
{
    *nomeAtributo = a.value(QLatin1String("attrname")).toString();
    if (nomeAtributo->isEmpty())
        falha(QStringLiteral("campo sem nome no pacote"));
    Campo c;
    const QString nomeCampo = a.value(QLatin1String("fieldname")).toString();
    c.nome = nomeCampo.isEmpty() ? *nomeAtributo : nomeCampo;
    const QString fieldtype = a.value(QLatin1String("fieldtype")).toString();
    const QString subtipo = a.value(QLatin1String("SUBTYPE")).toString();
    const auto* t = std::find_if(std::begin(kTipos), std::end(kTipos),
                                 [&](const TipoPacote& x) { return fieldtype == QLatin1String(x.fieldtype); });
    if (t == std::end(kTipos))
        falha(QStringLiteral("tipo de campo não suportado: %1 (campo %2)").arg(fieldtype, c.nome));
    c.tipo = t->tipo;
    // A missing or non-numeric WIDTH gives 0.
    const int largura = a.value(QLatin1String("WIDTH")).toInt();
    // bin.hex with a text subtype holds text, so it is read as Memo rather than raw bytes.
    if (c.tipo == TipoCampo::Binario &&
        (subtipo == u"Text" || subtipo == u"WideText" || subtipo == u"Formatted"))
        c.tipo = TipoCampo::Memo;
    if (c.tipo == TipoCampo::Texto) {
        // string.uni widths are halved: WIDTH 40 gives tamanho 20.
        c.tamanho = fieldtype == u"string.uni" ? largura / 2 : largura;
        c.charFixo = subtipo.startsWith(u"Fixed");
    } else if (c.tipo == TipoCampo::Decimal) {
        c.tamanho = largura;
        c.escala = a.value(QLatin1String("DECIMALS")).toInt();
    }
    // Only the exact text "true" makes the field required.
    c.obrigatorio = a.value(QLatin1String("required")) == u"true";
    return c;
}

// "aaaammdd", "aaaammddThh:nn:ss" ou "aaaammdd hh:nn:ss", com milissegundos opcionais ao fim.
std::optional<QTime> horaDe(QStringView t)
{
    // The first eight characters must be HH:mm:ss, and the rest is milliseconds with no dot:
    // "12:30:45123" gives 12:30:45.123.
    const QTime h = QTime::fromString(t.left(8).toString(), QStringLiteral("HH:mm:ss"));
    if (!h.isValid())
        return std::nullopt;
    const QStringView ms = t.mid(8);
    if (ms.isEmpty())
        return h;
    bool ok = false;
    const int n = ms.toInt(&ok);
    // More than three digits is rejected, and a short tail counts as plain milliseconds:
    // "12:30:455" adds 455 ms and "12:30:455" with a single "5" tail adds 5 ms, not 500.
    if (!ok || ms.size() > 3 || n < 0)
        return std::nullopt;
    return h.addMSecs(n);
}

// Text and memo keep the attribute as it is, even when empty. For other types an empty attribute
// gives a null Valor, and text that does not parse throws through falha.
Valor valorDe(const Campo& c, const QString& t)
{
    if (c.tipo == TipoCampo::Texto || c.tipo == TipoCampo::Memo)
        return Valor(t);
    if (t.isEmpty())
        return {};
    bool ok = false;
    Valor v;
    switch (c.tipo) {
    case TipoCampo::Inteiro:
        v = Valor(static_cast<qint64>(t.toLongLong(&ok)));
        break;
    case TipoCampo::Real:
        v = Valor(t.toDouble(&ok));
        break;
    case TipoCampo::Decimal:
        if (const auto d = Decimal::deTexto(t)) {
            v = Valor(*d);
            ok = true;
        }
        break;
    case TipoCampo::Logico:
        // Only TRUE or FALSE in any case is accepted; anything else throws.
        ok = t.compare(u"TRUE", Qt::CaseInsensitive) == 0 || t.compare(u"FALSE", Qt::CaseInsensitive) == 0;
        v = Valor(t.compare(u"TRUE", Qt::CaseInsensitive) == 0);
        break;
    case TipoCampo::Data: {
        // Only the first eight characters count, so a date field also accepts "20131231T00:00:00".
        const QDate d = QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
        ok = d.isValid();
        v = Valor(d);
        break;
    }
    case TipoCampo::DataHora: {
        const QDate d = QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
        // Eight characters, or eight plus a lone separator, mean midnight. Otherwise the ninth
        // character must be T or a space: "20131231T08:15:00" gives 31 Dec 2013 08:15.
        const auto h = t.size() > 9 ? horaDe(QStringView(t).mid(9)) : std::optional<QTime>(QTime(0, 0));
        ok = d.isValid() && h.has_value() && (t.size() == 8 || t[8] == u'T' || t[8] == u' ');
        if (ok)
            v = Valor(QDateTime(d, *h));
        break;
    }
    case TipoCampo::Hora: {
        const auto h = horaDe(t);
        ok = h.has_value();
        if (ok)
            v = Valor(*h);
        break;
    }
    case TipoCampo::Binario:
        // The attribute's characters are kept as Latin-1 bytes, one per character, matching
        // textoDe's fromLatin1 when writing.
        v = Valor(t.toLatin1());
        ok = true;
        break;
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        break;
    }
    if (!ok)
        falha(QStringLiteral("valor inválido \"%1\" no campo %2").arg(t, c.nome));
    return v;
}

// ----- gravação --------------------------------------------------------------------------------

QString referencia(char32_t c)
{
    // Decimal character reference: U+20AC gives "&#8364;".
    return QStringLiteral("&#%1;").arg(static_cast<quint32>(c));
}

// Texto de atributo: os caracteres de marcação e as quebras de linha como entidades; o que o
// Windows-1252 não tem (e os controles C1) como referências numéricas.
QString escapa(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar q = s[i];
        // A valid surrogate pair becomes one reference to the full code point: U+1F600 gives
        // "&#128512;".
        if (q.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            r += referencia(QChar::surrogateToUcs4(q, s[i + 1]));
            ++i;
            continue;
        }
        const char16_t c = q.unicode();
        switch (c) {
        case u'&':
            r += QStringLiteral("&amp;");
            continue;
        case u'<':
            r += QStringLiteral("&lt;");
            continue;
        case u'>':
            r += QStringLiteral("&gt;");
            continue;
        case u'"':
            r += QStringLiteral("&quot;");
            continue;
        // Written as references so that XML attribute-value normalization does not turn them into
        // spaces when the packet is read back.
        case u'\t':
        case u'\n':
        case u'\r':
            r += referencia(c);
            continue;
        default:
            break;
        }
        if (c < 0x20)
            continue; // o XML 1.0 não admite os demais controles nem como referência
        // A lone surrogate has no code point to reference, so it becomes "?".
        if (q.isSurrogate())
            r += u'?';
        else if ((c >= 0x80 && c <= 0x9F) || !win1252::representavel(q))
            r += referencia(c);
        else
            r += q;
    }
    return r;
}

// The FIELD attributes gera writes for a field; decimais -1 and largura 0 mean that attribute is
// left out.
struct Atributos
{
    QString fieldtype, subtipo;
    int decimais = -1;
    int largura = 0;
};

// Every integer is written as i4 and every real as r8, whatever type it was read with. A decimal
// without a size gets WIDTH 18.
Atributos atributosDe(const Campo& c)
{
    switch (c.tipo) {
    case TipoCampo::Texto:
        return {QStringLiteral("string"), c.charFixo ? QStringLiteral("FixedChar") : QString(), -1, c.tamanho};
    case TipoCampo::Inteiro:
        return {QStringLiteral("i4")};
    case TipoCampo::Decimal:
        return {QStringLiteral("fixed"), {}, c.escala, c.tamanho > 0 ? c.tamanho : 18};
    case TipoCampo::Real:
        return {QStringLiteral("r8")};
    case TipoCampo::Data:
        return {QStringLiteral("date")};
    case TipoCampo::Hora:
        return {QStringLiteral("time")};
    case TipoCampo::DataHora:
        return {QStringLiteral("dateTime")};
    case TipoCampo::Logico:
        return {QStringLiteral("boolean")};
    case TipoCampo::Memo:
        // SUBTYPE Text makes campoDe read the field back as Memo.
        return {QStringLiteral("bin.hex"), QStringLiteral("Text"), -1, c.tamanho};
    case TipoCampo::Binario:
        return {QStringLiteral("bin.hex"), QStringLiteral("Binary"), -1, c.tamanho};
    }
    return {};
}

// Formats each type as text valorDe accepts, so a packet reads back as written: a DataHora of 31
// Dec 2013 08:15 gives "20131231T08:15:00000".
QString textoDe(const Campo& c, const Valor& v)
{
    switch (c.tipo) {
    case TipoCampo::Inteiro:
        return QString::number(v.inteiro());
    case TipoCampo::Decimal:
        return v.decimal().textoSql();
    case TipoCampo::Real:
        // The shortest digits that read back as the same double.
        return QString::number(v.real(), 'g', QLocale::FloatingPointShortest);
    case TipoCampo::Data:
        return v.data().toString(QStringLiteral("yyyyMMdd"));
    case TipoCampo::DataHora: {
        const QDateTime d = v.dataHora();
        return d.date().toString(QStringLiteral("yyyyMMdd")) + u'T' + d.time().toString(QStringLiteral("HH:mm:sszzz"));
    }
    case TipoCampo::Hora:
        // A value not held as a QTime is written as its text.
        return std::get_if<QTime>(&v.dado()) ? std::get<QTime>(v.dado()).toString(QStringLiteral("HH:mm:sszzz"))
                                              : v.texto();
    case TipoCampo::Logico:
        return v.logico() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TipoCampo::Binario:
        return std::get_if<QByteArray>(&v.dado()) ? QString::fromLatin1(std::get<QByteArray>(v.dado())) : v.texto();
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        break;
    }
    return v.texto();
}

} // namespace

QString decodifica(const QByteArray& bytes)
{
    // A byte-order mark takes precedence over any declaration and is stripped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8).decode(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));

    static const QRegularExpression declaracao(
        QStringLiteral("^\\s*<\\?xml[^>]*?\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"'][^>]*\\?>"));
    // Only the first 300 bytes are searched for the declaration. They are read as Latin-1, so each
    // byte maps to exactly one character.
    const QString inicio = QString::fromLatin1(bytes.left(qMin<qsizetype>(bytes.size(), 300)));
    const auto m = declaracao.match(inicio);
    if (m.hasMatch()) {
        const QString nome = m.captured(1).toLower();
        if (nome == u"utf-8" || nome == u"utf8")
            return QStringDecoder(QStringDecoder::Utf8).decode(bytes);
        if (nomeWin1252(nome))
            return win1252::decodifica(bytes);
        // Any other declared name goes to QStringDecoder; a name it does not know throws.
        QStringDecoder outro(nome.toLatin1().constData());
        if (!outro.isValid())
            falha(QStringLiteral("codificação não suportada: %1").arg(m.captured(1)));
        return outro.decode(bytes);
    }

    return win1252::decodificaUtf8OuWin1252(bytes);
}

void le(Dataset& destino, const QByteArray& bytes)
{
    // Fields and rows are built in local variables and destino is assigned only at the end, so a
    // throw leaves destino unchanged.
    QXmlStreamReader r(decodifica(bytes));
    std::vector<Campo> campos;
    QHash<QString, int> porAtributo;
    std::vector<std::vector<Valor>> linhas;
    qsizetype original = -1; // a linha anterior, quando era a versão original de uma alterada
    bool temCampos = false;
    // Names of the open elements; its size is the depth of the element being started, with
    // DATAPACKET at 0.
    QStringList pilha;

    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement()) {
            pilha.removeLast();
            continue;
        }
        if (!r.isStartElement())
            continue;
        const QString nome = r.name().toString();
        if (pilha.isEmpty() && nome != u"DATAPACKET")
            falha(QStringLiteral("o arquivo não é um pacote de dados (elemento %1)").arg(nome));
        // FIELD counts only directly under DATAPACKET/METADATA/FIELDS; elsewhere it is ignored.
        if (pilha.size() == 3 && pilha[1] == u"METADATA" && pilha[2] == u"FIELDS" && nome == u"FIELD") {
            QString atributo;
            campos.push_back(campoDe(r.attributes(), &atributo));
            porAtributo.insert(atributo, static_cast<int>(campos.size() - 1));
        } else if (pilha.size() == 1 && nome == u"METADATA") {
            // Marks that the packet declares its fields, even when FIELDS is empty; without
            // METADATA the packet is rejected.
            temCampos = true;
        } else if (pilha.size() == 2 && pilha[1] == u"ROWDATA" && nome == u"ROW") {
            const QXmlStreamAttributes atributos = r.attributes();
            const int estado = atributos.value(QLatin1String("RowState")).toInt();
            // An original row (bit 1) followed by a modified row (bit 8) is one change. The
            // modified row's attributes overwrite the kept original in place, and attributes it
            // leaves out keep their original values.
            const bool alteraOriginal = (estado & kAlterada) && original >= 0;
            std::vector<Valor> nova(campos.size());
            std::vector<Valor>& linha = alteraOriginal ? linhas[static_cast<std::size_t>(original)] : nova;
            // Attributes that name no field, such as RowState, find no entry and are skipped.
            for (const QXmlStreamAttribute& a : atributos) {
                const auto i = porAtributo.constFind(a.name().toString());
                if (i != porAtributo.cend())
                    linha[static_cast<std::size_t>(*i)] = valorDe(campos[static_cast<std::size_t>(*i)], a.value().toString());
            }
            // A deleted row is never added. It also removes the row before it when that row
            // carried the original bit.
            if (estado & kExcluida) {
                if (original >= 0)
                    linhas.erase(linhas.begin() + original);
                original = -1;
            } else if (alteraOriginal) {
                original = -1;
            } else {
                linhas.push_back(std::move(nova));
                // Only a row with the original bit can be changed or removed by the next row; any
                // other row ends the pair.
                original = (estado & kOriginal) ? static_cast<qsizetype>(linhas.size()) - 1 : -1;
            }
        }
        pilha.append(nome);
    }
    if (r.hasError())
        falha(QStringLiteral("XML inválido na linha %1: %2").arg(r.lineNumber()).arg(r.errorString()));
    if (!temCampos)
        falha(QStringLiteral("o pacote de dados não tem a descrição dos campos"));

    // The rows go in only after the fields are known, and primeiro is called on the new dataset
    // before it replaces destino.
    Dataset lido(std::move(campos));
    for (auto& l : linhas)
        lido.adicionaLinha(std::move(l));
    lido.primeiro();
    destino = std::move(lido);
}

QByteArray gera(const Dataset& origem)
{
    const auto& campos = origem.campos();
    // Calculated fields are left out of both FIELDS and each ROW, so both use the same column
    // list.
    std::vector<int> colunas;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (!origem.calculado(static_cast<int>(i)))
            colunas.push_back(static_cast<int>(i));
    }

    QString x = kCabecalho + QStringLiteral("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    for (int i : colunas) {
        const Campo& c = campos[static_cast<std::size_t>(i)];
        const Atributos a = atributosDe(c);
        x += QStringLiteral("<FIELD attrname=\"%1\" fieldtype=\"%2\"").arg(escapa(c.nome), a.fieldtype);
        if (c.obrigatorio)
            x += QStringLiteral(" required=\"true\"");
        if (!a.subtipo.isEmpty())
            x += QStringLiteral(" SUBTYPE=\"%1\"").arg(a.subtipo);
        if (a.decimais >= 0)
            x += QStringLiteral(" DECIMALS=\"%1\"").arg(a.decimais);
        if (a.largura > 0)
            x += QStringLiteral(" WIDTH=\"%1\"").arg(a.largura);
        x += QStringLiteral("/>");
    }
    x += QStringLiteral("</FIELDS><PARAMS/></METADATA><ROWDATA>");
    for (int linha = 0; linha < origem.quantidade(); ++linha) {
        x += QStringLiteral("<ROW");
        for (int i : colunas) {
            const Valor& v = origem.valor(linha, i);
            // Null values are omitted, so reading the packet back leaves them at a default Valor.
            if (v.nulo())
                continue;
            const Campo& c = campos[static_cast<std::size_t>(i)];
            x += QStringLiteral(" %1=\"%2\"").arg(escapa(c.nome), escapa(textoDe(c, v)));
        }
        x += QStringLiteral("/>");
    }
    x += QStringLiteral("</ROWDATA></DATAPACKET>");
    // The whole text is encoded at once; escapa has already turned characters the page lacks into
    // references.
    return win1252::codifica(x);
}

void carrega(Dataset& destino, const QString& caminhoLocal)
{
    QFile f(caminhoLocal);
    // Cleared first so the errno read after a failed open belongs to that open.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        const int codigo = errno;
        falha(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                  .arg(caminhoLocal, errosistema::causa(f.error(), codigo)));
    }
    // le throws ErroPacoteXml when the bytes do not form a packet, leaving destino unchanged.
    le(destino, f.readAll());
}

void grava(const Dataset& origem, const QString& caminhoLocal)
{
    GravacaoSegura gravacao;
    // On failure the message takes its cause from the error GravacaoSegura recorded.
    if (!gravacao.grava(caminhoLocal, gera(origem)))
        falha(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                  .arg(caminhoLocal, errosistema::causa(gravacao.erro())));
}

} // namespace pacotexml
