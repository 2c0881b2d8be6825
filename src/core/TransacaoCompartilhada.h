#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/Conexao.h"
#include "platform/db/Transacao.h"

#include <functional>
#include <memory>

/// A transação única que as janelas de gravação compartilham na conexão da contabilidade.
class TransacaoCompartilhada
{
public:
    /// Inicia uma transação read committed quando a conexão não tem nenhuma ativa.
    void inicia(db::Conexao& conexao);
    bool ativa() const { return m_tr && m_tr->ativa(); }
    void confirma();
    void desfaz();

    /// O padrão das gravações: inicia, aplica (devolve quantas alterações foram recusadas), confirma
    /// quando nenhuma foi recusada e desfaz do contrário; uma exceção desfaz e segue adiante.
    int salva(db::Conexao& conexao, const std::function<int()>& aplica);

    /// O mesmo para as alterações pendentes de um dataset numa tabela: posta o registro em edição,
    /// aplica todas (sem limite de recusas) e confirma quando nenhuma foi recusada; só então as aceitas
    /// saem do registro de alterações. Um rollback (recusa, erro ou commit que falha) deixa pendentes
    /// todas as alterações da gravação, as aceitas também.
    int salva(db::Conexao& conexao, Dataset& dataset, const db::GravacaoTabela& gravacao);

private:
    std::unique_ptr<db::Transacao> m_tr;
};
