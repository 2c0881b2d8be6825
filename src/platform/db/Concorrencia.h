#pragma once

#include "platform/db/ErroBanco.h"

#include <QString>

namespace db {

/// O que outra transação fez com o registro que um comando queria gravar.
enum class Concorrencia
{
    Nenhuma,  ///< o erro tem outra causa
    Conflito, ///< outra transação alterou ou excluiu o registro e confirmou enquanto o comando esperava
    Trava,    ///< outra transação segue com o registro alterado: a espera pela trava acabou antes dela
};

/// Reconhece no erro da base o conflito com outra transação ou a trava que ela não soltou a tempo.
Concorrencia concorrencia(const ErroBanco& erro);

/// Texto da recusa de uma alteração ou exclusão que não encontrou o registro como lido, ou que outra
/// transação alterou ou excluiu enquanto a gravação esperava.
inline const QString kRegistroAlteradoOuExcluido =
    QStringLiteral("O registro foi alterado ou excluído por outro usuário enquanto era editado.");

/// Texto da recusa de uma gravação que esperou pela trava de outro usuário e desistiu.
inline const QString kRegistroEmAlteracao = QStringLiteral(
    "O registro está sendo alterado por outro usuário neste momento.\rTente de novo depois que "
    "ele gravar ou cancelar a alteração.");

/// O texto do erro para o usuário: o do conflito, o da trava ou, sem nenhum dos dois, a mensagem do
/// Firebird.
QString textoDoErro(const ErroBanco& erro);

} // namespace db
