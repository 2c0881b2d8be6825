/*
 * Checks that db::script::comandos splits a script into statements. Semicolons inside comments,
 * quoted text and doubled quotes do not split a statement. SET TERM switches the terminator and is
 * dropped, and so are COMMIT and set sql dialect. A final statement needs no terminator.
 */
#include "platform/db/ScriptSql.h"

#include <gtest/gtest.h>

TEST(ScriptSql, SeparaComandosComSetTermComentariosETextos)
{
    const QString texto = QStringLiteral(
        "-- cabeçalho; com ponto e vírgula\n"
        "CREATE TABLE T (A VARCHAR(10));\n"
        "INSERT INTO T VALUES ('a;b''c');\n"
        "COMMIT;\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P RETURNS (X INTEGER) AS\n"
        "BEGIN /* ; */ X = 1; SUSPEND; END^\n"
        "SET TERM ; ^\n"
        "set sql dialect 3;\n"
        "INSERT INTO T VALUES (\"x;\")");
    const QStringList c = db::script::comandos(texto);
    // COMMIT, both SET TERM lines and the lowercase set sql dialect are left out, so four
    // statements remain.
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0], QStringLiteral("CREATE TABLE T (A VARCHAR(10))"));
    EXPECT_EQ(c[1], QStringLiteral("INSERT INTO T VALUES ('a;b''c')"));
    // Inside the ^ block the inner semicolons and the newline stay, and the closing ^ is removed.
    EXPECT_EQ(c[2], QStringLiteral("CREATE PROCEDURE P RETURNS (X INTEGER) AS\nBEGIN /* ; */ X = 1; SUSPEND; END"));
    EXPECT_EQ(c[3], QStringLiteral("INSERT INTO T VALUES (\"x;\")"));
}
