/*
 * Common save path of the mapping screens. The private grava posts, then applies the changes with
 * db::gravaAlteracoes and returns nothing on any failure. mostraRecusas shows each distinct
 * refusal message once. gravaMapeamento and gravaAceitas differ only in the refusal rule they
 * pass.
 */
#include "mapping/GravacaoMapeamento.h"

#include "core/TrataErros.h"
#include "platform/db/Concorrencia.h"
#include "platform/db/ErroBanco.h"

#include <optional>

namespace {

// Posta e grava pela regra; um erro de postagem ou da base vai ao tradutor. Vazio quando nada foi gravado.
std::optional<std::vector<db::Recusa>> grava(db::Conexao& conexao, Dataset& dataset,
                                             const db::GravacaoTabela& gravacao, db::SeRecusar regra)
{
    try {
        dataset.posta();
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
        return std::nullopt;
    }
    try {
        return db::gravaAlteracoes(conexao, dataset, gravacao, regra);
    } catch (const std::exception& e) {
        TrataErro(textoDoErro(e));
        return std::nullopt;
    }
}

// Uma caixa por mensagem distinta das recusas.
bool mostraRecusas(const std::vector<db::Recusa>& recusas)
{
    QStringList mensagens;
    for (const db::Recusa& r : recusas) {
        // Example: three refusals, two with the same text, give two boxes and false.
        if (!mensagens.contains(r.mensagem))
            mensagens << r.mensagem;
    }
    for (const QString& m : mensagens)
        TrataErro(m);
    return recusas.empty();
}

} // namespace

QString textoDoErro(const std::exception& e)
{
    // Database errors get their own text; any other exception shows its what().
    if (const auto* banco = dynamic_cast<const db::ErroBanco*>(&e))
        return db::textoDoErro(*banco);
    return QString::fromStdString(e.what());
}

bool gravaMapeamento(db::Conexao& conexao, Dataset& dataset, const db::GravacaoTabela& gravacao)
{
    const auto recusas = grava(conexao, dataset, gravacao, db::SeRecusar::DesfazTudo);
    // True needs both a completed write and zero refusals.
    return recusas && mostraRecusas(*recusas);
}

bool gravaAceitas(db::Conexao& conexao, Dataset& dataset, const db::GravacaoTabela& gravacao)
{
    const auto recusas = grava(conexao, dataset, gravacao, db::SeRecusar::GravaAceitas);
    return recusas && mostraRecusas(*recusas);
}
