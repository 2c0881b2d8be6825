/*
 * Precomputes, for each grouping level and row, where the containing group starts and ends, and
 * answers range sums from per-column prefix sums built on first use.
 */
#include "platform/report/DadosRelatorio.h"

namespace relatorio {

DadosRelatorio::DadosRelatorio(const Dataset& dados, const QStringList& camposGrupo) : m_dados(dados)
{
    const int n = dados.quantidade();
    // Only ever set to true and shared across levels, so a break at an outer level also breaks
    // every inner level.
    std::vector<bool> quebra(static_cast<std::size_t>(n), false); // quebra de algum nível mais externo
    if (n > 0)
        quebra[0] = true;
    for (const QString& campo : camposGrupo) {
        const int coluna = dados.exigeCampo(campo);
        std::vector<int> inicio(static_cast<std::size_t>(n));
        std::vector<int> fim(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (i > 0 && !(dados.valor(i, coluna) == dados.valor(i - 1, coluna)))
                quebra[u] = true;
            inicio[u] = quebra[u] ? i : inicio[u - 1];
        }
        // With field A = x,x,y and then B = 1,2,2, level A gets inicio 0,0,2 and fim 2,2,3; level
        // B keeps row 2's break and gets inicio 0,1,2 and fim 1,2,3.
        for (int i = n - 1; i >= 0; --i) {
            const auto u = static_cast<std::size_t>(i);
            fim[u] = i == n - 1 || quebra[u + 1] ? i + 1 : fim[u + 1];
        }
        m_inicio.push_back(std::move(inicio));
        m_fim.push_back(std::move(fim));
    }
}

int DadosRelatorio::inicioGrupo(int nivel, int linha) const
{
    if (nivel < 0 || linha < 0)
        return 0;
    return m_inicio.at(static_cast<std::size_t>(nivel)).at(static_cast<std::size_t>(linha));
}

int DadosRelatorio::fimGrupo(int nivel, int linha) const
{
    if (nivel < 0 || linha < 0)
        return quantidade();
    return m_fim.at(static_cast<std::size_t>(nivel)).at(static_cast<std::size_t>(linha));
}

Decimal DadosRelatorio::soma(const QString& campo, int ini, int fim) const
{
    const int coluna = m_dados.exigeCampo(campo);
    auto& acumulado = m_acumulados[coluna];
    // acumulado[k] is the sum of rows 0 to k-1, so values 5,0,3 give 0,5,5,8 and soma(1, 3) = 8 -
    // 5 = 3; the cache is built even when the range then turns out empty.
    if (acumulado.empty()) {
        acumulado.reserve(static_cast<std::size_t>(quantidade()) + 1);
        acumulado.push_back(Decimal());
        for (int i = 0; i < quantidade(); ++i)
            acumulado.push_back(acumulado.back() + m_dados.valor(i, coluna).decimal());
    }
    if (ini < 0 || fim <= ini)
        return Decimal();
    return acumulado.at(static_cast<std::size_t>(fim)) - acumulado.at(static_cast<std::size_t>(ini));
}

} // namespace relatorio
