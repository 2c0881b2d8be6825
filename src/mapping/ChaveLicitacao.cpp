/*
 * Shared saving helpers for the licitação screens. gravacao describes a table by name and key
 * only. grava applies every pending change with the all-or-nothing rule and shows each refusal.
 * salvaSubJanela posts, then calls grava, and turns every failure into false after TrataErro.
 */
#include "mapping/ChaveLicitacao.h"

#include "core/TrataErros.h"
#include "platform/db/Concorrencia.h"
#include "platform/db/ErroBanco.h"

namespace licitacao {

void fechaConexao(db::Conexao& conexao)
{
    // Only disconnects when no transaction is open.
    if (!conexao.emTransacao())
        conexao.desconecta();
}

db::GravacaoTabela gravacao(const QString& tabela, const QStringList& chave)
{
    db::GravacaoTabela g;
    g.tabela = tabela;
    g.chave = chave;
    return g;
}

int grava(db::Conexao& conexao, Dataset& dados, const db::GravacaoTabela& g)
{
    // Uma caixa por alteração recusada; a alteração fica pendente até o usuário corrigir ou desistir.
    const std::vector<db::Recusa> recusas = db::gravaAlteracoes(conexao, dados, g, db::SeRecusar::DesfazTudo);
    for (const db::Recusa& r : recusas)
        TrataErro(r.mensagem);
    // Zero means every change was written.
    return static_cast<int>(recusas.size());
}

bool salvaSubJanela(db::Conexao& conexao, Dataset& dados, const db::GravacaoTabela& g)
{
    try {
        dados.postaOuDescarta();
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
        return false;
    }
    try {
        return grava(conexao, dados, g) == 0;
    } catch (const db::ErroBanco& e) {
        TrataErro(db::textoDoErro(e));
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
    }
    return false;
}

} // namespace licitacao
