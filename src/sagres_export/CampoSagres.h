#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Leiaute dos registros do SAGRES: cada arquivo declara o seu registro como uma tabela de campos na
// ordem do tribunal, por exemplo
//
//     constexpr CampoSagres kTransferencia[] = {sagres::zeros(), sagres::N("ENT_TRANSF", 6),
//                                               sagres::ABruto("TIPO", 1), sagres::V("VALOR"),
//                                               sagres::zeros()};
//     static_assert(sagres::valido(kTransferencia) && sagres::largura(kTransferencia) == 35);
//
// O nome do campo é o apelido da coluna na consulta (ou o nome com que o gerador dá o valor).

/// Como o valor vira texto no campo (n = largura).
enum class TipoCampoSagres {
    Fixo,   ///< literal escrito como está
    A,      ///< CompletaEspacos(n, LimpaTexto(valor))
    ABruto, ///< CompletaEspacos(n, valor)
    N,      ///< CompletaEspacos(n, FormataCodigo(valor, n))
    Z,      ///< CompletaZerosDireita(n, valor)
    D,      ///< CompletaEspacos(8, DataDDMMAAAA(data))
    V,      ///< CompletaEspacos(n, FormataCodigo(Arredonda2(valor, 2), n))
};

/// Um campo do leiaute.
struct CampoSagres
{
    std::string_view nome;
    TipoCampoSagres tipo;
    int largura;
    std::string_view fixo = {}; // texto do campo fixo
};

namespace sagres {

/// O campo que abre e fecha todo registro.
inline constexpr std::string_view kZeros = "000000";

constexpr CampoSagres fixo(std::string_view texto)
{
    return {{}, TipoCampoSagres::Fixo, static_cast<int>(texto.size()), texto};
}
constexpr CampoSagres zeros() { return fixo(kZeros); }
constexpr CampoSagres A(std::string_view nome, int n) { return {nome, TipoCampoSagres::A, n}; }
constexpr CampoSagres ABruto(std::string_view nome, int n) { return {nome, TipoCampoSagres::ABruto, n}; }
constexpr CampoSagres N(std::string_view nome, int n) { return {nome, TipoCampoSagres::N, n}; }
constexpr CampoSagres Z(std::string_view nome, int n) { return {nome, TipoCampoSagres::Z, n}; }
constexpr CampoSagres D(std::string_view nome) { return {nome, TipoCampoSagres::D, 8}; }
constexpr CampoSagres V(std::string_view nome, int n = 16) { return {nome, TipoCampoSagres::V, n}; }

/// Caracteres de um registro (sem o CR LF).
constexpr int largura(std::span<const CampoSagres> leiaute)
{
    int total = 0;
    for (const CampoSagres& c : leiaute)
        total += c.largura;
    return total;
}

/// Posição (a partir de 1) em que começa o campo de índice `indice` (a partir de 0).
constexpr int inicio(std::span<const CampoSagres> leiaute, std::size_t indice)
{
    return largura(leiaute.first(indice)) + 1;
}

/// Leiaute bem formado: começa e termina com "000000", larguras positivas, campos fixos do tamanho do
/// seu texto, datas de 8 e os demais campos com nome.
constexpr bool valido(std::span<const CampoSagres> leiaute)
{
    auto ehZeros = [](const CampoSagres& c) { return c.tipo == TipoCampoSagres::Fixo && c.fixo == kZeros; };
    if (leiaute.size() < 2 || !ehZeros(leiaute.front()) || !ehZeros(leiaute.back()))
        return false;
    for (const CampoSagres& c : leiaute) {
        if (c.largura <= 0)
            return false;
        if (c.tipo == TipoCampoSagres::Fixo ? static_cast<int>(c.fixo.size()) != c.largura : c.nome.empty())
            return false;
        if (c.tipo == TipoCampoSagres::D && c.largura != 8)
            return false;
    }
    return true;
}

} // namespace sagres
