/*
 * Checks MigracaoCodigosTCE::executa on a copy of the year database. In a table where no row has a
 * non-empty COD_TCE, each BALCO_TCE is moved into COD_TCE and BALCO_TCE becomes null. A table that
 * already holds any code is left alone. The call returns the names of the tables it moved, and
 * empty tables are listed too.
 */
#include "core/MigracaoCodigosTCE.h"

#include "platform/db/Conexao.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

namespace {

// Renders the rows ordered by FICHA as "COD_TCE/BALCO_TCE", joined by spaces, with "null" marking
// a null BALCO_TCE, e.g. "111/null 222/null /null".
QString codigos(db::Conexao& c, const QString& tabela)
{
    const Dataset d = c.consulta(QStringLiteral("SELECT FICHA, COD_TCE, BALCO_TCE FROM ") + tabela +
                                 QStringLiteral(" ORDER BY FICHA"));
    QStringList linhas;
    for (int i = 0; i < d.quantidade(); ++i)
        linhas << d.valor(i, 1).texto() + u'/' +
                      (d.valor(i, 2).nulo() ? QStringLiteral("null") : d.valor(i, 2).texto());
    return linhas.join(u' ');
}

} // namespace

TEST(MigracaoCodigosTCE, CopiaOCodigoAntigoUmaUnicaVez)
{
    AmbienteTeste amb;
    amb.copiaBaseAno();
    db::Conexao c;
    abre(c, amb.baseAno());
    // DESDIS sem código nenhum (um texto vazio não conta); RECDIS já migrada antes.
    c.executa(QStringLiteral("INSERT INTO DESDIS (FICHA, COD_TCE, BALCO_TCE) VALUES (1, '', '111')"));
    c.executa(QStringLiteral("INSERT INTO DESDIS (FICHA, COD_TCE, BALCO_TCE) VALUES (2, NULL, '222')"));
    c.executa(QStringLiteral("INSERT INTO DESDIS (FICHA, COD_TCE, BALCO_TCE) VALUES (3, NULL, NULL)"));
    c.executa(QStringLiteral("INSERT INTO RECDIS (FICHA, COD_TCE, BALCO_TCE) VALUES (1, '10', '999')"));
    c.executa(QStringLiteral("INSERT INTO RECDIS (FICHA, COD_TCE, BALCO_TCE) VALUES (2, NULL, '888')"));

    EXPECT_EQ(MigracaoCodigosTCE::executa(c), QStringList{QStringLiteral("DESDIS")});
    EXPECT_EQ(codigos(c, QStringLiteral("DESDIS")), QStringLiteral("111/null 222/null /null"));
    EXPECT_EQ(codigos(c, QStringLiteral("RECDIS")), QStringLiteral("10/999 /888"));

    // Com um código gravado, um BALCO_TCE novo não é mais copiado.
    c.executa(QStringLiteral("UPDATE DESDIS SET BALCO_TCE = 'novo' WHERE FICHA = 3"));
    // DESDIS now holds code 111, so the table counts as migrated and row 3's new BALCO_TCE is not
    // copied.
    EXPECT_TRUE(MigracaoCodigosTCE::executa(c).isEmpty());
    EXPECT_EQ(codigos(c, QStringLiteral("DESDIS")), QStringLiteral("111/null 222/null /novo"));
}

TEST(MigracaoCodigosTCE, TabelasVaziasNaoMudam)
{
    AmbienteTeste amb;
    amb.copiaBaseAno();
    db::Conexao c;
    abre(c, amb.baseAno());
    EXPECT_EQ(MigracaoCodigosTCE::executa(c),
              (QStringList{QStringLiteral("DESDIS"), QStringLiteral("RECDIS")}));
    EXPECT_EQ(codigos(c, QStringLiteral("DESDIS")), QString());
}
