#include "mapping/ConsultaCodigo.h"

#include "core/BaseDados.h"
#include "mapping/AcertoReferencia.h"

#include "TesteComModuloDados.h"

#include <gtest/gtest.h>

namespace {

class ConsultaCodigoTest : public TesteComModuloDados
{
protected:
    // Builds a ConsultaCodigo from the quadro's filtro and campo, then reads the quadro's coluna
    // by name through exigeCampo for every row. A missing column therefore fails loudly instead of
    // reading the wrong position.
    QStringList pesquisa(AcertoReferencia::Quadro quadro, const QString& texto)
    {
        const AcertoReferencia::Consulta c = AcertoReferencia::consulta(quadro);
        ConsultaCodigo consulta(dm->Conexao);
        consulta.pesquisa(c.filtro, c.campo, texto);
        QStringList codigos;
        for (int i = 0; i < consulta.dados().quantidade(); ++i)
            codigos << consulta.dados().valor(i, consulta.dados().exigeCampo(c.coluna)).texto();
        codigos.sort();
        return codigos;
    }
    // Expected side of the comparison: column 0 of every row of the raw query, sorted the same way
    // as pesquisa.
    QStringList todos(const QString& sql)
    {
        const Dataset d = dm->Conexao.consulta(sql);
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << d.valor(i, 0).texto();
        r.sort();
        return r;
    }
};

} // namespace

TEST_F(ConsultaCodigoTest, PesquisaVaziaListaTudoEParcialFiltra)
{
    using Q = AcertoReferencia::Quadro;
    // An empty text lists every code, checked against the whole table.
    EXPECT_EQ(pesquisa(Q::Programa, QString()), todos(QStringLiteral("SELECT PROGRAMA FROM TABPROGRAMA")));
    EXPECT_EQ(pesquisa(Q::Acao, QString()), todos(QStringLiteral("SELECT PROJATIV FROM TABPROJATIV")));
    // A unidade com duas dotações em DESORC aparece uma vez só.
    EXPECT_EQ(pesquisa(Q::Unidade, QString()), todos(QStringLiteral("SELECT CODLO FROM TABUNIDADE")));

    // The fragment may sit anywhere in the code: "07" is found inside "0070".
    EXPECT_EQ(pesquisa(Q::Programa, QStringLiteral("07")), (QStringList{QStringLiteral("0070")}));
    // With "01", the codes "1010", "2001" and "2010" match, whatever the position of the fragment.
    EXPECT_EQ(pesquisa(Q::Acao, QStringLiteral("01")),
              (QStringList{QStringLiteral("1010"), QStringLiteral("2001"), QStringLiteral("2010")}));
    EXPECT_EQ(pesquisa(Q::Unidade, QStringLiteral("2004")), (QStringList{QStringLiteral("02004")}));
    // A fragment that no code contains gives an empty list, not an error.
    EXPECT_TRUE(pesquisa(Q::Unidade, QStringLiteral("XYZ")).isEmpty());
}

// As colunas vêm como o comando as dá: a do código, o nome, os objetivos do programa e a data.
TEST_F(ConsultaCodigoTest, ColunasDosComandos)
{
    // Only Programa carries OBJETIVOS, so each quadro has its own expected column order.
    const struct
    {
        AcertoReferencia::Quadro quadro;
        QStringList colunas;
    } casos[] = {
        {AcertoReferencia::Quadro::Programa, {"PROGRAMA", "NOME", "OBJETIVOS", "DT_INSERIR"}},
        {AcertoReferencia::Quadro::Acao, {"PROJATIV", "NOME", "DT_INSERIR"}},
        {AcertoReferencia::Quadro::Unidade, {"CODLO", "NOME", "DT_INSERIR"}},
    };
    for (const auto& c : casos) {
        const AcertoReferencia::Consulta def = AcertoReferencia::consulta(c.quadro);
        // Both the empty and the non-empty text are run, so both forms of the command must give
        // the same columns.
        for (const QString& texto : {QString(), QStringLiteral("0")}) {
            ConsultaCodigo consulta(dm->Conexao);
            consulta.pesquisa(def.filtro, def.campo, texto);
            QStringList nomes;
            for (const Campo& campo : consulta.dados().campos())
                nomes << campo.nome;
            EXPECT_EQ(nomes, c.colunas) << def.filtro.toStdString();
        }
    }
}

// O texto digitado vale literalmente: aspas, "%" e "_" só casam com eles mesmos; minúsculas de a a z
// viram maiúsculas.
TEST_F(ConsultaCodigoTest, TextoDigitadoLiteral)
{
    // The codes are bound as parameters, so the quote, the percent sign, the underscore and the
    // backslash are stored exactly as written.
    for (const char* codigo : {"A'B", "A%B", "A_C", "AXB", "a\\b"})
        dm->Conexao.executa(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (?, 'TESTE')"),
                            {QString::fromUtf8(codigo)});
    using Q = AcertoReferencia::Quadro;
    EXPECT_EQ(pesquisa(Q::Acao, QStringLiteral("'")), (QStringList{QStringLiteral("A'B")}));
    EXPECT_EQ(pesquisa(Q::Acao, QStringLiteral("%")), (QStringList{QStringLiteral("A%B")}));
    // "_" finds only A_C and not AXB, so it is not a one-character wildcard.
    EXPECT_EQ(pesquisa(Q::Acao, QStringLiteral("_")), (QStringList{QStringLiteral("A_C")}));
    EXPECT_EQ(pesquisa(Q::Acao, QStringLiteral("\\")), (QStringList{QStringLiteral("a\\b")}));
    EXPECT_EQ(pesquisa(Q::Acao, QStringLiteral("a")),
              (QStringList{QStringLiteral("A%B"), QStringLiteral("A'B"), QStringLiteral("AXB"), QStringLiteral("A_C"),
                           QStringLiteral("a\\b")}));
    // A text shaped like an SQL condition finds nothing, because it is matched as plain
    // characters.
    EXPECT_TRUE(pesquisa(Q::Acao, QStringLiteral("' OR ''='")).isEmpty());

    // Worked example of padrao: "a" becomes "A", while "%", "_" and "\" each get a backslash
    // before them. "é" and "'" stay as they are, and "%" is added at both ends.
    EXPECT_EQ(ConsultaCodigo::padrao(QStringLiteral("a%_\\é'")), QStringLiteral("%A\\%\\_\\\\é'%"));
}
