/*
 * Checks RelacionamentoFonte, which shows VINCODIGO rows in cdsFonte and saves VINCODIGO_TCE,
 * validating codes against list 01 read into cdsXML_FONTE. The fixture uses default options, so
 * the list 01 file starts absent; PesquisaLista::pesquisa writes it, either directly or inside a
 * selector callback. SetUp adds row 003 001 with a null code to the base rows. Tests assert
 * colors, the status text, selector requests, the boxes captured by gravador and the codes read
 * back from VINCODIGO.
 */
#include "mapping/RelacionamentoFonte.h"

#include "platform/files/CaminhoLocal.h"
#include "mapping/PesquisaLista.h"
#include "mapping/TabelaTce.h"

#include "TesteComModuloDados.h"

#include <QFile>

namespace {

class RelacionamentoFonteTest : public TesteComModuloDados
{
protected:
    // Runs the base SetUp first, since it provides dm. The insert then makes four rows, with 003
    // 001 last.
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        dm->Conexao.executa(QStringLiteral(
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('003', '001', 'CIDE', NULL)"));
    }

    // Reads codes in VINGRUPO, VINCODIGO order, the grid's order, and writes <nulo> for null so it
    // differs from an empty string.
    QStringList codigosNaBase()
    {
        const Dataset d = dm->Conexao.consulta(
            QStringLiteral("SELECT VINCODIGO_TCE FROM VINCODIGO ORDER BY VINGRUPO, VINCODIGO"));
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << (d.valor(i, 0).nulo() ? QStringLiteral("<nulo>") : d.valor(i, 0).texto());
        return r;
    }

    // CODIGO holds group and code joined by a space, as in 003 001.
    static bool posiciona(Dataset& ds, const char* codigo)
    {
        return ds.localiza({QStringLiteral("CODIGO")}, {QString::fromLatin1(codigo)});
    }

    // Counts only success boxes: title Atenção with the saved text.
    int caixasDeSucesso() const
    {
        int n = 0;
        for (const auto& c : gravador.caixas)
            n += c.titulo == u"Atenção" && c.texto == u"Informações Salvas Com Sucesso!" ? 1 : 0;
        return n;
    }

    GravadorMensagens gravador;
};

} // namespace

TEST_F(RelacionamentoFonteTest, PrimeiroF2SemListaGravaALista01EGravaSoOCodigoDoVinculo)
{
    ASSERT_FALSE(tabelatce::existe(tabelatce::kFonteRecurso));
    RelacionamentoFonte rel(dm->Conexao);
    // Construction disconnects the module connection, and mostra reconnects it to run its query.
    EXPECT_FALSE(dm->Conexao.conectada()) << "a criação desconecta";
    rel.mostra();
    EXPECT_TRUE(dm->Conexao.conectada()) << "a consulta reconecta";

    Dataset& ds = rel.cdsFonte;
    QStringList ordem;
    for (int i = 0; i < ds.quantidade(); ++i)
        ordem << ds.valor(i, ds.indiceCampo(QStringLiteral("CODIGO"))).texto();
    EXPECT_EQ(ordem, (QStringList{"001 001", "002 001", "002 002", "003 001"}));
    EXPECT_EQ(ds.campos()[static_cast<std::size_t>(ds.indiceCampo(QStringLiteral("VINCODIGO_TCE")))].tamanho, 4)
        << "o editor aceita no máximo quatro caracteres";

    ASSERT_TRUE(posiciona(ds, "003 001"));
    const int linha = ds.registro() - 1;
    // With a null code the cell gets (255,128,128) and the selection (255,0,0), even without list
    // 01.
    EXPECT_EQ(rel.corCelula(linha, QStringLiteral("VINCODIGO_TCE")), (CorRgb{255, 128, 128}));
    EXPECT_EQ(rel.corSelecao(), (CorRgb{255, 0, 0}));
    EXPECT_FALSE(rel.textoStatus().has_value()) << "sem a lista 01 o painel fica como está";

    std::vector<IVisaoRelacionamento::PedidoLista> pedidos;
    // The callback writes list 01 with PesquisaLista and returns OK with 12 padded by 254 spaces.
    // The code stored is 12, so the answer is trimmed.
    rel.escolheCodigo([&](const IVisaoRelacionamento::PedidoLista& p) {
        pedidos.push_back(p);
        PesquisaLista pesquisa; // o seletor grava a lista padrão
        pesquisa.pesquisa(p.lista, p.codigo, {});
        return IVisaoRelacionamento::RespostaLista{true, QStringLiteral("12") + QString(254, u' ')};
    });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].lista, QStringLiteral("01"));
    EXPECT_EQ(pedidos[0].titulo, QStringLiteral("01 - Relação de Vinculos de Aplicação"));
    // The request carries list 01, its title, the row's CODIGO and name as status, and an empty
    // start code because the row has none.
    EXPECT_EQ(pedidos[0].status, QStringLiteral("003 001 - CIDE"));
    EXPECT_TRUE(pedidos[0].codigo.isEmpty());
    EXPECT_EQ(rel.cdsXML_FONTE.quantidade(), 23) << "a lista é relida depois do OK";
    EXPECT_EQ(ds.texto(QStringLiteral("VINCODIGO_TCE")), QStringLiteral("12"));
    EXPECT_EQ(rel.corCelula(linha, QStringLiteral("VINCODIGO_TCE")), std::nullopt);
    // Status text is seventeen spaces followed by the list description of the code.
    EXPECT_EQ(rel.textoStatus(), QString(17, u' ') + QStringLiteral("Serviços de Saúde"));

    // "&Voltar" no seletor, ou OK com a lista vazia: nada muda.
    rel.escolheCodigo([](const auto&) { return IVisaoRelacionamento::RespostaLista{false, QStringLiteral("00")}; });
    rel.escolheCodigo([](const auto&) { return IVisaoRelacionamento::RespostaLista{true, std::nullopt}; });
    EXPECT_EQ(ds.texto(QStringLiteral("VINCODIGO_TCE")), QStringLiteral("12"));

    EXPECT_TRUE(rel.salva());
    EXPECT_EQ(caixasDeSucesso(), 1);
    // The first three rows already had 00, 19 and 14; only 003 001 changed.
    EXPECT_EQ(codigosNaBase(), (QStringList{"00", "19", "14", "12"}));
    EXPECT_EQ(ds.pendentes(), 0);
    EXPECT_TRUE(rel.salva()) << "nada pendente: confirma e avisa";
    EXPECT_EQ(caixasDeSucesso(), 2);
}

TEST_F(RelacionamentoFonteTest, ValidadeDoCodigoContraALista01)
{
    // Writes list 01 first so this instance validates against it.
    PesquisaLista().pesquisa(QStringLiteral("01"), {}, {});
    RelacionamentoFonte rel(dm->Conexao);
    rel.mostra();
    // ruimComLista and ruimSemLista say whether the code cell is colored with and without the list
    // file. Null and blanks are colored in both cases, and 77 only when the list exists and lacks
    // it.
    const struct
    {
        Valor codigo;
        bool ruimComLista, ruimSemLista;
    } casos[] = {
        {Valor(), true, true},
        {QStringLiteral("  "), true, true},
        {QStringLiteral("12"), false, false},
        {QStringLiteral(" 12"), false, false}, // branco antes dos algarismos: vale como digitado
        {QStringLiteral("1.2"), false, false},
        {QStringLiteral("77"), true, false},
    };
    Dataset& ds = rel.cdsFonte;
    ASSERT_TRUE(posiciona(ds, "001 001"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo.texto().toStdString());
        ds.defineValor(QStringLiteral("VINCODIGO_TCE"), c.codigo);
        // Each value is posted before the color is asked. Row 0 is 001 001, first in order.
        ds.posta();
        EXPECT_EQ(rel.corCelula(0, QStringLiteral("VINCODIGO_TCE")).has_value(), c.ruimComLista);
        // Only the code column is ever colored.
        EXPECT_EQ(rel.corCelula(0, QStringLiteral("DESCRICAO")), std::nullopt);
    }
    ds.defineValor(QStringLiteral("VINCODIGO_TCE"), QStringLiteral(" 12"));
    EXPECT_EQ(rel.textoStatus(), QString(17, u' ') + QStringLiteral("Serviços de Saúde"));
    ds.defineValor(QStringLiteral("VINCODIGO_TCE"), QStringLiteral("77"));
    // A code missing from the list gives an empty status string, unlike the absent value returned
    // when there is no list.
    EXPECT_EQ(rel.textoStatus(), QString());
    ds.defineValor(QStringLiteral("VINCODIGO_TCE"), QStringLiteral(" 12"));
    EXPECT_TRUE(rel.salva());
    EXPECT_EQ(codigosNaBase().at(0), QStringLiteral(" 12")) << "gravado como digitado";

    // With the list file gone, only empty codes are colored.
    ASSERT_TRUE(QFile::remove(caminho::local(tabelatce::caminho(tabelatce::kFonteRecurso))));
    RelacionamentoFonte semLista(dm->Conexao);
    semLista.mostra();
    Dataset& d2 = semLista.cdsFonte;
    ASSERT_TRUE(posiciona(d2, "001 001"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo.texto().toStdString());
        d2.defineValor(QStringLiteral("VINCODIGO_TCE"), c.codigo);
        d2.posta();
        EXPECT_EQ(semLista.corCelula(0, QStringLiteral("VINCODIGO_TCE")).has_value(), c.ruimSemLista);
    }
}

TEST_F(RelacionamentoFonteTest, RecusaMostraOTradutorSemSucessoEGuardaAsEdicoes)
{
    dm->Conexao.executa(QStringLiteral("CREATE EXCEPTION FONTE_RECUSADA 'fonte recusada pela contabilidade'"));
    // The trigger rejects 99, so the second edit fails after 001 001 received 01 in the same save.
    dm->Conexao.executa(QStringLiteral("CREATE TRIGGER VINCODIGO_RECUSA FOR VINCODIGO BEFORE UPDATE AS BEGIN "
                                       "IF (NEW.VINCODIGO_TCE = '99') THEN EXCEPTION FONTE_RECUSADA; END"));
    RelacionamentoFonte rel(dm->Conexao);
    rel.mostra();
    Dataset& ds = rel.cdsFonte;
    ASSERT_TRUE(posiciona(ds, "001 001"));
    ds.defineValor(QStringLiteral("VINCODIGO_TCE"), QStringLiteral("01"));
    ASSERT_TRUE(posiciona(ds, "002 001"));
    ds.defineValor(QStringLiteral("VINCODIGO_TCE"), QStringLiteral("99"));

    EXPECT_FALSE(rel.salva());
    EXPECT_EQ(caixasDeSucesso(), 0);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(gravador.caixas[0].texto.contains(QStringLiteral("fonte recusada pela contabilidade")));
    EXPECT_EQ(ds.pendentes(), 2);
    EXPECT_EQ(codigosNaBase(), (QStringList{"00", "19", "14", "<nulo>"})) << "nada desta gravação fica";

    // cancela discards the pending edits without asking and writes nothing.
    rel.cancela();
    EXPECT_EQ(ds.pendentes(), 0) << "\"&Voltar\" descarta sem perguntar";
    EXPECT_EQ(codigosNaBase(), (QStringList{"00", "19", "14", "<nulo>"}));
}

// Grade vazia: F2 abre o seletor do mesmo jeito (e ele grava a lista 01 que falta), mas nada é escrito.
TEST_F(RelacionamentoFonteTest, F2ComAGradeVaziaAbreOSeletorENaoEscreve)
{
    // Empties the table so the grid opens with no rows.
    dm->Conexao.executa(QStringLiteral("DELETE FROM VINCODIGO"));
    ASSERT_FALSE(tabelatce::existe(tabelatce::kFonteRecurso));
    RelacionamentoFonte rel(dm->Conexao);
    rel.mostra();
    ASSERT_TRUE(rel.cdsFonte.vazio());
    int pedidos = 0;
    // The callback is still called once and writes list 01, but with no row there is nowhere to
    // put 12.
    rel.escolheCodigo([&](const IVisaoRelacionamento::PedidoLista& p) {
        ++pedidos;
        PesquisaLista pesquisa;
        pesquisa.pesquisa(p.lista, p.codigo, {});
        return IVisaoRelacionamento::RespostaLista{true, QStringLiteral("12")};
    });
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(rel.cdsFonte.vazio());
    EXPECT_EQ(rel.cdsFonte.pendentes(), 0);
    EXPECT_EQ(rel.cdsXML_FONTE.quantidade(), 23) << "a lista gravada pelo seletor é relida";
}
