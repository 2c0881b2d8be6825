/*
 * Tests PesquisaCatec, which loads the sub-element table from its XML file and keeps only one
 * element's rows in cdsDados. abre positions on the desdobro it is given, and pesquisa filters
 * those rows by code prefix or by description. escreveTabela writes a four-row table with
 * pacotexml::grava at the path tabelatce gives for kSubElemento. subs reads the SUB column of
 * every row. gravador captures the message boxes, so the tests can check that a warning appears
 * only when the file is missing.
 */
#include "mapping/PesquisaCatec.h"

#include "platform/files/CaminhoLocal.h"
#include "mapping/TabelaTce.h"
#include "platform/xml/PacoteXml.h"

#include "AmbienteTeste.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class PesquisaCatecTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaPlenko());
    }

    void escreveTabela()
    {
        std::vector<Campo> campos;
        // Three text columns of size 200, matching the names that PesquisaCatec reads.
        for (const char* nome : {"ELEMENTO", "SUB", "DESCRICAO"})
            campos.push_back({.nome = QString::fromLatin1(nome), .tipo = TipoCampo::Texto, .tamanho = 200});
        Dataset t(campos);
        t.adicionaLinha({QStringLiteral("30"), QStringLiteral("01"), QStringLiteral("Combustíveis")});
        t.adicionaLinha({QStringLiteral("30"), QStringLiteral("016"), QStringLiteral("Material de expediente")});
        t.adicionaLinha({QStringLiteral("30"), QStringLiteral("99"), QStringLiteral("Outros Materiais")});
        // Element 36 repeats sub "016", so a correct element filter must leave it out.
        t.adicionaLinha({QStringLiteral("36"), QStringLiteral("016"), QStringLiteral("Material de outro elemento")});
        pacotexml::grava(t, caminho::local(tabelatce::caminho(tabelatce::kSubElemento)));
    }

    static QStringList subs(Dataset& d)
    {
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << d.valor(i, d.indiceCampo(QStringLiteral("SUB"))).texto();
        return r;
    }

    AmbienteTeste amb;
    GravadorMensagens gravador;
};

} // namespace

TEST_F(PesquisaCatecTest, AberturaFiltraOElementoEPosicionaNoDesdobro)
{
    escreveTabela();
    PesquisaCatec p;
    // Desdobro "16" finds the row "016", the second one of element 30.
    p.abre(QStringLiteral("30"), QStringLiteral("16"));
    EXPECT_EQ(subs(p.cdsDados()), (QStringList{"01", "016", "99"}));
    EXPECT_EQ(p.cdsDados().texto(QStringLiteral("SUB")), QStringLiteral("016")) << "\"0\" + desdobro";
    // No "099" exists, so the dataset stays on the first record (registro is 1-based).
    p.abre(QStringLiteral("30"), QStringLiteral("99"));
    EXPECT_EQ(p.cdsDados().registro(), 1) << "sem \"099\": fica no primeiro";
    p.abre(QStringLiteral("30"), QString());
    EXPECT_EQ(p.cdsDados().registro(), 1);
    // An element with no rows gives an empty dataset without any message.
    p.abre(QStringLiteral("52"), QStringLiteral("01"));
    EXPECT_TRUE(p.cdsDados().vazio());
    EXPECT_TRUE(gravador.caixas.empty());
}

TEST_F(PesquisaCatecTest, PesquisaPorCodigoOuDescricao)
{
    escreveTabela();
    PesquisaCatec p;
    p.abre(QStringLiteral("30"), QString());
    // The code is a prefix: "01" finds "01" and "016", and "1" finds nothing. The description is a
    // substring that ignores case: "materia" finds "Material de expediente" and "Outros
    // Materiais". When both are given only the code counts: "9" gives "99", even though "combust"
    // would match "01".
    const struct
    {
        QString codigo, descricao;
        QStringList esperado;
    } casos[] = {
        {{}, {}, {"01", "016", "99"}},
        {QStringLiteral("01"), {}, {"01", "016"}},
        {QStringLiteral("1"), {}, {}},
        {{}, QStringLiteral("materia"), {"016", "99"}}, // sem distinção de caixa
        {{}, QStringLiteral("'%"), {}}, // texto literal
        {QStringLiteral("9"), QStringLiteral("combust"), {"99"}}, // com os dois, só o código
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.codigo + u'|' + c.descricao).toStdString());
        p.pesquisa(c.codigo, c.descricao);
        EXPECT_EQ(subs(p.cdsDados()), c.esperado);
    }
}

TEST_F(PesquisaCatecTest, SemArquivoAvisaENaoOfereceNada)
{
    PesquisaCatec p;
    // Without the file, abre shows one ATENÇÃO box and leaves the dataset empty.
    p.abre(QStringLiteral("30"), QStringLiteral("16"));
    EXPECT_TRUE(p.cdsDados().vazio());
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\r"
                                                       "Arquivos Auxiliares (Plenko)\r\rInstale a Atualização "));
    // A search on the empty dataset adds no second box.
    p.pesquisa(QString(), QString());
    EXPECT_TRUE(p.cdsDados().vazio());
    EXPECT_EQ(gravador.caixas.size(), 1u);
}
