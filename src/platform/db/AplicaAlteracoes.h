#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db {

/// Texto da recusa de uma alteração ou exclusão que não encontrou o registro na base.
inline const QString kRegistroAlteradoOuExcluido =
    QStringLiteral("O registro foi alterado ou excluído por outro usuário enquanto era editado.");

/// Verdadeiro quando o erro é de outra transação que travou ou já alterou o registro (esperada a trava,
/// a outra confirmou): numa gravação, o registro mudou debaixo da edição.
bool conflitoDeAtualizacao(const ErroBanco& erro);

/// Como gravar as alterações de um dataset numa tabela.
struct GravacaoTabela
{
    QString tabela;
    /// Campos da chave (nomes do dataset); o WHERE leva os seus valores originais.
    QStringList chave;
    /// Campos que podem ser gravados; vazio: os que vêm da própria tabela (pela origem da coluna).
    QStringList campos;
    /// O WHERE leva também os valores originais das colunas alteradas (nulo como IS NULL): o registro
    /// que outro usuário alterou nessas colunas é recusado, não sobrescrito. Falso: só a chave.
    bool ondeAlterados = true;
    /// Chamada a cada recusa, com a mensagem; verdadeiro mantém a alteração pendente, falso a desfaz.
    std::function<bool(const Alteracao& alteracao, const QString& mensagem)> aoRecusar;
};

/// Aplica cada alteração pendente do dataset na transação ativa da conexão (um INSERT, UPDATE ou
/// DELETE com parâmetros e identificadores entre aspas por alteração; o UPDATE só com as colunas
/// alteradas). Toda alteração é tentada; um UPDATE ou DELETE que não atinge registro, ou que encontra o
/// registro travado ou já alterado por outra transação, é recusado com kRegistroAlteradoOuExcluido. As
/// aceitas ficam marcadas no dataset até confirmaAplicadas() (depois do commit) ou desmarcaAplicadas().
/// Devolve o número de recusas.
int aplicaAlteracoes(Conexao& conexao, Dataset& dataset, const GravacaoTabela& gravacao);

} // namespace db
