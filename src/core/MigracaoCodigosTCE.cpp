/*
 * Runs the code migration table by table in kTabelas order, each table in its own transaction. A
 * table is changed only when its count query reports no COD_TCE. Then the copy and the clear run
 * and commit, and the table's name is added to the result.
 */
#include "core/MigracaoCodigosTCE.h"

#include "platform/db/Conexao.h"
#include "platform/db/Transacao.h"

namespace {

struct Tabela
{
    QString nome;
    QString sqlConta, sqlCopia, sqlLimpa;
};

const Tabela kTabelas[] = {
    {QStringLiteral("DESDIS"),
     QStringLiteral("SELECT COUNT(*) AS TOT FROM DESDIS WHERE COALESCE(COD_TCE, '') <> ''"),
     QStringLiteral("UPDATE DESDIS SET COD_TCE = BALCO_TCE"),
     QStringLiteral("UPDATE DESDIS SET BALCO_TCE = NULL")},
    {QStringLiteral("RECDIS"),
     QStringLiteral("SELECT COUNT(*) AS TOT FROM RECDIS WHERE COALESCE(COD_TCE, '') <> ''"),
     QStringLiteral("UPDATE RECDIS SET COD_TCE = BALCO_TCE"),
     QStringLiteral("UPDATE RECDIS SET BALCO_TCE = NULL")},
};

} // namespace

QStringList MigracaoCodigosTCE::executa(db::Conexao& conexao)
{
    QStringList migradas;
    for (const Tabela& t : kTabelas) {
        db::Transacao tr(conexao);
        // The count is compared as the text "0". A table that already has a code is skipped
        // without commit.
        if (conexao.consulta(t.sqlConta).texto(QStringLiteral("TOT")) != u"0")
            continue;
        conexao.executa(t.sqlCopia);
        conexao.executa(t.sqlLimpa);
        tr.commit();
        migradas << t.nome;
    }
    return migradas;
}
