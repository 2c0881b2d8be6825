#include "sagres_export/TextoSql.h"

#include <gtest/gtest.h>

// A condição de entidade entra no lugar marcado com o seu "?", e a entidade entre os valores na mesma
// posição: depois dos "?" de antes da condição, antes dos de depois. Na consolidada, nem texto nem valor.

namespace {

QStringList textos(const std::vector<Valor>& valores)
{
    QStringList r;
    for (const Valor& v : valores)
        r << v.texto();
    return r;
}

// A busca de um pedaço nos textos constantes, avaliada na compilação: no começo, no meio, no fim, o texto
// inteiro; não acha o pedaço cortado no fim, o que só bate em parte nem o maior que o texto.
constexpr TextoSql kComando("SELECT A FROM B");
static_assert(kComando.contem(TextoSql("SELECT")) && kComando.contem(TextoSql("A FROM")) &&
              kComando.contem(TextoSql(" B")) && kComando.contem(kComando) && kComando.contem(TextoSql("")));
static_assert(!kComando.contem(TextoSql("B C")) && !kComando.contem(TextoSql("FROM C")) &&
              !kComando.contem(TextoSql("SELECT A FROM B WHERE")));

} // namespace

TEST(ComandoEntidade, CondicaoEValorNoLugarMarcado)
{
    const struct
    {
        const char* nome;
        ComandoEntidade comando;
        EntidadeExportada entidade;
        const char* sql;
        QStringList valores;
    } casos[] = {
        {"no fim",
         {"SELECT A WHERE X BETWEEN ? AND ?", "B"},
         7,
         "SELECT A WHERE X BETWEEN ? AND ? AND B.EMPRESA = ?",
         {"1", "2", "7"}},
        {"no meio",
         {"W (D >= ?", "A", " AND D <= ?)"},
         7,
         "W (D >= ? AND A.EMPRESA = ? AND D <= ?)",
         {"1", "7", "2"}},
        {"outra coluna", {"W ?", "A", " G", "UG"}, 3, "W ? AND A.UG = ? G", {"1", "3", "2"}},
        {"consolidada",
         {"W (D >= ?", "A", " AND D <= ?)"},
         std::nullopt,
         "W (D >= ? AND D <= ?)",
         {"1", "2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ConsultaSql q = c.comando.consulta(c.entidade, {1, 2});
        EXPECT_EQ(q.sql, QString::fromUtf8(c.sql));
        EXPECT_EQ(textos(q.valores), c.valores);
    }
}

// Duas seleções com a mesma condição, juntadas: cada entidade logo depois dos valores da sua seleção.
TEST(ComandoEntidade, DuasSelecoesJuntadas)
{
    const ConsultaSql q = ComandoEntidade{"S1 ?", "C", " UNION S2 ?"}.consulta(5, {1, 2}) +
                          ComandoEntidade{{}, "C", " ORDER BY 1"}.consulta(5);
    EXPECT_EQ(q.sql, QStringLiteral("S1 ? AND C.EMPRESA = ? UNION S2 ? AND C.EMPRESA = ? ORDER BY 1"));
    EXPECT_EQ(textos(q.valores), (QStringList{"1", "5", "2", "5"}));
}
