#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

/// Texto SQL constante montado em tempo de compilação: um pedaço usado por vários comandos (uma regra
/// de conta, o código de uma dedução) é escrito uma vez e juntado com "+" aos outros pedaços.
template <std::size_t N> struct TextoSql
{
    char c[N]{};

    constexpr TextoSql() = default;
    constexpr TextoSql(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            c[i] = s[i];
    }

    constexpr std::string_view vista() const { return {c, N - 1}; }
    QString texto() const { return QString::fromUtf8(c, static_cast<qsizetype>(N - 1)); }
};

template <std::size_t A, std::size_t B>
constexpr TextoSql<A + B - 1> operator+(const TextoSql<A>& a, const TextoSql<B>& b)
{
    TextoSql<A + B - 1> r;
    for (std::size_t i = 0; i + 1 < A; ++i)
        r.c[i] = a.c[i];
    for (std::size_t i = 0; i < B; ++i)
        r.c[A - 1 + i] = b.c[i];
    return r;
}

template <std::size_t A, std::size_t B>
constexpr TextoSql<A + B - 1> operator+(const TextoSql<A>& a, const char (&b)[B])
{
    return a + TextoSql<B>(b);
}

template <std::size_t A, std::size_t B>
constexpr TextoSql<A + B - 1> operator+(const char (&a)[A], const TextoSql<B>& b)
{
    return TextoSql<A>(a) + b;
}

/// Comando com o lugar da condição de entidade: `antes` + a condição da entidade para a tabela de
/// apelido `apelido` (vazia na exportação consolidada) + `depois`.
struct ComandoComEntidade
{
    std::string_view antes;
    std::string_view apelido;
    std::string_view depois;

    QString monta(const QString& condicaoEntidade) const
    {
        return QString::fromUtf8(antes.data(), static_cast<qsizetype>(antes.size())) + condicaoEntidade +
               QString::fromUtf8(depois.data(), static_cast<qsizetype>(depois.size()));
    }
};

/// Um comando com o lugar da condição de entidade: `antes` + condição (vazia na consolidada) + `depois`.
struct ComandoEntidade
{
    const char* antes;
    const char* apelido; // apelido da tabela da condição
    const char* coluna;  // coluna da entidade nessa tabela
    const char* depois;

    QString monta(const QString& condicaoEntidade) const
    {
        return QString::fromUtf8(antes) + condicaoEntidade + QString::fromUtf8(depois);
    }
    /// O comando com a condição de entidade da execução (ContextoExecucao) na tabela e coluna marcadas.
    template <class Contexto> QString montaPara(const Contexto& contexto) const
    {
        return monta(contexto.entidade(QString::fromUtf8(apelido), QString::fromUtf8(coluna)));
    }
};

/// Um comando com o lugar da regra da conta do Tribunal (a mesma dos relacionamentos de receita e de
/// despesa extra) e o lugar da condição de entidade.
struct ComandoContaEntidade
{
    const char* antesDaConta;
    const char* depoisDaConta;
    const char* apelido;
    const char* coluna;
    const char* depois;

    QString monta(const QString& regraConta, const QString& condicaoEntidade) const
    {
        return QString::fromUtf8(antesDaConta) + regraConta + QString::fromUtf8(depoisDaConta) +
               condicaoEntidade + QString::fromUtf8(depois);
    }
    /// O comando com a regra da conta e a condição de entidade da execução (ContextoExecucao).
    template <class Contexto> QString montaPara(const QString& regraConta, const Contexto& contexto) const
    {
        return monta(regraConta, contexto.entidade(QString::fromUtf8(apelido), QString::fromUtf8(coluna)));
    }
};

/// Comando de duas seleções com a mesma condição de entidade em cada uma: `antes` + condição + `meio` +
/// condição + `depois`.
struct ComandoComEntidadeDuasVezes
{
    std::string_view antes;
    std::string_view apelido;
    std::string_view meio;
    std::string_view depois;

    QString monta(const QString& condicaoEntidade) const
    {
        const auto t = [](std::string_view s) {
            return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        };
        return t(antes) + condicaoEntidade + t(meio) + condicaoEntidade + t(depois);
    }
};
