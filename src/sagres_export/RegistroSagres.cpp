#include "sagres_export/RegistroSagres.h"

#include "core/AuxiliaresModulo.h"
#include "platform/dataset/Dataset.h"
#include "platform/regional/Regional.h"
#include "sagres_export/FuncoesTce.h"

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

} // namespace

RegistroSagres::RegistroSagres(std::span<const CampoSagres> leiaute)
    : m_leiaute(leiaute), m_valores(leiaute.size())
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
