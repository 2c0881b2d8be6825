#pragma once

#include "platform/base/Valor.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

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
    /// Verdadeiro quando `parte` aparece neste texto. Para os static_assert sobre os comandos: percorre os
    /// caracteres pelo índice, sem std::string_view::find, que o GCC não avalia em tempo de compilação com
    /// as verificações de ponteiro nulo do UBSan.
    template <std::size_t M> constexpr bool contem(const TextoSql<M>& parte) const
    {
        for (std::size_t i = 0; i + M <= N; ++i) {
            std::size_t j = 0;
            while (j + 1 < M && c[i + j] == parte.c[j])
                ++j;
            if (j + 1 == M)
                return true;
        }
        return false;
    }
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

/// Uma consulta: o texto com "?" e os valores ligados a eles, na ordem.
struct ConsultaSql
{
    QString sql;
    std::vector<Valor> valores;
};

/// Duas partes de uma consulta juntadas: os textos em seguida, os valores na ordem.
ConsultaSql operator+(ConsultaSql a, const ConsultaSql& b);

/// A entidade de que a exportação sai: o seu código, ou nenhuma na exportação consolidada.
using EntidadeExportada = std::optional<int>;

/// Um comando com o lugar da condição de entidade, declarado com o apelido da tabela da condição (e a
/// coluna, EMPRESA se não for dita): `antes`, " AND <apelido>.<coluna> = ?" com a entidade ligada, e
/// `depois`; na exportação consolidada, `antes` e `depois` sem a condição. Nenhum texto da entidade
/// entra no comando.
struct ComandoEntidade
{
    std::string_view antes;
    std::string_view apelido;
    std::string_view depois = {};
    std::string_view coluna = "EMPRESA";

    /// O comando com os seus valores: `valores` são os de todos os "?" do comando fora o da condição, na
    /// ordem do texto; a entidade entra depois dos que estão em `antes`.
    ConsultaSql consulta(const EntidadeExportada& entidade, std::vector<Valor> valores = {}) const;
};
