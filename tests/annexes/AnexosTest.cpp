#include "TesteComModuloDados.h"
#include "annexes/AnexoTCE.h"
#include "annexes/TFAnexoBens.h"
#include "annexes/TFAnexoEmpenhos.h"
#include "annexes/TFAnexoExtra.h"
#include "annexes/TFAnexoExtraDetalhes.h"
#include "annexes/TFAnexoQDD.h"
#include "annexes/TFAnexoRestos.h"
#include "annexes/TFAnexoRestosFornecedor.h"
#include "platform/dataset/Dataset.h"
#include "platform/db/ErroBanco.h"

#include <gtest/gtest.h>

using namespace relatorio;

namespace {

// One instance is passed to every gera and Imprime call in this file, so every document is laid
// out with the same fixed measurements.
const MedidorFixo kMedidor(1.0, 3.0);

// Gathers the text of every item called nome across all pages, page by page and in order.
// Comparing the result with a list therefore checks the values, their count and their order at
// once, even for items split over page breaks. A name that is absent gives an empty list.
QStringList textos(const Documento& d, const QString& nome)
{
    QStringList saida;
    for (const Pagina& p : d.paginas)
        for (const ItemPagina* i : p.todos(nome))
            saida << i->texto();
    return saida;
}

// Builds a QStringList from UTF-8 literals, so expected texts with accents can be written inline.
QStringList lista(std::initializer_list<const char*> itens)
{
    QStringList l;
    for (const char* i : itens)
        l << QString::fromUtf8(i);
    return l;
}

/// Seleção de um mês de 2013 (0: nenhum), com a entidade dada (0: consolidado).
SelecaoAnexos mes(int m, int entidade = 0)
{
    // The exercise is fixed at 2013, and defineMes(0) leaves no month chosen.
    SelecaoAnexos s(QStringLiteral("2013"));
    s.defineMes(m);
    // Entity 0 keeps the consolidated selection. Any other code gets a label padded to two digits:
    // 1 gives "01 - ENTIDADE 01", which the report header later shows as "ENTIDADE: ENTIDADE 01".
    if (entidade != 0)
        s.defineEntidade(entidade, QStringLiteral("%1 - ENTIDADE %1").arg(entidade, 2, 10, QLatin1Char('0')));
    return s;
}

SelecaoAnexos periodo(const QDate& ini, const QDate& fim, int entidade = 0)
{
    // Starts from mes(0), so no month is set and annexes that require a month see only the period.
    SelecaoAnexos s = mes(0, entidade);
    s.definePeriodo(ini, fim);
    return s;
}

/// Base de demonstração sem os movimentos, com os de cada teste.
class AnexosTest : public TesteComModuloDados
{
protected:
    // Movements are deleted before each test so that totals depend only on the rows the test
    // inserts. Tables not listed here, such as DESDIS and PT_CADPAT, keep their demonstration
    // rows, and the tests rely on the fichas and assets they reference without inserting them.
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        for (const char* tabela : {"DESPES", "DESSUB", "RATEIO_PAGAMENTO", "ORDPAG", "RECEIT", "EXTRA", "PT_MOVBEM"})
            executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
    }

    // Runs raw SQL on the module's connection; the inserts below write dates as 'DD.MM.YYYY'
    // literals.
    void executa(const QString& sql) { dm->Conexao.executa(sql); }

    Documento gera(const AnexoTCE& anexo, const SelecaoAnexos& s)
    {
        // Calls the annex's own gera with the client header read from dm->qrCliente. Unlike
        // Imprime, the document comes back as a value rather than through a display callback.
        return anexo.gera(dm->Conexao, s, AnexoTCE::leCabecalho(dm->qrCliente), kMedidor);
    }

    /// Empenhos de março (e um de abril) das fichas da demonstração; anulação, liquidações e pagamentos
    /// antes e depois do fim de março.
    void empenhos()
    {
        // Empenho 10 (1000.00) is the one traced by the tests. Empenho 11 annuls 200.00 of it
        // through PKEMPA. DESSUB liquidates 600.00 of it in March and 400.00 in April, and
        // RATEIO_PAGAMENTO pays 500.00 in March and 100.00 in April. Empenho 14 is from April, 15
        // from February, and 16 uses ficha 7.
        const char* linhas[] = {
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, PROCLIC, VINGRUPO, VINCODIGO) "
            "VALUES (10, NULL, '000010', '05.03.2013', 1000.00, 1, 1, '3.3.90.30.16', '7/2013', '001', '001')",
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC) "
            "VALUES (11, 10, '000011', '15.03.2013', -200.00, 1, 1, '3.3.90.30.16')",
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC) "
            "VALUES (13, NULL, '000013', '20.03.2013', 250.00, 1, 1, '3.3.90.30.16')",
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, VINGRUPO) "
            "VALUES (14, NULL, '000014', '08.04.2013', 700.00, 3, 2, '3.3.90.36.00', '001')",
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, VINGRUPO) "
            "VALUES (15, NULL, '000015', '12.02.2013', 900.00, 4, 4, '3.3.90.30.09', '002')",
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, VINGRUPO) "
            "VALUES (16, NULL, '000016', '10.03.2013', 400.00, 7, 3, '4.4.90.51.00', '001')",
            "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 1, '10.03.2013', 600.00)",
            "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 2, '05.04.2013', 400.00)",
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR) "
            "VALUES (1, 1, 10, '000010', 1, '20.03.2013', 500.00)",
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR) "
            "VALUES (2, 2, 10, '000010', 2, '10.04.2013', 100.00)",
        };
        for (const char* l : linhas)
            executa(QString::fromUtf8(l));
    }
};

} // namespace

TEST_F(AnexosTest, AnexoIAgrupaPorUnidadeProjetoEElementoAteOMes)
{
    empenhos();
    const Documento doc = gera(TFAnexoEmpenhos(), mes(3));
    ASSERT_EQ(doc.paginas.size(), 1u);
    EXPECT_TRUE(doc.paisagem);
    const Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.item(QStringLiteral("lblPeriodo"))->texto(), QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS"));
    EXPECT_EQ(p.item(QStringLiteral("LReferencia"))->texto(), QStringLiteral("REFERÊNCIA : MARÇO DE 2013"));
    EXPECT_EQ(p.item(QStringLiteral("ppEntidade"))->texto(), QStringLiteral("ENTIDADE: CONSOLIDADO"));
    EXPECT_EQ(p.item(QStringLiteral("Variable1"))->texto(), QStringLiteral("PRESTAÇÃO DE CONTAS DO EXERCÍCIO DE 2013"));
    EXPECT_EQ(p.item(QStringLiteral("titAPAGAR"))->texto(), QStringLiteral("Saldo\nà Pagar"));
    EXPECT_EQ(p.item(QStringLiteral("tit"))->texto(), QStringLiteral("Unidade\nPorj.Ativ"));

    // O empenho de abril fica de fora; a anulação (valor negativo) não é uma linha.
    EXPECT_EQ(textos(doc, QStringLiteral("NEMPG")), lista({"000010", "000013", "000016", "000015"}));
    // Rows are grouped by unit: 000010 and 000013 under 02002, 000016 under 02003 and 000015 under
    // 02004, which matches the three unit totals below.
    EXPECT_EQ(textos(doc, QStringLiteral("CODLO")), lista({"02002", "02003", "02004"}));
    EXPECT_EQ(textos(doc, QStringLiteral("EMPENHADO")), lista({"1.000,00", "250,00", "400,00", "900,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("ANULADO")), lista({"200,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("LIQUIDADO")), lista({"600,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("PAGO")), lista({"500,00", "0,00", "0,00", "0,00"}));
    // The amount to pay is empenhado minus annulled minus paid: 1000 - 200 - 500 = 300 for empenho
    // 10, and the full value for the others.
    EXPECT_EQ(textos(doc, QStringLiteral("APAGAR")), lista({"300,00", "250,00", "400,00", "900,00"}))
        << "um empenho sem anulações nem pagamentos também tem saldo";

    EXPECT_EQ(textos(doc, QStringLiteral("totUnidade_rotulo")).size(), 3);
    // Unit 02002 sums 1000 + 250 = 1250 empenhado and 300 + 250 = 550 to pay.
    EXPECT_EQ(textos(doc, QStringLiteral("totUnidade_EMPENHADO")), lista({"1.250,00", "400,00", "900,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totUnidade_APAGAR")), lista({"550,00", "400,00", "900,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totElemento_rotulo")).first(), QStringLiteral("TOTAL DO ELEMENTO"));
    EXPECT_EQ(textos(doc, QStringLiteral("lblTotalGeral")), lista({"TOTAL GERAL"}));
    // General totals add the four lines: 1000 + 250 + 400 + 900 = 2550 empenhado, and 300 + 250 +
    // 400 + 900 = 1850 to pay.
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_EMPENHADO")), lista({"2.550,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_ANULADO")), lista({"200,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_LIQUIDADO")), lista({"600,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_PAGO")), lista({"500,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_APAGAR")), lista({"1.850,00"}));

    // Em abril entram a segunda liquidação, o segundo pagamento e o empenho de abril.
    const Documento abril = gera(TFAnexoEmpenhos(), mes(4));
    EXPECT_EQ(textos(abril, QStringLiteral("NEMPG")), lista({"000010", "000013", "000016", "000014", "000015"}));
    // By the end of April, empenho 10 is liquidated 600 + 400 = 1000, and its amount to pay falls
    // to 1000 - 200 - 500 - 100 = 200.
    EXPECT_EQ(textos(abril, QStringLiteral("LIQUIDADO")).first(), QStringLiteral("1.000,00"));
    EXPECT_EQ(textos(abril, QStringLiteral("APAGAR")).first(), QStringLiteral("200,00"));
}

TEST_F(AnexosTest, FiltrosDeEntidadeEDeVinculo)
{
    empenhos();
    struct Caso
    {
        const char* nome;
        int entidade;
        QString grupo, codigo;
        QStringList empenhos;
    };
    // Going by the expected lists, entity 1 covers empenhos 10, 13 and 16 and entity 2 covers 15.
    // Group "001" matches 10 and 16, since 14 is from April, and adding code "001" leaves only 10.
    // A quote in the link must still give an empty result instead of a failing query, and % must
    // match literally, not as a LIKE wildcard.
    const Caso casos[] = {
        {"entidade 1", 1, {}, {}, lista({"000010", "000013", "000016"})},
        {"entidade 2", 2, {}, {}, lista({"000015"})},
        {"entidade sem empenhos", 100, {}, {}, {}},
        {"grupo de vínculo", 0, QStringLiteral("001"), {}, lista({"000010", "000016"})},
        {"grupo e código", 0, QStringLiteral("001"), QStringLiteral("001"), lista({"000010"})},
        {"aspas no vínculo", 0, QStringLiteral("0'1"), {}, {}},
        {"curinga no vínculo é literal", 0, QStringLiteral("%"), {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SelecaoAnexos s = mes(3, c.entidade);
        // VGRUPO and VCODIGO are public fields set directly after the month and entity.
        s.VGRUPO = c.grupo;
        s.VCODIGO = c.codigo;
        const Documento doc = gera(TFAnexoEmpenhos(), s);
        EXPECT_EQ(textos(doc, QStringLiteral("NEMPG")), c.empenhos);
        // With no rows the document still has exactly one page, carrying the semDados message and
        // no general total.
        if (c.empenhos.isEmpty()) {
            ASSERT_EQ(doc.paginas.size(), 1u);
            EXPECT_EQ(textos(doc, QStringLiteral("semDados")), lista({"Nenhum dado para imprimir."}));
            EXPECT_TRUE(textos(doc, QStringLiteral("lblTotalGeral")).isEmpty());
        }
        // Only entity 1's header is checked; its label comes from the text built by mes().
        if (c.entidade == 1) {
            EXPECT_EQ(doc.paginas[0].item(QStringLiteral("ppEntidade"))->texto(), QStringLiteral("ENTIDADE: ENTIDADE 01"));
        }
    }
}

TEST_F(AnexosTest, AnexosIIeIIIListamOSaldoAPagarNaDataFinal)
{
    empenhos();
    // II: só fichas orçamentárias, na ordem da unidade; zeros em branco.
    const Documento restos = gera(TFAnexoRestos(), mes(3));
    // 000016 (ficha 7) is absent from Annex II but present in III, and its 400 is the gap between
    // their totals. Zeros and an empty licitação print blank here, unlike the 0,00 of Annex I.
    EXPECT_EQ(textos(restos, QStringLiteral("NEMPG")), lista({"000010", "000013", "000015"}));
    EXPECT_EQ(textos(restos, QStringLiteral("LICITACAO")), lista({"7/2013", "", ""}));
    EXPECT_EQ(textos(restos, QStringLiteral("ANULADO")), lista({"200,00", "", ""}));
    EXPECT_EQ(textos(restos, QStringLiteral("APAGAR")), lista({"300,00", "250,00", "900,00"}));
    EXPECT_EQ(textos(restos, QStringLiteral("lblTotalGeral")), lista({"Total Geral"}));
    // 2150 = 1000 + 250 + 900 and 1450 = 300 + 250 + 900: Annex I's totals without empenho 16.
    EXPECT_EQ(textos(restos, QStringLiteral("totGeral_EMPENHADO")), lista({"2.150,00"}));
    EXPECT_EQ(textos(restos, QStringLiteral("totGeral_APAGAR")), lista({"1.450,00"}));
    EXPECT_EQ(restos.paginas[0].item(QStringLiteral("LReferencia"))->texto(), QStringLiteral("EXERCÍCIO : 2013"));

    // III: também os restos a pagar (ficha extra 3211), na ordem do credor.
    const Documento porCredor = gera(TFAnexoRestosFornecedor(), mes(3));
    // Lines are ordered by creditor name, so the two PAPELARIA CARIRI LTDA lines end up together
    // at the end.
    EXPECT_EQ(textos(porCredor, QStringLiteral("FORNECEDOR")),
              lista({"CONSTRUTORA SERRA BRANCA LTDA", "DISTRIBUIDORA DE MEDICAMENTOS BORBOREMA LTDA",
                     "PAPELARIA CARIRI LTDA", "PAPELARIA CARIRI LTDA"}));
    EXPECT_EQ(textos(porCredor, QStringLiteral("totGeral_APAGAR")), lista({"1.850,00"}));
    EXPECT_EQ(porCredor.paginas[0].item(QStringLiteral("lblPeriodo"))->texto(),
              QStringLiteral("RELAÇÃO DE RESTOS A PAGAR POR FORNCEDOR"));

    // Entidade 2 num período sem o mês: o anexo pede o mês e não consulta nada.
    GravadorMensagens gravador;
    bool mostrou = false;
    // When the annex needs a month and only a period is set, Imprime returns false and never calls
    // the display callback.
    EXPECT_FALSE(TFAnexoRestos().Imprime(*dm, periodo(QDate(2013, 1, 1), QDate(2013, 3, 31), 2), kMedidor,
                                         [&](Documento) { mostrou = true; }));
    EXPECT_FALSE(mostrou);
    // The recorder holds exactly one box, the warning, with its title and text.
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Para este anexo escolha o Mês de Referência !"));
}

TEST_F(AnexosTest, AnexosQuePedemMesAvisamSemMes)
{
    for (int linha = 0; linha < 7; ++linha) {
        SCOPED_TRACE(linha);
        const auto anexo = AnexoTCE::criaPorLinha(linha);
        ASSERT_TRUE(anexo);
        GravadorMensagens gravador;
        int mostrados = 0;
        const bool imprimiu = anexo->Imprime(*dm, periodo(QDate(2013, 1, 1), QDate(2013, 1, 31)), kMedidor,
                                             [&](Documento d) { mostrados += d.paginas.empty() ? 0 : 1; });
        const bool pedeMes = linha == 0 || linha == 1 || linha == 2 || linha == 4;
        EXPECT_EQ(imprimiu, !pedeMes);
        EXPECT_EQ(mostrados, pedeMes ? 0 : 1);
        EXPECT_EQ(gravador.caixas.size(), pedeMes ? 1u : 0u);
    }
    EXPECT_FALSE(AnexoTCE::criaPorLinha(8));
}

TEST_F(AnexosTest, AnexoIVBaixaNoPeriodoTiraOBem)
{
    // Assets 3 and 4 are added to the register; assets 1 and 2 and their descriptions come from
    // the demonstration base. PT_MOVBEM values are positional: id, asset, date, kind and value.
    const char* linhas[] = {
        "INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT, CHAPA_PAT, CODIGO_SET_ATU_PAT) "
        "VALUES (3, '331101', 'MESA DE REUNIÃO', '000125', 1)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT, CHAPA_PAT, CODIGO_SET_ATU_PAT) "
        "VALUES (4, '331101', 'ARMÁRIO DE AÇO', '000126', 1)",
        // Bem 1: comprado no primeiro dia, reavaliado dentro e depois do período, baixado depois.
        "INSERT INTO PT_MOVBEM VALUES (1, 1, '01.03.2013', 'A', 1000.00)",
        "INSERT INTO PT_MOVBEM VALUES (2, 1, '15.03.2013', 'R', 200.00)",
        "INSERT INTO PT_MOVBEM VALUES (3, 1, '05.04.2013', 'R', 50.00)",
        "INSERT INTO PT_MOVBEM VALUES (4, 1, '10.05.2013', 'B', -1250.00)",
        // Bem 3: comprado e baixado no período (a baixa no último dia).
        "INSERT INTO PT_MOVBEM VALUES (5, 3, '10.03.2013', 'A', 500.00)",
        "INSERT INTO PT_MOVBEM VALUES (6, 3, '31.03.2013', 'B', -500.00)",
        // Imóvel (3312) da entidade 2, comprado no último dia; bem 4 comprado depois do período.
        "INSERT INTO PT_MOVBEM VALUES (7, 2, '31.03.2013', 'A', 30000.00)",
        "INSERT INTO PT_MOVBEM VALUES (8, 4, '01.04.2013', 'A', 800.00)",
    };
    for (const char* l : linhas)
        executa(QString::fromUtf8(l));

    // For March, asset 1 is worth 1000 + 200 = 1200, because the April revaluation and the May
    // write-off fall after the period. Asset 3 is bought and written off inside the period, so it
    // drops out. Asset 2, bought on the last day, counts. Asset 4, bought in April, does not.
    const Documento doc = gera(TFAnexoBens(), mes(3));
    EXPECT_EQ(textos(doc, QStringLiteral("TIPO")), lista({"BENS IMÓVEIS", "BENS MÓVEIS"}));
    EXPECT_EQ(textos(doc, QStringLiteral("DISCR_PAT")), lista({"TERRENO DA UBS DO SÍTIO SERRA", "IMPRESSORA MULTIFUNCIONAL LASER"}));
    // DATA_MOV shows the purchase date, not the date of a revaluation, for example 01/03/2013 for
    // asset 1.
    EXPECT_EQ(textos(doc, QStringLiteral("DATA_MOV")), lista({"31/03/2013", "01/03/2013"}));
    EXPECT_EQ(textos(doc, QStringLiteral("VALOR")), lista({"30.000,00", "1.200,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGrupo_TIPO")), lista({"BENS IMÓVEIS", "BENS MÓVEIS"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGrupo_VALOR")), lista({"30.000,00", "1.200,00"}));
    // 31200 = 30000 + 1200.
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_VALOR")), lista({"31.200,00"}));

    // Entity 2 keeps only the property, asset 2.
    EXPECT_EQ(textos(gera(TFAnexoBens(), mes(3, 2)), QStringLiteral("DISCR_PAT")),
              lista({"TERRENO DA UBS DO SÍTIO SERRA"}));
    // Um período que termina antes da baixa lista o bem 3 com o valor até o fim do período.
    EXPECT_EQ(textos(gera(TFAnexoBens(), periodo(QDate(2013, 3, 1), QDate(2013, 3, 30), 1)), QStringLiteral("VALOR")),
              lista({"1.200,00", "500,00"}));
}

TEST_F(AnexosTest, AnexoVRepartePeloTipoDaAcaoComTotaisAntecipados)
{
    empenhos();
    // Fichas 20 and 21 belong to PODER '01', under actions typed '3' and 'X'. Empenhos 17 to 19
    // fall in April, so the April report also picks up the March empenhos from empenhos().
    const char* linhas[] = {
        "INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('0001', 'AMORTIZAÇÃO DA DÍVIDA', '3')",
        "INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('9999', 'SEM TIPO', 'X')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, PROJATIV, CFPRO, EXTRA) "
        "VALUES (20, 1, '01', '001', '01', '01001', '0001', '28.843.0000.0001', 'N')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, PROJATIV, CFPRO, EXTRA) "
        "VALUES (21, 1, '01', '001', '01', '01001', '9999', '28.843.0000.9999', 'N')",
        "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC) "
        "VALUES (17, '000017', '05.04.2013', 5000.00, 5, 3, '4.4.90.51.00')",
        "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC) "
        "VALUES (18, '000018', '10.04.2013', 300.00, 20, 1, '3.3.90.30.00')",
        "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC) "
        "VALUES (19, '000019', '12.04.2013', 100.00, 21, 1, '3.3.90.30.00')",
    };
    for (const char* l : linhas)
        executa(QString::fromUtf8(l));

    const Documento doc = gera(TFAnexoQDD(), mes(4));
    // Ficha 7 (empenho 16, 400) is not listed: the legislative total is 300 + 100 and the
    // executive total is 1050 + 700 + 5000 + 900 = 7650.
    EXPECT_EQ(textos(doc, QStringLiteral("FICHA")), lista({"0020", "0021", "0001", "0003", "0005", "0004"}));
    EXPECT_EQ(textos(doc, QStringLiteral("VAL_PROJETO")), lista({"", "", "", "", "5.000,00", ""}));
    // Ficha 1 sums 1000 - 200 + 250 = 1050.
    EXPECT_EQ(textos(doc, QStringLiteral("VAL_ATIVIDADE")), lista({"", "", "1.050,00", "700,00", "", "900,00"}))
        << "a anulação entra na soma da ficha";
    // Only ficha 20, whose action '0001' has TIPO '3', fills the special-operation column. Ficha
    // 21's TIPO 'X' fills none of the three split columns, yet it still counts in VADEM.
    EXPECT_EQ(textos(doc, QStringLiteral("VAL_OPESPECIAL")), lista({"300,00", "", "", "", "", ""}));
    EXPECT_EQ(textos(doc, QStringLiteral("VADEM")), lista({"300,00", "100,00", "1.050,00", "700,00", "5.000,00", "900,00"}));

    EXPECT_EQ(textos(doc, QStringLiteral("NPODER")), lista({"PODER LEGISLATIVO", "PODER EXECUTIVO"}));
    // Zero totals print blank, as the legislative project and activity totals show.
    EXPECT_EQ(textos(doc, QStringLiteral("totPoder_VAL_PROJETO")), lista({"", "5.000,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totPoder_VAL_ATIVIDADE")), lista({"", "2.650,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totPoder_VAL_OPESPECIAL")), lista({"300,00", ""}));
    EXPECT_EQ(textos(doc, QStringLiteral("totPoder_VADEM")), lista({"400,00", "7.650,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("LOCAL")),
              lista({"CÂMARA MUNICIPAL", "GABINETE DO PREFEITO", "SECRETARIA MUNICIPAL DE EDUCAÇÃO", "FUNDO MUNICIPAL DE SAÚDE"}));
    // The last location total, 5900, is fichas 5 and 4 together: 5000 + 900.
    EXPECT_EQ(textos(doc, QStringLiteral("totLocal_VADEM")), lista({"400,00", "1.050,00", "700,00", "5.900,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totFuncional_VADEM")),
              lista({"300,00", "100,00", "1.050,00", "700,00", "5.000,00", "900,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("lblTotalGeral")), lista({"TOTAL"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_VAL_PROJETO")), lista({"5.000,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_VAL_ATIVIDADE")), lista({"2.650,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_VAL_OPESPECIAL")), lista({"300,00"}));
    // 8050 = 400 + 7650.
    EXPECT_EQ(textos(doc, QStringLiteral("totGeral_VADEM")), lista({"8.050,00"}));

    // Entity 2 keeps fichas 5 and 4.
    EXPECT_EQ(textos(gera(TFAnexoQDD(), mes(4, 2)), QStringLiteral("FICHA")), lista({"0005", "0004"}));
}

TEST_F(AnexosTest, AnexosVIeVIIDoRazaoExtraorcamentarioNoPeriodo)
{
    // Entity 1 owns accounts 1 (2188) and 2 (3211), and entity 2 owns account 3 (2188). Receipt
    // ficha 30 reaches account 3 through FICHA_EXTRA. Fichas 6 and 7 reach accounts 1 and 2
    // through the demonstration base, as the expected values show.
    const char* linhas[] = {
        "INSERT INTO EXTRA (EXTRA, EMPRESA, NOME, BALCO, SALDOINICIAL) VALUES (1, 1, 'INSS RETIDO', '2188', 1000.00)",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, NOME, BALCO, SALDOINICIAL) VALUES (2, 1, 'RESTOS A PAGAR', '3211', 5000.00)",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, NOME, BALCO, SALDOINICIAL) VALUES (3, 2, 'INSS RETIDO FMS', '2188', 300.00)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, FICHA_EXTRA) VALUES (30, 2, '2188.01.01.00', 'S', '2188', 3)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, EXTRA, BALCO, FICHA_EXTRA) "
        "VALUES (31, 2, '02', '004', '01', '02004', 'S', '2188', 3)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (6, '10.01.2013', 200.00)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (6, '15.02.2013', 300.00)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (30, '05.03.2013', 80.00)",
        "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (10, 1, 'N', '20.02.2013', 6, 250.00)",
        "INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG) VALUES (11, 1, 'N', '10.03.2013', 7, 1000.00)",
    };
    for (const char* l : linhas)
        executa(QString::fromUtf8(l));
    // The period runs from 1 February to 31 March with no month set, so the January receipt of 200
    // falls before it.
    const SelecaoAnexos s = periodo(QDate(2013, 2, 1), QDate(2013, 3, 31));

    const Documento resumo = gera(TFAnexoExtra(), s);
    EXPECT_EQ(textos(resumo, QStringLiteral("EMPRESA")), lista({"0001", "0002"}));
    EXPECT_EQ(textos(resumo, QStringLiteral("EXTRA")), lista({"0001", "0002", "0003"}));
    EXPECT_EQ(textos(resumo, QStringLiteral("DESCRICAO")), lista({"INSS RETIDO", "RESTOS A PAGAR", "INSS RETIDO FMS"}));
    // Account 1 opens at 1200: its initial 1000 plus the January receipt of 200 on ficha 6.
    EXPECT_EQ(textos(resumo, QStringLiteral("SALDO_INICIAL")), lista({"1.200,00", "5.000,00", "300,00"}));
    EXPECT_EQ(textos(resumo, QStringLiteral("CREDIT")), lista({"300,00", "0,00", "80,00"}));
    EXPECT_EQ(textos(resumo, QStringLiteral("DEBIT")), lista({"250,00", "1.000,00", "0,00"}));
    // Balance = opening + credit - debit: 1200 + 300 - 250 = 1250, 5000 - 1000 = 4000, and 300 +
    // 80 = 380.
    EXPECT_EQ(textos(resumo, QStringLiteral("SALDO")), lista({"1.250,00", "4.000,00", "380,00"}));
    // Entity 1 opens at 1200 + 5000 = 6200, and the general balance is 5250 + 380 = 5630.
    EXPECT_EQ(textos(resumo, QStringLiteral("totEntidade_SALDO_INICIAL")), lista({"6.200,00", "300,00"}));
    EXPECT_EQ(textos(resumo, QStringLiteral("totEntidade_SALDO")), lista({"5.250,00", "380,00"}));
    EXPECT_EQ(textos(resumo, QStringLiteral("totGeral_SALDO")), lista({"5.630,00"}));
    EXPECT_EQ(textos(gera(TFAnexoExtra(), periodo(QDate(2013, 2, 1), QDate(2013, 3, 31), 2)), QStringLiteral("EXTRA")),
              lista({"0003"}));

    // O razão: cada entidade forma um grupo só, mesmo com contas de mesmo código nas duas.
    const Documento razao = gera(TFAnexoExtraDetalhes(), s);
    EXPECT_EQ(textos(razao, QStringLiteral("NEMPRESA")),
              lista({"PREFEITURA MUNICIPAL DE SÃO JOÃO DO CARIRI", "FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"}));
    // Account 2188 appears once per entity, because the entity grouping keeps the two accounts
    // apart.
    EXPECT_EQ(textos(razao, QStringLiteral("BALCO")), lista({"2188", "3211", "2188"}));
    // Each account begins with a line dated the first day of the period, followed by its movements
    // in date order.
    EXPECT_EQ(textos(razao, QStringLiteral("DTLAN")),
              lista({"01/02/2013", "15/02/2013", "20/02/2013", "01/02/2013", "10/03/2013", "01/02/2013", "05/03/2013"}));
    EXPECT_EQ(textos(razao, QStringLiteral("totEntidade_CREDI")), lista({"300,00", "80,00"}));
    EXPECT_EQ(textos(razao, QStringLiteral("totConta_SALDO")), lista({"1.250,00", "4.000,00", "380,00"}));
    // 1250 = 250 + 1000, the two payments in the period.
    EXPECT_EQ(textos(razao, QStringLiteral("totGeral_DEBIT")), lista({"1.250,00"}));
    EXPECT_EQ(textos(gera(TFAnexoExtraDetalhes(), periodo(QDate(2013, 2, 1), QDate(2013, 3, 31), 2)),
                     QStringLiteral("BALCO")),
              lista({"2188"}));
}

TEST_F(AnexosTest, ErroDaBaseSobeComAMensagemDoFirebird)
{
    // Without the RAZAO_EXTRA procedure, generating the annex throws db::ErroBanco, and its text
    // carries the database message naming the procedure.
    executa(QStringLiteral("DROP PROCEDURE RAZAO_EXTRA"));
    try {
        gera(TFAnexoExtra(), mes(1));
        FAIL() << "sem o procedimento a consulta não pode abrir";
    } catch (const db::ErroBanco& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("RAZAO_EXTRA"))) << e.what();
    }
}

namespace {
using AnexosDemonstracaoTest = TesteComModuloDados;
} // namespace

// O município de demonstração imprime todos os anexos com linhas, grupos e totais em janeiro.
TEST_F(AnexosDemonstracaoTest, TodosOsAnexosImprimemEmJaneiro)
{
    // Both arrays are indexed by criaPorLinha line. The first holds the item that forms each
    // annex's group, or nullptr for II and III, where no group is checked. The second holds the
    // expected document title.
    const char* grupos[] = {"CODLO", nullptr, nullptr, "TIPO", "NPODER", "EMPRESA", "BALCO"};
    const char* nomes[] = {"Anexo I", "Anexo II", "Anexo III", "Anexo IV", "Anexo V", "Anexo VI", "Anexo VII"};
    // This fixture has no deletions in SetUp, so the full demonstration base is used, movements
    // included.
    for (int linha = 0; linha < 7; ++linha) {
        SCOPED_TRACE(linha);
        const auto anexo = AnexoTCE::criaPorLinha(linha);
        std::vector<Documento> docs;
        // With January selected, Imprime must succeed and hand over exactly one document.
        ASSERT_TRUE(anexo->Imprime(*dm, mes(1), kMedidor, [&](Documento d) { docs.push_back(std::move(d)); }));
        ASSERT_EQ(docs.size(), 1u);
        const Documento& doc = docs[0];
        ASSERT_FALSE(doc.paginas.empty());
        EXPECT_EQ(doc.titulo, QString::fromLatin1(nomes[linha]));
        EXPECT_TRUE(textos(doc, QStringLiteral("semDados")).isEmpty());
        EXPECT_EQ(textos(doc, QStringLiteral("lblTotalGeral")).size(), 1);
        EXPECT_EQ(doc.paginas[0].item(QStringLiteral("CLNT1"))->texto(), QStringLiteral("PREF. MUN. DE SÃO JOÃO DO CARIRI"));
        if (grupos[linha]) {
            EXPECT_FALSE(textos(doc, QString::fromLatin1(grupos[linha])).isEmpty());
        }
        // Whichever general-total fields an annex has must not be blank; names an annex lacks add
        // nothing to the list.
        for (const QString& t : textos(doc, QStringLiteral("totGeral_EMPENHADO")) + textos(doc, QStringLiteral("totGeral_VALOR")) +
                                    textos(doc, QStringLiteral("totGeral_VADEM")) + textos(doc, QStringLiteral("totGeral_SALDO")))
            EXPECT_FALSE(t.isEmpty());
    }
}

// Cada anexo em colunas ocupa a largura útil da sua página inteira: a primeira coluna na margem
// esquerda, cada uma onde a anterior acaba, a última acabando na margem direita, todas com largura.
TEST(ColunasDosAnexos, PreenchemALarguraDaPagina)
{
    // Needs no database, since only the annex definitions and column layout are inspected.
    for (int linha = 0; linha < 7; ++linha) {
        const std::unique_ptr<AnexoTCE> anexo = AnexoTCE::criaPorLinha(linha);
        SCOPED_TRACE(anexo->nome().toStdString());
        EXPECT_DOUBLE_EQ(anexo->definicao(mes(3), {}).larguraUtil(), AnexoTCE::kLargura);
        const std::vector<AnexoTCE::Coluna> colunas = anexo->colunas();
        ASSERT_FALSE(colunas.empty());
        // Each column must start where the previous one ended (within 1e-9), so there are no gaps
        // or overlaps, and each must have a positive usable width.
        double fim = 0;
        for (const AnexoTCE::Coluna& c : colunas) {
            EXPECT_NEAR(c.x, fim, 1e-9) << c.campo.toStdString();
            EXPECT_GT(c.util(), 0) << c.campo.toStdString();
            fim = c.x + c.largura;
        }
        // The last column must end exactly at kLargura.
        EXPECT_NEAR(fim, AnexoTCE::kLargura, 1e-9);
    }
    EXPECT_TRUE(AnexoTCE::criaPorLinha(7)->colunas().empty()) << "o anexo dos decretos não é em colunas";
}
