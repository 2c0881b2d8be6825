#include "mapping/ChaveLicitacao.h"

#include "platform/app/Mensagem.h"
#include "core/BaseDados.h"
#include "core/TrataErros.h"
#include "platform/db/ErroBanco.h"

namespace licitacao {

void fechaConexao()
{
    if (!Transacao.ativa())
        dm->Conexao.desconecta();
}

db::GravacaoTabela gravacao(const QString& tabela, const QStringList& chave)
{
    db::GravacaoTabela g;
    g.tabela = tabela;
    g.chave = chave;
    // Uma caixa por alteração recusada; a alteração fica pendente até o usuário corrigir ou desistir.
    g.aoRecusar = [](const Alteracao&, const QString& mensagem) {
        TrataErro(mensagem);
        return true;
    };
    return g;
}

bool salvaSubJanela(Dataset& dados, const db::GravacaoTabela& g)
{
    try {
        dados.posta();
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
        return false;
    }
    try {
        return Transacao.salva(dm->Conexao, dados, g) == 0;
    } catch (const db::ErroBanco& e) {
        TrataErro(e.mensagem());
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
    }
    return false;
}

} // namespace licitacao
