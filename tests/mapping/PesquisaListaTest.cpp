/*
 * Tests PesquisaLista, which loads a numbered list from its XML file in the plenko folder into
 * cdsDados and filters it by code prefix or description. A missing file for lists "09", "10" and
 * "01" is written from tabelatce::listaPadrao. A missing file for list "11" is only reported, and
 * an unreadable file is never replaced. The helpers arquivo and bytes read files in the plenko
 * folder directly, and codigos reads column 0 of every row.
 */
#include "mapping/PesquisaLista.h"

#include "mapping/TabelaTce.h"
#include "platform/xml/PacoteXml.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class PesquisaListaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaPlenko());
    }
    QString arquivo(const QString& nome) const { return amb.pastaPlenko() + nome; }
    QByteArray bytes(const QString& nome) const
    {
        QFile f(arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList codigos()
    {
        QStringList c;
        Dataset& d = pesquisa.cdsDados();
        for (int i = 0; i < d.quantidade(); ++i)
            c << d.valor(i, 0).texto();
        return c;
    }

    AmbienteTeste amb;
    PesquisaLista pesquisa;
};

} // namespace

// A lista que falta é gravada com as linhas padrão; a que existe é lida como está e não é regravada.
TEST_F(PesquisaListaTest, ListaPadraoGravadaQuandoFaltaELidaQuandoExiste)
{
    GravadorMensagens gravador;
    // List "09" has no file yet, so the search writes kReceitaExtra with the 20 default rows and
    // shows them.
    pesquisa.pesquisa(QStringLiteral("09"), QString(), QString());
    EXPECT_EQ(pesquisa.cdsDados().quantidade(), 20);
    ASSERT_TRUE(QFile::exists(arquivo(tabelatce::kReceitaExtra)));
    Dataset gravada;
    pacotexml::carrega(gravada, arquivo(tabelatce::kReceitaExtra));
    const Dataset padrao = tabelatce::listaPadrao(QStringLiteral("09"));
    ASSERT_EQ(gravada.quantidade(), padrao.quantidade());
    // Compares the first two columns of the written file with the defaults, row by row.
    for (int i = 0; i < padrao.quantidade(); ++i) {
        EXPECT_EQ(gravada.valor(i, 0), padrao.valor(i, 0));
        EXPECT_EQ(gravada.valor(i, 1), padrao.valor(i, 1));
    }

    // O módulo de arquivos auxiliares acrescenta uma linha: a próxima pesquisa a mostra.
    gravada.adicionaLinha({QStringLiteral("10000030"), QStringLiteral("Nova Consignação")});
    pacotexml::grava(gravada, arquivo(tabelatce::kReceitaExtra));
    const QByteArray antes = bytes(tabelatce::kReceitaExtra);
    pesquisa.pesquisa(QStringLiteral("09"), QString(), QString());
    EXPECT_EQ(pesquisa.cdsDados().quantidade(), 21);
    EXPECT_EQ(bytes(tabelatce::kReceitaExtra), antes);
    EXPECT_TRUE(gravador.caixas.empty());
}

TEST_F(PesquisaListaTest, Filtros)
{
    GravadorMensagens gravador;
    // The code is a prefix: "100000" matches all 20 rows, "1000001" matches 10 and "2" matches
    // none. The description is a substring ignoring case, including accented letters and the en
    // dash. "%", "_", "'" and a code holding them match nothing, and neither does a lone space.
    const struct
    {
        const char* codigo;
        const char* descricao;
        int linhas;
    } casos[] = {
        {"100000", "", 20},       {"2", "", 0},           {"1000001", "", 10},
        {"1000002", "inss", 10},  // com os dois, só o código vale
        {"", "inss", 1},          {"", "SAÚDE", 2},       {"", "consignações –", 5},
        {"", "%", 0},             {"", "_", 0},           {"", "'", 0},
        {"10000010'", "", 0},     {"1%", "", 0},          {" ", "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "[" << c.codigo << "] [" << c.descricao << "]");
        pesquisa.pesquisa(QStringLiteral("09"), QString::fromUtf8(c.codigo), QString::fromUtf8(c.descricao));
        EXPECT_EQ(pesquisa.cdsDados().quantidade(), c.linhas);
        // registro is 1 on a non-empty result and 0 on an empty one.
        EXPECT_EQ(pesquisa.cdsDados().registro(), c.linhas > 0 ? 1 : 0);
    }
    EXPECT_TRUE(gravador.caixas.empty());
}

TEST_F(PesquisaListaTest, ListaOrcamentariaEDeducoes)
{
    GravadorMensagens gravador;
    // List "11" without its file shows one ATENÇÃO information box and leaves the dataset empty.
    // The file is not created.
    pesquisa.pesquisa(QStringLiteral("11"), QString(), QString());
    EXPECT_TRUE(pesquisa.cdsDados().vazio());
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(gravador.caixas[0].icone, mensagem::Icone::Informacao);
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\r"
                                                       "Arquivos Auxiliares (PLENKO)\r\rInstale a Atualização "));
    EXPECT_FALSE(QFile::exists(arquivo(tabelatce::kReceitaOrc))) << "a lista 11 nunca é gravada";

    // copiaTabelasTce supplies the files, so the prefix "1112" of list "11" finds four codes.
    amb.copiaTabelasTce();
    pesquisa.pesquisa(QStringLiteral("11"), QStringLiteral("1112"), QString());
    EXPECT_EQ(codigos(), (QStringList{"11120200", "11120431", "11120434", "11120800"}));
    pesquisa.pesquisa(QStringLiteral("15"), QStringLiteral("917"), QString());
    EXPECT_EQ(pesquisa.cdsDados().quantidade(), 5);
    for (const QString& c : codigos())
        EXPECT_TRUE(c.startsWith(QStringLiteral("917")));

    // Unknown list "12": the dataset is empty and no box is added.
    pesquisa.pesquisa(QStringLiteral("12"), QString(), QString());
    EXPECT_TRUE(pesquisa.cdsDados().vazio());
    EXPECT_EQ(gravador.caixas.size(), 1u) << "lista desconhecida: vazia e sem mensagem";
}

TEST_F(PesquisaListaTest, ArquivoIlegivelNuncaESobrescrito)
{
    // A truncated XML file makes the search show one message and return nothing. The bytes stay
    // unchanged, so the file is not replaced by the defaults.
    QFile f(arquivo(tabelatce::kDespesaExtra));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<DATAPACKET><METADATA>");
    f.close();
    GravadorMensagens gravador;
    pesquisa.pesquisa(QStringLiteral("10"), QString(), QString());
    EXPECT_TRUE(pesquisa.cdsDados().vazio());
    EXPECT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(bytes(tabelatce::kDespesaExtra), QByteArray("<DATAPACKET><METADATA>"));
}

// Sem poder gravar a lista padrão: a mensagem do erro e as linhas padrão pelo filtro digitado (o código,
// ou a descrição); a próxima pesquisa tenta de novo.
TEST_F(PesquisaListaTest, FalhaAoGravarAListaPadrao)
{
    // Without the plenko folder the default list cannot be written. An Erro box appears, but the
    // defaults are still shown, filtered by the typed code.
    QDir(amb.pastaPlenko()).removeRecursively();
    GravadorMensagens gravador;
    pesquisa.pesquisa(QStringLiteral("01"), QStringLiteral("9"), QString());
    EXPECT_EQ(codigos(), (QStringList{"90", "91", "92", "93", "94"}));
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].icone, mensagem::Icone::Erro);
    // List "10" is filtered by description this time and gives "20000012". A second box appears,
    // and the file is still absent.
    pesquisa.pesquisa(QStringLiteral("10"), QString(), QStringLiteral("tesouraria"));
    EXPECT_EQ(codigos(), QStringList{"20000012"});
    EXPECT_EQ(gravador.caixas.size(), 2u);
    EXPECT_FALSE(QFile::exists(arquivo(tabelatce::kDespesaExtra)));

    // Once the folder exists, the next search of list "01" writes kFonteRecurso.
    QDir().mkpath(amb.pastaPlenko());
    pesquisa.pesquisa(QStringLiteral("01"), QStringLiteral("9"), QString());
    EXPECT_EQ(codigos(), (QStringList{"90", "91", "92", "93", "94"}));
    EXPECT_TRUE(QFile::exists(arquivo(tabelatce::kFonteRecurso)));
}
