/*
 * Wraps a save in one transaction on the connection. salva starts a transaction only when none is
 * active and runs the apply step. It commits when no change was refused and rolls back on any
 * refusal or exception. The dataset overload then settles the change log to match that outcome.
 */
#include "core/TransacaoCompartilhada.h"

void TransacaoCompartilhada::inicia(db::Conexao& conexao)
{
    // An outer transaction already open owns commit and rollback, so m_tr stays empty and confirma
    // and desfaz do nothing.
    if (conexao.emTransacao())
        return;
    m_tr = std::make_unique<db::Transacao>(conexao);
}

void TransacaoCompartilhada::confirma()
{
    if (!m_tr)
        return;
    // Moved out before the commit, so m_tr is already empty even if the commit throws.
    std::unique_ptr<db::Transacao> tr = std::move(m_tr);
    tr->commit();
}

void TransacaoCompartilhada::desfaz()
{
    if (!m_tr)
        return;
    std::unique_ptr<db::Transacao> tr = std::move(m_tr);
    tr->rollback();
}

int TransacaoCompartilhada::salva(db::Conexao& conexao, const std::function<int()>& aplica)
{
    inicia(conexao);
    try {
        const int recusadas = aplica();
        if (recusadas == 0)
            confirma();
        else
            desfaz();
        return recusadas;
    } catch (...) {
        try {
            desfaz();
        } catch (...) {
            // o erro original é o que interessa ao usuário
        }
        throw;
    }
}

int TransacaoCompartilhada::salva(db::Conexao& conexao, Dataset& dataset, const db::GravacaoTabela& gravacao)
{
    // The record being edited is posted first, so its changes count among the pending ones.
    dataset.posta();
    try {
        const int recusas = salva(conexao, [&] {
            return dataset.pendentes() > 0 ? db::aplicaAlteracoes(conexao, dataset, gravacao) : 0;
        });
        if (recusas == 0)
            dataset.confirmaAplicadas();
        else
            dataset.desmarcaAplicadas();
        return recusas;
    } catch (...) {
        dataset.desmarcaAplicadas();
        throw;
    }
}
