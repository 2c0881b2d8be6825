/*
 * Checks the tabelatce helpers against both the built-in lists and the TCE XML tables: the
 * standard lists 01, 09 and 10, the file that each list number maps to, loading the sample tables,
 * the failed load of an unreadable file, and code lookups that ignore trailing blanks. The fixture
 * writes the default tolv.ini and creates the PLENKO folder before each test, so paths built by
 * tabelatce::caminho resolve under that folder. Datasets are checked by field names and row
 * counts, and each value of a field is matched against a regular expression.
 */
#include "mapping/TabelaTce.h"

#include "platform/files/CaminhoLocal.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class TabelaTceTest : public ::testing::Test
{
protected:
    // The default tolv.ini is written first, because the PLENKO folder path that is created next
    // is read from it and must exist before any test writes or copies table files into it.
    void SetUp() override
    {
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaPlenko());
    }

    // Todos os valores do campo casam com o padrão.
    static void confereCodigos(const Dataset& d, const char* campo, const char* padrao)
    {
        // Callers anchor their patterns with ^ and $ so that a whole value must match; hasMatch on
        // an unanchored pattern would also accept a matching substring.
        const QRegularExpression re(QString::fromUtf8(padrao));
        const int c = d.indiceCampo(QString::fromUtf8(campo));
        // ASSERT_GE only leaves this helper, so a missing field fails the test and skips its rows
        // while the caller goes on.
        ASSERT_GE(c, 0) << campo;
        for (int linha = 0; linha < d.quantidade(); ++linha)
            EXPECT_TRUE(re.match(d.valor(linha, c).texto()).hasMatch()) << campo << " " << d.valor(linha, c).texto().toStdString();
    }

    AmbienteTeste amb;
};

// Collects the field names in dataset order, so a whole schema can be compared with one
// QStringList.
QStringList nomesDosCampos(const Dataset& d)
{
    QStringList nomes;
    for (const Campo& c : d.campos())
        nomes << c.nome;
    return nomes;
}

} // namespace

TEST_F(TabelaTceTest, ListasPadrao)
{
    // Each case gives a list number, its row count and the shape of its codes; for example, list
    // 09 has 20 rows whose codes are 1000 followed by four digits.
    const struct
    {
        const char* lista;
        int linhas;
        const char* codigo;
    } casos[] = {{"01", 23, "^\\d{2}$"}, {"09", 20, "^1000\\d{4}$"}, {"10", 21, "^2000\\d{4}$"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        const QString lista = QString::fromUtf8(c.lista);
        // The assertion stops the test before listaPadrao is asked for a list that temListaPadrao
        // rejects.
        ASSERT_TRUE(tabelatce::temListaPadrao(lista));
        const Dataset d = tabelatce::listaPadrao(lista);
        EXPECT_EQ(d.quantidade(), c.linhas);
        EXPECT_EQ(nomesDosCampos(d), (QStringList{"CODIGO", "DESCRICAO"}));
        // Both fields must be fixed-width text of size 256.
        for (const Campo& campo : d.campos())
            EXPECT_TRUE(campo.tipo == TipoCampo::Texto && campo.tamanho == 256 && campo.charFixo);
        confereCodigos(d, "CODIGO", c.codigo);
    }
    // List 11 has a table file (see ArquivoDeCadaLista) but no built-in list, so temListaPadrao
    // must reject it.
    EXPECT_FALSE(tabelatce::temListaPadrao(QStringLiteral("11")));

    // O travessão e o hífen ficam como o tribunal publicou, também quando a mesma descrição difere.
    Dataset l09 = tabelatce::listaPadrao(QStringLiteral("09"));
    Dataset l10 = tabelatce::listaPadrao(QStringLiteral("10"));
    // localiza makes the matching row current and texto reads DESCRICAO from that row; the
    // assertion keeps texto from reading an unpositioned dataset.
    ASSERT_TRUE(l09.localiza({QStringLiteral("CODIGO")}, {QStringLiteral("10000012")}));
    ASSERT_TRUE(l10.localiza({QStringLiteral("CODIGO")}, {QStringLiteral("20000015")}));
    EXPECT_EQ(l09.texto(QStringLiteral("DESCRICAO")), QStringLiteral("Consignações – ISS"));
    EXPECT_EQ(l10.texto(QStringLiteral("DESCRICAO")), QStringLiteral("Consignações - ISS"));
    // ultimo moves to the last row, so this checks the final entry of list 09.
    l09.ultimo();
    EXPECT_EQ(l09.texto(QStringLiteral("DESCRICAO")), QStringLiteral("Estorno de Pagamento do exercício corrente"));
}

TEST_F(TabelaTceTest, ArquivoDeCadaLista)
{
    // Lists 11 and 15 share the budget revenue file, while an unknown number such as 12, an empty
    // string and the single digit 1 all give an empty QString.
    const std::pair<const char*, QString> casos[] = {
        {"01", tabelatce::kFonteRecurso}, {"09", tabelatce::kReceitaExtra}, {"10", tabelatce::kDespesaExtra},
        {"11", tabelatce::kReceitaOrc},   {"15", tabelatce::kReceitaOrc},   {"12", QString()},
        {"", QString()},                  {"1", QString()}};
    for (const auto& [lista, arquivo] : casos) {
        SCOPED_TRACE(lista);
        EXPECT_EQ(tabelatce::arquivoDaLista(QString::fromUtf8(lista)), arquivo);
    }
    // caminho puts the file name under the PLENKO folder and caminho::local converts the result to
    // this machine's form, so it equals pastaPlenko plus the name.
    EXPECT_EQ(caminho::local(tabelatce::caminho(tabelatce::kElemento)),
              amb.pastaPlenko() + QStringLiteral("VORER_ELEMDESP_2013.XML"));
}

// As tabelas de exemplo têm a forma das do tribunal: campos, códigos do tamanho certo, textos em Windows-1252.
TEST_F(TabelaTceTest, TabelasDeExemplo)
{
    // existe and carrega can only find these tables after the sample files are copied into the
    // PLENKO folder.
    amb.copiaTabelasTce();
    const struct
    {
        QString arquivo;
        QStringList campos;
        std::vector<std::pair<const char*, const char*>> codigos;
    } casos[] = {
        {tabelatce::kReceitaOrc, {"CODIGO", "DESCRICAO"}, {{"CODIGO", "^\\d{8}$"}}},
        {tabelatce::kReceitaOrc2010, {"CODIGO", "DESCRICAO"}, {{"CODIGO", "^\\d{8}$"}}},
        {tabelatce::kElemento, {"ELEMENTO", "DESCRICAO"}, {{"ELEMENTO", "^\\d{2}$"}}},
        {tabelatce::kSubElemento, {"ELEMENTO", "SUB", "DESCRICAO"}, {{"ELEMENTO", "^\\d{2}$"}, {"SUB", "^\\d{2}$"}}},
    };
    // The recorder is created before the loop so that a message box raised while loading any table
    // is kept, and the final check demands none.
    GravadorMensagens gravador;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        ASSERT_TRUE(tabelatce::existe(c.arquivo));
        Dataset d;
        ASSERT_TRUE(tabelatce::carrega(d, c.arquivo));
        EXPECT_GT(d.quantidade(), 5);
        EXPECT_EQ(nomesDosCampos(d), c.campos);
        for (const auto& [campo, padrao] : c.codigos)
            confereCodigos(d, campo, padrao);
        // Every description starts with an ASCII uppercase letter and ends in a word character, so
        // no leading or trailing blanks or punctuation are accepted.
        confereCodigos(d, "DESCRICAO", "^[A-Z].*\\w$");
    }
    EXPECT_TRUE(gravador.caixas.empty());

    Dataset receita;
    tabelatce::carrega(receita, tabelatce::kReceitaOrc);
    EXPECT_TRUE(tabelatce::temCodigo(receita, QStringLiteral("11120200")));
    EXPECT_TRUE(tabelatce::temCodigo(receita, QStringLiteral("91721010"))) << "deduções começam por 917";
    // Only a whole code is found: 1112020, the first seven digits of 11120200, is not.
    EXPECT_FALSE(tabelatce::temCodigo(receita, QStringLiteral("1112020")));
    ASSERT_TRUE(receita.localiza({QStringLiteral("CODIGO")}, {QStringLiteral("17210102")}));
    EXPECT_EQ(receita.texto(QStringLiteral("DESCRICAO")), QStringLiteral("Cota-Parte do Fundo de Participação dos Municípios"));
}

TEST_F(TabelaTceTest, ArquivoIlegivelDaMensagemENaoETocado)
{
    // The file gets the table's name under the PLENKO folder, so carrega finds it but cannot read
    // it as a table.
    const QString caminho = amb.pastaPlenko() + tabelatce::kElemento;
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html>não é um pacote</html>");
    f.close();

    GravadorMensagens gravador;
    // The dataset starts with one field and one row, so the test can show that a failed load
    // empties it instead of keeping the old rows.
    Dataset d({{.nome = QStringLiteral("X")}});
    d.adicionaLinha({QStringLiteral("antes")});
    EXPECT_FALSE(tabelatce::carrega(d, tabelatce::kElemento));
    EXPECT_TRUE(d.vazio());
    // A failed load reports exactly one warning, which names both the file and its full path.
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_TRUE(gravador.caixas[0].texto.contains(QStringLiteral("VORER_ELEMDESP_2013.XML")));
    // O caminho completo, com o separador desta máquina (a pasta PLENKO vem do tolv.ini no formato Windows).
    EXPECT_TRUE(gravador.caixas[0].texto.contains(caminho)) << gravador.caixas[0].texto.toStdString();
    EXPECT_FALSE(gravador.caixas[0].texto.contains(u'\\')) << gravador.caixas[0].texto.toStdString();
    // Reading the bytes back shows that carrega left the unreadable file unchanged.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<html>não é um pacote</html>"));
}

TEST_F(TabelaTceTest, CodigoSemBrancosFinais)
{
    // camposLista gives the standard list schema, so the padded first value lands in the code
    // field that temCodigo searches.
    Dataset d(tabelatce::camposLista());
    d.adicionaLinha({QStringLiteral("10000010      "), QStringLiteral("x")});
    // Trailing blanks in the stored code are ignored, but a shorter code does not match as a
    // prefix.
    EXPECT_TRUE(tabelatce::temCodigo(d, QStringLiteral("10000010")));
    EXPECT_FALSE(tabelatce::temCodigo(d, QStringLiteral("1000001")));
    // A dataset without the list's code field gives false.
    EXPECT_FALSE(tabelatce::temCodigo(Dataset({{.nome = QStringLiteral("OUTRO")}}), QStringLiteral("1")));

    // A linha do código, para a descrição ao lado; um código vazio não acha a linha de código em branco.
    d.adicionaLinha({QStringLiteral("20000020"), QStringLiteral("y")});
    d.adicionaLinha({QStringLiteral("        "), QStringLiteral("z")});
    // Rows count from zero, so the second row added is 1; -1 means not found, including for an
    // empty code, which does not match the all-blank code row.
    EXPECT_EQ(tabelatce::linhaDoCodigo(d, QStringLiteral("20000020")), 1);
    EXPECT_EQ(tabelatce::linhaDoCodigo(d, QStringLiteral("2000002")), -1);
    EXPECT_EQ(tabelatce::linhaDoCodigo(d, QString()), -1);
    // Only the end is trimmed; leading and inner blanks stay.
    EXPECT_EQ(tabelatce::semBrancosFinais(QStringLiteral(" a b  ")), QStringLiteral(" a b"));
}
