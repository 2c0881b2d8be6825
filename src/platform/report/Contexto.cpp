/*
 * Exposes to a printed band its current row's field values, its dataset and its group sums, each
 * delegated to DadosRelatorio.
 */
#include "platform/report/Contexto.h"

#include "platform/report/DadosRelatorio.h"

namespace relatorio {

const Valor& Contexto::campo(const QString& nome) const
{
    static const Valor nulo;
    if (!m_dados)
        return nulo;
    // The field is looked up before the row check, so an unknown name throws even when there is no
    // row.
    const int coluna = m_dados->dados().exigeCampo(nome);
    return m_linha < 0 ? nulo : m_dados->dados().valor(m_linha, coluna);
}

const Dataset* Contexto::dados() const
{
    return m_dados ? &m_dados->dados() : nullptr;
}

Decimal Contexto::soma(const QString& campo, int nivel, bool antecipada) const
{
    if (!m_dados || m_linha < 0)
        return Decimal();
    const int ini = m_dados->inicioGrupo(nivel, m_linha);
    const int fim = antecipada ? m_dados->fimGrupo(nivel, m_linha) : m_linha + 1;
    return m_dados->soma(campo, ini, fim);
}

} // namespace relatorio
