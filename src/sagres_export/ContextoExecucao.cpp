/*
 * Implements the run context's helpers: choosing the exported entity, picking the month's date
 * clause with its bound dates, formatting commitment numbers, and advancing progress and checking
 * cancellation after each file.
 */
#include "sagres_export/ContextoExecucao.h"

#include "sagres_export/FuncoesTce.h"
#include "sagres_export/GeradoresDaExportacao.h"
#include "sagres_export/IVisaoExportacao.h"

#include <algorithm>
#include <stdexcept>

EntidadeExportada EntidadeDaExportacao(const EntradaExportacao& entrada)
{
    // Consolidated run: no entity condition, so whatever was typed in empresa is not checked here.
    if (entrada.chConsolidado)
        return std::nullopt;
    const std::optional<int> codigo = CodigoEntidade(entrada.empresa);
    if (!codigo)
        throw std::invalid_argument(("Código de entidade inválido: " + entrada.empresa).toStdString());
    return *codigo;
}

ContextoExecucao::ContextoExecucao(db::Conexao& conexao, ListaStatus& status, LogErros& log,
                                   IVisaoExportacao& visao)
    : m_conexao(&conexao), m_status(status), m_log(log), m_visao(visao)
{}

ConsultaSql ContextoExecucao::clausulaData(const QString& clausulaJaneiro, const QString& clausulaMes) const
{
    if (janeiro())
        return {clausulaJaneiro, {}};
    return {clausulaMes, {m_inicio, m_fim}};
}

QString ContextoExecucao::nempg(const QString& NEMPG) const
{
    return FORMATA_NEMPG(NEMPG, m_nomes.TipoNEMPG);
}

void ContextoExecucao::arquivoConcluido()
{
    ++m_concluidos;
    // The total follows m_concluidos once it passes kLugaresDaExportacao, so extra files show a
    // full bar (n of n) instead of overflowing it.
    m_visao.progressoTotal(m_concluidos, std::max(kLugaresDaExportacao, m_concluidos));
}

void ContextoExecucao::verificaCancelamento() const
{
    // Cancelamento unwinds up to ExportacaoSagres::executa, which shows the cancellation message.
    if (m_parar)
        throw Cancelamento{};
}
