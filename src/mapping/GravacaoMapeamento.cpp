#include "mapping/GravacaoMapeamento.h"

#include "core/BaseDados.h"
#include "core/TransacaoCompartilhada.h"
#include "core/TrataErros.h"
#include "platform/db/ErroBanco.h"

namespace {

bool postaOuAvisa(Dataset& dataset)
{
    try {
        dataset.posta();
        return true;
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
        return false;
    }
}

// Recolhe as mensagens das recusas (sem repetir) e mantém as recusadas pendentes.
db::GravacaoTabela comRecusas(const db::GravacaoTabela& gravacao, QStringList& recusas)
{
    db::GravacaoTabela g = gravacao;
    g.aoRecusar = [&recusas](const Alteracao&, const QString& mensagem) {
        if (!recusas.contains(mensagem))
            recusas << mensagem;
        return true;
    };
    return g;
}

} // namespace

QString textoDoErro(const std::exception& e)
{
    if (const auto* banco = dynamic_cast<const db::ErroBanco*>(&e))
        return banco->mensagem();
    return QString::fromStdString(e.what());
}

bool gravaMapeamento(Dataset& dataset, const db::GravacaoTabela& gravacao)
{
    if (!postaOuAvisa(dataset))
        return false;
    QStringList recusas;
    int recusadas = 0;
    try {
        recusadas = Transacao.salva(dm->Conexao, dataset, comRecusas(gravacao, recusas));
    } catch (const std::exception& e) {
        TrataErro(textoDoErro(e));
        return false;
    }
    for (const QString& m : recusas)
        TrataErro(m);
    return recusadas == 0;
}

bool gravaAceitas(Dataset& dataset, const db::GravacaoTabela& gravacao)
{
    if (!postaOuAvisa(dataset))
        return false;
    QStringList recusas;
    const db::GravacaoTabela g = comRecusas(gravacao, recusas);
    TransacaoCompartilhada propria;
    int recusadas = 0;
    try {
        propria.inicia(dm->Conexao);
        if (dataset.pendentes() > 0)
            recusadas = db::aplicaAlteracoes(dm->Conexao, dataset, g);
        propria.confirma();
        dataset.confirmaAplicadas();
    } catch (const std::exception& e) {
        try {
            propria.desfaz();
        } catch (...) {
            // o erro que interessa ao usuário é o primeiro
        }
        dataset.desmarcaAplicadas();
        TrataErro(textoDoErro(e));
        return false;
    }
    for (const QString& m : recusas)
        TrataErro(m);
    return recusadas == 0;
}
