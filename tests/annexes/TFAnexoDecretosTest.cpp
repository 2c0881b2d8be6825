/*
 * Tests the decree annex, Anexo VIII, which prints one page group per decree found in the period,
 * against the demonstration decrees. It also tests especieCredito, which picks the credit kind
 * from the first row's ficha. gera is called directly for the layout checks. Imprime is used where
 * the no-decree warning and the display callback matter. Items are found by name, and the prefixes
 * positivos., fontes. and anulacoes. mark the three lists each decree prints.
 */
#include "annexes/TFAnexoDecretos.h"
#include "TesteComModuloDados.h"
#include "annexes/AnexoTCE.h"
#include "platform/db/ErroBanco.h"

#include <gtest/gtest.h>

using namespace relatorio;

namespace {

// The same fixed measurer is passed to every call in this file.
const MedidorFixo kMedidor(1.0, 3.0);

// Returns the text of every item with that name on one page, in order, or an empty list when there
// is none.
QStringList textos(const Pagina& p, const QString& nome)
{
    QStringList saida;
    for (const ItemPagina* i : p.todos(nome))
        saida << i->texto();
    return saida;
}

QStringList lista(std::initializer_list<const char*> itens)
{
    QStringList l;
    for (const char* i : itens)
        l << QString::fromUtf8(i);
    return l;
}

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Sets the period, then, for a nonzero code, an entity label padded to two digits.
SelecaoAnexos periodo(const QDate& ini, const QDate& fim, int entidade = 0)
{
    SelecaoAnexos s(QStringLiteral("2013"));
    s.definePeriodo(ini, fim);
    if (entidade != 0)
        s.defineEntidade(entidade, QStringLiteral("%1 - ENTIDADE %1").arg(entidade, 2, 10, QLatin1Char('0')));
    return s;
}

SelecaoAnexos mes(int m)
{
    SelecaoAnexos s(QStringLiteral("2013"));
    s.defineMes(m);
    return s;
}

/// O índice da página de cada decreto, pelo cabeçalho.
std::vector<std::size_t> paginasDosDecretos(const Documento& d)
{
    // A page starts a decree when it carries PPLABELDECRETO; continuation pages do not, so the
    // result lists the first page of each decree.
    std::vector<std::size_t> paginas;
    for (std::size_t i = 0; i < d.paginas.size(); ++i)
        if (d.paginas[i].item(QStringLiteral("PPLABELDECRETO")))
            paginas.push_back(i);
    return paginas;
}

} // namespace

namespace {

/// Base de demonstração: decretos de janeiro, fevereiro, março, junho e setembro.
class AnexoDecretosTest : public TesteComModuloDados
{
protected:
    void executa(const QString& sql) { dm->Conexao.executa(sql); }

    Documento gera(const SelecaoAnexos& s)
    {
        // Uses the client header read from dm->qrCliente, as the other annexes do.
        return TFAnexoDecretos().gera(dm->Conexao, s, AnexoTCE::leCabecalho(dm->qrCliente), kMedidor);
    }
};

} // namespace

TEST_F(AnexoDecretosTest, EspecieDoCreditoPelaFichaDaPrimeiraLinha)
{
    // Fichas 901 to 905 cover each branch: positive DOTAC, OR, EX, another code, and nulls.
    executa(QStringLiteral("INSERT INTO DESDIS (FICHA, DOTAC, CREDITO) VALUES (901, 100.00, 'EX')"));
    executa(QStringLiteral("INSERT INTO DESDIS (FICHA, DOTAC, CREDITO) VALUES (902, 0.00, 'OR')"));
    executa(QStringLiteral("INSERT INTO DESDIS (FICHA, DOTAC, CREDITO) VALUES (903, 0.00, 'EX')"));
    executa(QStringLiteral("INSERT INTO DESDIS (FICHA, DOTAC, CREDITO) VALUES (904, 0.00, 'ES')"));
    executa(QStringLiteral("INSERT INTO DESDIS (FICHA, DOTAC, CREDITO) VALUES (905, NULL, NULL)"));
    const struct
    {
        std::vector<int> fichas;
        const char* especie;
    } casos[] = {
        {{}, " especial "},               // sem linhas
        {{999}, " especial "},            // ficha sem registro
        {{901}, " suplementar "},         // DOTAC > 0 vale mais que o CREDITO
        {{902}, " suplementar "},         // OR
        {{903, 902}, " extraordinário "}, // EX, e só a primeira linha conta
        {{904}, " especial "},            // outro
        {{905}, " especial "},            // nulos
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.especie);
        Dataset linhas({{QStringLiteral("FICHA"), TipoCampo::Inteiro}});
        for (int f : c.fichas)
            linhas.adicionaLinha({f});
        // Only the FICHA of the first row decides. Each result carries a leading and a trailing
        // space, which the comparison checks exactly.
        EXPECT_EQ(TFAnexoDecretos::especieCredito(dm->Conexao, linhas), u8(c.especie));
    }
}

// Os decretos de junho e setembro da demonstração: cada um na sua página, só com as suas linhas.
TEST_F(AnexoDecretosTest, DoisDecretosCadaUmNumaPaginaComAsSuasLinhas)
{
    // June to September holds only the demonstration decrees 10 and 11.
    const Documento doc = gera(periodo(QDate(2013, 6, 1), QDate(2013, 9, 30)));

    EXPECT_EQ(doc.titulo, QStringLiteral("Anexo VIII"));
    EXPECT_NEAR(doc.tamanhoPagina.width(), 215.9, 1e-6);
    EXPECT_NEAR(doc.tamanhoPagina.height(), 279.4, 1e-6);
    // Each of the two decrees fits on one page.
    ASSERT_EQ(doc.paginas.size(), 2u);
    ASSERT_EQ(paginasDosDecretos(doc), (std::vector<std::size_t>{0, 1}));
    const Pagina& junho = doc.paginas[0];
    const Pagina& setembro = doc.paginas[1];

    // The header, signature and closing items repeat on both decree pages.
    for (const Pagina* p : {&junho, &setembro}) {
        EXPECT_EQ(textos(*p, QStringLiteral("CLNT1")), lista({"PREF. MUN. DE SÃO JOÃO DO CARIRI"}));
        EXPECT_EQ(textos(*p, QStringLiteral("Variable1")),
                  lista({"PRESTAÇÃO DE CONTAS DO EXERCÍCIO DE 2013"}));
        EXPECT_EQ(textos(*p, QStringLiteral("LReferencia")), lista({"EXERCÍCIO : 2013"}));
        EXPECT_EQ(textos(*p, QStringLiteral("ppEntidade")), lista({"ENTIDADE: CONSOLIDADO"}));
        EXPECT_EQ(textos(*p, QStringLiteral("pppref")), lista({"MARIA DAS GRAÇAS FERREIRA"}));
        EXPECT_EQ(textos(*p, QStringLiteral("ppcargo")), lista({"PREFEITA MUNICIPAL"}));
        EXPECT_EQ(textos(*p, QStringLiteral("lblEncerramento")), lista({"DADOS DE ENCERRAMENTO"}));
        EXPECT_EQ(textos(*p, QStringLiteral("lblAnulacao")), lista({"Anulação:"}));
        EXPECT_NE(p->item(QStringLiteral("ppLinhaRodape")), nullptr);
    }
    // The page counter counts pages across the whole document.
    EXPECT_EQ(textos(junho, QStringLiteral("ppPagina")), lista({"Página 1 de 2"}));

    // Junho: crédito especial (a ficha nova, sem dotação) de 35.000,00, por anulação e excesso.
    EXPECT_EQ(textos(junho, QStringLiteral("PPLABELDECRETO")),
              lista({"DECRETO Nº 10 , DE 10 DE JUNHO DE 2013 - LEI N.1401"}));
    EXPECT_TRUE(textos(junho, QStringLiteral("ppMemo1")).join(u' ').contains(u8("adicional especial e da")));
    EXPECT_TRUE(textos(junho, QStringLiteral("ppMemo3"))
                    .join(u' ')
                    .contains(u8("especial na importância de R$        35.000,00 ")));
    // Two positive lines of 15000 and 20000 on ficha 7002 add up to the 35000 in the text. The
    // unit name prints once, while the programme and the link repeat on each line.
    EXPECT_EQ(textos(junho, QStringLiteral("positivos.FICHA")), lista({"7002", "7002"}));
    EXPECT_EQ(textos(junho, QStringLiteral("positivos.VALOR")), lista({"15.000,00", "20.000,00"}));
    EXPECT_EQ(textos(junho, QStringLiteral("positivos.UNIDADE_NOME")),
              lista({"SECRETARIA MUNICIPAL DE EDUCAÇÃO"}));
    EXPECT_EQ(textos(junho, QStringLiteral("positivos.PROGRAMA_NOME")),
              lista({"AMPLIAÇÃO DE ESCOLAS", "AMPLIAÇÃO DE ESCOLAS"}));
    EXPECT_EQ(textos(junho, QStringLiteral("positivos.VINCODIGODESCR")), lista({"FUNDEB", "FUNDEB"}));
    // The sources list has one positive and one negative total, and the -20000 matches the
    // annulment on ficha 1.
    EXPECT_EQ(textos(junho, QStringLiteral("fontes.Total")), lista({"15.000,00", "-20.000,00"}));
    EXPECT_EQ(textos(junho, QStringLiteral("anulacoes.FICHA")), lista({"1"}));
    EXPECT_EQ(textos(junho, QStringLiteral("anulacoes.VALOR")), lista({"-20.000,00"}));
    EXPECT_EQ(textos(junho, QStringLiteral("ppdata")), lista({"SÃO JOÃO DO CARIRI, 10 de junho de 2013"}));

    // Setembro: suplementar de 9.250,50, com as fichas do Fundo e da educação.
    EXPECT_EQ(textos(setembro, QStringLiteral("PPLABELDECRETO")),
              lista({"DECRETO Nº 11 , DE 16 DE SETEMBRO DE 2013 - LEI N.1420"}));
    EXPECT_TRUE(textos(setembro, QStringLiteral("ppMemo3"))
                    .join(u' ')
                    .contains(u8("suplementar na importância de R$         9.250,50 ")));
    // Setembro's two positive lines are fichas 3 and 4, of organs 003 and 004.
    EXPECT_EQ(textos(setembro, QStringLiteral("positivos.FICHA")), lista({"3", "4"}));
    EXPECT_EQ(textos(setembro, QStringLiteral("positivos.UNIDADE")), lista({"01", "01"}));
    EXPECT_EQ(textos(setembro, QStringLiteral("positivos.ORGAO")), lista({"003", "004"}));
    EXPECT_EQ(textos(setembro, QStringLiteral("fontes.Total")), lista({"-8.000,00", "1.250,50"}));
    EXPECT_EQ(textos(setembro, QStringLiteral("anulacoes.FICHA")), lista({"5"}));
    EXPECT_EQ(textos(setembro, QStringLiteral("ppdata")),
              lista({"SÃO JOÃO DO CARIRI, 16 de setembro de 2013"}));
}

// Portaria; decretos de número 0 e -1 com as suas próprias listas; a entidade escolhida não filtra.
TEST_F(AnexoDecretosTest, PortariaEDecretosDeNumeroZeroOuMenor)
{
    // TIPO 2 on entity 1 switches the wording from DECRETO to PORTARIA, in the title and in the
    // memo texts.
    executa(QStringLiteral("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1"));
    // Decree -1 has no lines and no law. Decree 0 gets a single 700 line on ficha 2.
    executa(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (-1, '04.03.2013', NULL)"));
    executa(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (0, '05.03.2013', '9')"));
    executa(QStringLiteral("INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) "
                           "VALUES (900, 0, 2, '1', 700.00, '05.03.2013')"));

    // Entity 2 is selected, yet the decrees are listed regardless; it shows only in the header.
    const Documento doc = gera(periodo(QDate(2013, 3, 1), QDate(2013, 3, 31), 2));

    const std::vector<std::size_t> paginas = paginasDosDecretos(doc);
    // Four decrees fall in March, and only the first three are checked.
    ASSERT_EQ(paginas.size(), 4u);
    const auto pagina = [&](std::size_t i) -> const Pagina& { return doc.paginas[paginas[i]]; };
    EXPECT_EQ(textos(pagina(0), QStringLiteral("PPLABELDECRETO")),
              lista({"PORTARIA Nº -1 , DE 04 DE MARÇO DE 2013 - LEI N."}));
    EXPECT_EQ(textos(pagina(1), QStringLiteral("PPLABELDECRETO")),
              lista({"PORTARIA Nº 0 , DE 05 DE MARÇO DE 2013 - LEI N.9"}));
    EXPECT_EQ(textos(pagina(2), QStringLiteral("PPLABELDECRETO")),
              lista({"PORTARIA Nº 2 , DE 12 DE MARÇO DE 2013 - LEI N.1362"}));
    EXPECT_EQ(textos(pagina(0), QStringLiteral("ppEntidade")), lista({"ENTIDADE: ENTIDADE 02"}));

    // Sem linhas: crédito especial de 0,00 e listas vazias.
    EXPECT_TRUE(textos(pagina(0), QStringLiteral("ppMemo3"))
                    .join(u' ')
                    .contains(u8("especial na importância de R$             0,00 ")));
    // With no lines, the lists print nothing, not even a header row.
    EXPECT_TRUE(textos(pagina(0), QStringLiteral("positivos.FICHA")).isEmpty());
    EXPECT_TRUE(textos(pagina(0), QStringLiteral("fontes.Total")).isEmpty());
    EXPECT_TRUE(
        textos(pagina(0), QStringLiteral("ppMemo2")).join(u' ').contains(QStringLiteral(" resolve:")));
    EXPECT_TRUE(textos(pagina(0), QStringLiteral("ppMemo5"))
                    .join(u' ')
                    .contains(QStringLiteral("Esta portaria entra")));

    // O decreto 0 imprime as suas linhas, não as do anterior.
    EXPECT_EQ(textos(pagina(1), QStringLiteral("positivos.FICHA")), lista({"2"}));
    // Its one line of 700 is the whole credit.
    EXPECT_TRUE(textos(pagina(1), QStringLiteral("ppMemo3"))
                    .join(u' ')
                    .contains(u8("suplementar na importância de R$           700,00 ")));

    // O decreto 2 (lançamentos 3 a 5): duas linhas do Fundo e a anulação da obra.
    EXPECT_EQ(textos(pagina(2), QStringLiteral("positivos.VALOR")), lista({"5.000,00", "10.000,00"}));
    EXPECT_EQ(textos(pagina(2), QStringLiteral("anulacoes.FICHA")), lista({"5"}));
    // 5000 + 10000 = 15000.
    EXPECT_TRUE(textos(pagina(2), QStringLiteral("ppMemo3")).join(u' ').contains(u8("R$        15.000,00 ")));
}

// Um decreto com muitas linhas: as listas do cabeçalho do grupo passam de uma página à outra sem perder
// nem repetir linha, e o fecho do decreto sai só no fim.
TEST_F(AnexoDecretosTest, DecretoLongoContinuaNasPaginasSeguintes)
{
    // Thirty-five lines of 100 go on decree 11, cycling through seven fichas, five lines each.
    const int fichas[] = {1, 2, 3, 4, 5, 7001, 7002};
    for (int i = 0; i < 35; ++i)
        executa(QStringLiteral("INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) "
                               "VALUES (%1, 11, %2, '1', 100.00, '16.09.2013')")
                    .arg(1000 + i)
                    .arg(fichas[i % 7]));

    const Documento doc = gera(mes(9));

    // There are enough lines to need at least three pages.
    ASSERT_GE(doc.paginas.size(), 3u);
    // Only the first page carries the decree title.
    EXPECT_EQ(paginasDosDecretos(doc), std::vector<std::size_t>{0});
    int linhas = 0;
    for (std::size_t i = 0; i < doc.paginas.size(); ++i) {
        SCOPED_TRACE(i);
        const Pagina& p = doc.paginas[i];
        linhas += static_cast<int>(p.todos(QStringLiteral("positivos.FICHA")).size());
        EXPECT_EQ(textos(p, QStringLiteral("LReferencia")), lista({"EXERCÍCIO : 2013"}));
        // The reference header repeats on every page, while the closing date prints only on the
        // last one.
        EXPECT_EQ(p.item(QStringLiteral("ppdata")) != nullptr, i + 1 == doc.paginas.size());
    }
    // 35 inserted lines plus decree 11's two demonstration lines, fichas 3 and 4.
    EXPECT_EQ(linhas, 37);
    // 9250.50 + 35 × 100 = 12750.50.
    EXPECT_TRUE(textos(doc.paginas[0], QStringLiteral("ppMemo3"))
                    .join(u' ')
                    .contains(QStringLiteral("R$        12.750,50 ")));
}

TEST_F(AnexoDecretosTest, SemDecretoNoPeriodoAvisaENaoMostra)
{
    // Um decreto de 1º de janeiro fica fora do mês de janeiro, que começa no dia 2.
    executa(QStringLiteral("DELETE FROM DESALD"));
    executa(QStringLiteral("DELETE FROM CADDECRETO"));
    executa(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (98, '01.01.2013', NULL)"));
    // Neither January, which starts on the 2nd, nor December contains the decree.
    for (int m : {1, 12}) {
        SCOPED_TRACE(m);
        GravadorMensagens msgs;
        int mostrados = 0;
        // Here Imprime returns true while showing nothing and raising one warning, unlike the
        // annexes that need a month.
        EXPECT_TRUE(TFAnexoDecretos().Imprime(*dm, mes(m), kMedidor, [&](Documento) { ++mostrados; }));
        EXPECT_EQ(mostrados, 0);
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(msgs.caixas[0].texto, u8("Nenhum Decreto encontrado no período selecionado!"));
        EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Aviso);
    }
    // Com o período a partir do dia 1º, o decreto sai.
    GravadorMensagens msgs;
    std::vector<Documento> docs;
    const auto anexo = AnexoTCE::criaPorLinha(7);
    ASSERT_NE(anexo, nullptr);
    EXPECT_TRUE(anexo->Imprime(*dm, periodo(QDate(2013, 1, 1), QDate(2013, 1, 31)), kMedidor,
                               [&](Documento d) { docs.push_back(std::move(d)); }));
    EXPECT_TRUE(msgs.caixas.empty());
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(textos(docs[0].paginas[0], QStringLiteral("PPLABELDECRETO")),
              lista({"DECRETO Nº 98 , DE 01 DE JANEIRO DE 2013 - LEI N."}));
}

TEST_F(AnexoDecretosTest, ErroDaBaseSobeComAMensagemDoFirebird)
{
    // Without DESALD, gera throws db::ErroBanco naming the table.
    executa(QStringLiteral("DROP TABLE DESALD"));
    try {
        gera(mes(3));
        FAIL() << "sem a tabela as listas não podem abrir";
    } catch (const db::ErroBanco& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("DESALD"))) << e.what();
    }
}
