#include "sagres_export/RegistroSagres.h"

#include "core/AuxiliaresModulo.h"
#include "platform/dataset/Dataset.h"
#include "platform/regional/Regional.h"
#include "platform/text/Win1252.h"
#include "sagres_export/FuncoesTce.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

QString nomeQt(std::string_view nome)
{
    return QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
}

// Valor de um campo V com duas casas e a vírgula: os valores exatos da base pelo Decimal, os reais
// pelo arredondamento do Arredonda2, os textos lidos como número.
QString valorComDuasCasas(const Valor& v)
{
    if (const auto* d = std::get_if<double>(&v.dado()))
        return Arredonda2(*d, 2);
    if (const auto* t = std::get_if<QString>(&v.dado())) {
        if (t->trimmed().isEmpty())
            return Arredonda2(Decimal(), 2);
        const auto d = Decimal::deTexto(*t);
        if (!d)
            throw std::invalid_argument(("'" + *t + "' não é um valor numérico válido").toStdString());
        return Arredonda2(*d, 2);
    }
    return Arredonda2(v.decimal(), 2);
}

// Texto de um valor nos campos de texto e de código: um número sai como o campo da base o mostra, com a
// vírgula decimal e sem os zeros finais das casas (12,50 dá "12,5"; 12,00 dá "12").
QString textoDoValor(const Valor& v)
{
    QString t;
    if (const auto* d = std::get_if<Decimal>(&v.dado())) {
        t = d->textoSql();
        if (t.contains(u'.')) {
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
    } else if (const auto* r = std::get_if<double>(&v.dado())) {
        t = QString::number(*r, 'g', 15);
    } else {
        return v.texto();
    }
    return t.replace(u'.', QChar(regional::kSeparadorDecimal));
}

// Tabelas de 256 bytes da forma em bytes: cada byte Windows-1252 do valor vira o byte que vai ao
// arquivo ou some (kSome). CR e LF já saem brancos, como no arquivo.
constexpr short kSome = -1;
using TabelaBytes = std::array<short, 256>;

// Os acentos do RemoveAcentos, todos no Latin-1 (o mesmo byte no Windows-1252).
constexpr char16_t kComAcento[] = u"áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝ";
constexpr char16_t kSemAcento[] = u"aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY";
static_assert(std::size(kComAcento) == std::size(kSemAcento));

// Texto como está (A bruto, Z, fixo, datas, valores): só CR e LF viram brancos.
constexpr TabelaBytes tabelaBruta()
{
    TabelaBytes t{};
    for (std::size_t b = 0; b < t.size(); ++b)
        t[b] = static_cast<short>(b == '\r' || b == '\n' ? ' ' : b);
    return t;
}

// LimpaTexto: aspas, apóstrofo, barras e CR viram brancos, o hífen some, sem acentos, a-z em maiúsculas.
// O LF fica (e vira branco no arquivo).
constexpr TabelaBytes tabelaLimpa()
{
    TabelaBytes t = tabelaBruta();
    for (char b : {'\'', '"', '\\', '/'})
        t[static_cast<unsigned char>(b)] = ' ';
    t[static_cast<unsigned char>('-')] = kSome;
    for (std::size_t i = 0; kComAcento[i] != 0; ++i)
        t[kComAcento[i]] = static_cast<short>(kSemAcento[i]);
    for (short& saida : t) { // depois dos acentos: "á" vira "a" e então "A"
        if (saida >= 'a' && saida <= 'z')
            saida = static_cast<short>(saida - 'a' + 'A');
    }
    return t;
}

// FormataCodigo: sem pontos, limpo e sem brancos (os que o LimpaTexto fez também somem). Um LF de dentro
// fica e vira branco no arquivo.
constexpr TabelaBytes tabelaCodigo()
{
    TabelaBytes t = tabelaLimpa();
    t[static_cast<unsigned char>('.')] = kSome;
    for (std::size_t b = 0; b < t.size(); ++b) {
        if (b != '\n' && t[b] == ' ')
            t[b] = kSome;
    }
    return t;
}

constexpr TabelaBytes kBruta = tabelaBruta();
constexpr TabelaBytes kLimpa = tabelaLimpa();
constexpr TabelaBytes kCodigo = tabelaCodigo();

// Byte que o LimpaTexto apara nas pontas: brancos e controles (o branco do CR e do LF conta igual).
constexpr bool aparavel(unsigned char b) { return b <= ' '; }

unsigned char byteDe(QChar c)
{
    return static_cast<unsigned char>(win1252::codifica(c, '?'));
}

// CompletaEspacos / CompletaZerosDireita sobre o texto como está.
void escreveBruto(char* p, int n, const QString& s, char completa)
{
    const qsizetype m = std::min<qsizetype>(s.size(), n);
    const QChar* c = s.constData();
    for (qsizetype i = 0; i < m; ++i)
        p[i] = static_cast<char>(kBruta[byteDe(c[i])]);
    std::memset(p + m, completa, static_cast<std::size_t>(n - m));
}

// Passa o texto pela tabela, sem o que some e aparado nas pontas, até n bytes; devolve quantos valem.
// Quando o texto aparado passa de n, os n primeiros ficam e o final não importa.
int escreveTabela(char* p, int n, const QString& s, const TabelaBytes& tabela)
{
    int k = 0;
    int util = 0; // bytes até o último que não se apara
    bool comecou = false;
    for (const QChar c : s) {
        const short t = tabela[byteDe(c)];
        if (t == kSome)
            continue;
        const auto b = static_cast<unsigned char>(t);
        if (!comecou) {
            if (aparavel(b))
                continue;
            comecou = true;
        }
        if (k < n) {
            p[k++] = static_cast<char>(b);
            if (!aparavel(b))
                util = k;
        } else if (!aparavel(b)) {
            return n;
        }
    }
    return util;
}

// A(n): CompletaEspacos(n, LimpaTexto(s)).
void escreveLimpo(char* p, int n, const QString& s)
{
    const int k = escreveTabela(p, n, s, kLimpa);
    std::memset(p + k, ' ', static_cast<std::size_t>(n - k));
}

// N(n) e V(n): CompletaEspacos(n, FormataCodigo(s, n)): zeros à esquerda até n, ou os n primeiros.
void escreveCodigo(char* p, int n, const QString& s)
{
    const int k = escreveTabela(p, n, s, kCodigo);
    if (k < n) {
        std::memmove(p + (n - k), p, static_cast<std::size_t>(k));
        std::memset(p, '0', static_cast<std::size_t>(n - k));
    }
}

void escreveNumero(char* p, int valor, int digitos)
{
    for (int i = digitos - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + valor % 10);
        valor /= 10;
    }
}

// D: ddmmaaaa, a data vazia como o dia zero.
void escreveData(char* p, const QDate& d)
{
    if (!d.isValid()) {
        std::memcpy(p, "30121899", 8);
        return;
    }
    if (d.year() < 1 || d.year() > 9999) { // fora de 4 algarismos: como o DataDDMMAAAA
        escreveBruto(p, 8, DataDDMMAAAA(d), ' ');
        return;
    }
    int dia = 0, mes = 0, ano = 0;
    d.getDate(&ano, &mes, &dia);
    escreveNumero(p, dia, 2);
    escreveNumero(p + 2, mes, 2);
    escreveNumero(p + 4, ano, 4);
}

// V(n) de um valor exato (ou nulo): os algarismos do valor absoluto com duas casas e a vírgula, zeros à
// esquerda até n ou os n primeiros, o mesmo que FormataCodigo(Arredonda2(valor, 2), n).
void escreveValorExato(char* p, int n, const Decimal& valor)
{
    const Decimal r = valor.arredondado(2);
    quint64 absoluto = r.inteiro() < 0 ? 0 - static_cast<quint64>(r.inteiro()) : static_cast<quint64>(r.inteiro());
    char buf[32];
    int k = static_cast<int>(sizeof buf);
    for (int casa = 0; casa < 2; ++casa) {
        buf[--k] = static_cast<char>('0' + absoluto % 10);
        absoluto /= 10;
    }
    buf[--k] = ',';
    do {
        buf[--k] = static_cast<char>('0' + absoluto % 10);
        absoluto /= 10;
    } while (absoluto != 0);
    const int tamanho = static_cast<int>(sizeof buf) - k;
    if (tamanho >= n) {
        std::memcpy(p, buf + k, static_cast<std::size_t>(n));
    } else {
        std::memset(p, '0', static_cast<std::size_t>(n - tamanho));
        std::memcpy(p + (n - tamanho), buf + k, static_cast<std::size_t>(tamanho));
    }
}

// O texto de um valor nos campos de texto sem cópia quando ele já é texto.
template <typename F>
void comTexto(const Valor& v, F&& f)
{
    if (const auto* t = std::get_if<QString>(&v.dado()))
        f(*t);
    else
        f(textoDoValor(v));
}

} // namespace

RegistroSagres::RegistroSagres(std::span<const CampoSagres> leiaute)
    : m_leiaute(leiaute), m_valores(leiaute.size()), m_largura(sagres::largura(leiaute))
{
    if (!sagres::valido(leiaute))
        throw std::logic_error("leiaute de registro mal formado");
}

RegistroSagres& RegistroSagres::define(std::string_view nome, const Valor& valor)
{
    bool achou = false;
    for (std::size_t i = 0; i < m_leiaute.size(); ++i) {
        if (m_leiaute[i].tipo != TipoCampoSagres::Fixo && m_leiaute[i].nome == nome) {
            m_valores[i] = valor;
            achou = true;
        }
    }
    if (!achou)
        throw std::logic_error("campo " + std::string(nome) + " não existe no leiaute");
    return *this;
}

RegistroSagres& RegistroSagres::defineDaLinha(const Dataset& dados)
{
    const int linha = dados.registro() - 1; // -1: sem registros, os campos ficam nulos
    for (std::size_t i = 0; i < m_leiaute.size(); ++i) {
        if (m_leiaute[i].tipo == TipoCampoSagres::Fixo)
            continue;
        const int coluna = dados.indiceCampo(nomeQt(m_leiaute[i].nome));
        if (coluna >= 0)
            m_valores[i] = linha < 0 ? Valor() : dados.valor(linha, coluna);
    }
    return *this;
}

std::vector<int> RegistroSagres::colunasDe(std::span<const CampoSagres> leiaute, const Dataset& dados)
{
    std::vector<int> colunas(leiaute.size(), -1);
    for (std::size_t i = 0; i < leiaute.size(); ++i) {
        if (leiaute[i].tipo != TipoCampoSagres::Fixo)
            colunas[i] = dados.indiceCampo(nomeQt(leiaute[i].nome));
    }
    return colunas;
}

RegistroSagres& RegistroSagres::defineDaLinha(const Dataset& dados, std::span<const int> colunas)
{
    const int linha = dados.registro() - 1; // -1: sem registros, os campos ficam nulos
    const std::size_t n = std::min(colunas.size(), m_leiaute.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (colunas[i] >= 0)
            m_valores[i] = linha < 0 ? Valor() : dados.valor(linha, colunas[i]);
    }
    return *this;
}

void RegistroSagres::limpa()
{
    for (auto& v : m_valores)
        v.reset();
}

void RegistroSagres::escreveBytes(char* destino) const
{
    char* p = destino;
    for (std::size_t i = 0; i < m_leiaute.size(); ++i) {
        const CampoSagres& c = m_leiaute[i];
        const int n = c.largura;
        if (c.tipo == TipoCampoSagres::Fixo) {
            for (std::size_t k = 0; k < c.fixo.size(); ++k)
                p[k] = static_cast<char>(kBruta[byteDe(QChar(static_cast<unsigned char>(c.fixo[k])))]);
            p += n;
            continue;
        }
        if (!m_valores[i])
            throw std::logic_error("campo " + std::string(c.nome) + " sem valor");
        const Valor& v = *m_valores[i];
        switch (c.tipo) {
        case TipoCampoSagres::Fixo:
            break;
        case TipoCampoSagres::A:
            comTexto(v, [&](const QString& t) { escreveLimpo(p, n, t); });
            break;
        case TipoCampoSagres::ABruto:
            comTexto(v, [&](const QString& t) { escreveBruto(p, n, t, ' '); });
            break;
        case TipoCampoSagres::N:
            comTexto(v, [&](const QString& t) { escreveCodigo(p, n, t); });
            break;
        case TipoCampoSagres::Z:
            comTexto(v, [&](const QString& t) { escreveBruto(p, n, t, '0'); });
            break;
        case TipoCampoSagres::D:
            escreveData(p, v.data());
            break;
        case TipoCampoSagres::V:
            if (std::holds_alternative<double>(v.dado()) || std::holds_alternative<QString>(v.dado()))
                escreveCodigo(p, n, valorComDuasCasas(v));
            else
                escreveValorExato(p, n, v.decimal());
            break;
        }
        p += n;
    }
    p[0] = '\r';
    p[1] = '\n';
}

QByteArray RegistroSagres::bytes() const
{
    QByteArray b(tamanhoBytes(), Qt::Uninitialized);
    escreveBytes(b.data());
    return b;
}

QString RegistroSagres::linha() const
{
    QString linha;
    linha.reserve(sagres::largura(m_leiaute));
    for (std::size_t i = 0; i < m_leiaute.size(); ++i) {
        const CampoSagres& c = m_leiaute[i];
        if (c.tipo != TipoCampoSagres::Fixo && !m_valores[i])
            throw std::logic_error("campo " + std::string(c.nome) + " sem valor");
        linha += formaCampo(c, c.tipo == TipoCampoSagres::Fixo ? Valor() : *m_valores[i]);
    }
    return linha;
}

QString RegistroSagres::formaCampo(const CampoSagres& campo, const Valor& valor)
{
    const int n = campo.largura;
    switch (campo.tipo) {
    case TipoCampoSagres::Fixo:
        return nomeQt(campo.fixo);
    case TipoCampoSagres::A:
        return CompletaEspacos(n, LimpaTexto(textoDoValor(valor)));
    case TipoCampoSagres::ABruto:
        return CompletaEspacos(n, textoDoValor(valor));
    case TipoCampoSagres::N:
        return CompletaEspacos(n, FormataCodigo(textoDoValor(valor), n));
    case TipoCampoSagres::Z:
        return CompletaZerosDireita(n, textoDoValor(valor));
    case TipoCampoSagres::D:
        return CompletaEspacos(8, DataDDMMAAAA(valor.data()));
    case TipoCampoSagres::V:
        return CompletaEspacos(n, FormataCodigo(valorComDuasCasas(valor), n));
    }
    return {};
}
