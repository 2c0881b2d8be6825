#pragma once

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

private:
    std::unique_ptr<db::Transacao> m_tr;
};
