/*
 * Tests RelacionamentoTabelas on its tabs: Orcamentaria, ReceitaExtra and DespesaExtra, and
 * Deducao, backed by QRRECDIS, QRDESDIS and QRDEDUS. The object reaches the screen only through
 * IVisaoRelacionamento; VisaoFalsa records the title, the corrected flag, refreshes and list
 * requests, answering each with its preset resposta. mostra reads the tab and, as tests show, may
 * correct codes, save and show a success box itself; filtra rereads by entity, and salva writes
 * pending edits all or nothing. Concurrency tests use a second connection, a thread or
 * PontoDaGravacao, which runs a callback around a chosen statement.
 */
#include "mapping/RelacionamentoTabelas.h"

#include "platform/files/CaminhoLocal.h"
#include "mapping/PesquisaLista.h"
#include "mapping/TabelaTce.h"
#include "platform/db/Transacao.h"
#include "platform/xml/PacoteXml.h"

#include "EsperaTravaCurta.h"
#include "PontoDaGravacao.h"
#include "TesteComModuloDados.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Implements the view by recording. Tests set resposta before an F2 action and inspect pedidos,
// titulo and corrigido afterwards.
class VisaoFalsa : public IVisaoRelacionamento
{
public:
    void defineTitulo(const QString& t) override { titulo = t; }
    void mostraCorrigido() override { corrigido = true; }
    void atualizaGrade() override { ++atualizacoes; }
    // Each list request is kept in order and answered with the same resposta.
    RespostaLista escolheNaLista(const PedidoLista& p) override
    {
        pedidos.push_back(p);
        return resposta;
    }

    QString titulo;
    bool corrigido = false;
    int atualizacoes = 0;
    std::vector<PedidoLista> pedidos;
    RespostaLista resposta;
};

class RelacionamentoTabelasTest : public TesteComModuloDados
{
protected:
    // Both options are needed: the fichas, codes, list files and descriptions asserted below come
    // from the demonstration data and court tables.
    RelacionamentoTabelasTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

    void executa(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        dm->Conexao.executa(sql, parametros);
    }

    // The table name is spliced into the SQL, and callers pass only literal names; the ficha is
    // bound as a parameter.
    Valor codigoNaBase(const char* tabela, int ficha)
    {
        return dm->Conexao
            .consulta(QStringLiteral("SELECT COD_TCE FROM %1 WHERE FICHA = ?").arg(QLatin1String(tabela)), {ficha})
            .campo(QStringLiteral("COD_TCE"));
    }

    // Fichas na ordem em que a aba as mostra.
    static std::vector<int> fichas(Dataset& ds)
    {
        std::vector<int> r;
        for (int i = 0; i < ds.quantidade(); ++i)
            r.push_back(static_cast<int>(ds.valor(i, ds.indiceCampo(QStringLiteral("FICHA"))).inteiro()));
        return r;
    }

    static bool posiciona(Dataset& ds, int ficha) { return ds.localiza({QStringLiteral("FICHA")}, {ficha}); }

    int caixasDeSucesso() const
    {
        int n = 0;
        for (const auto& c : gravador.caixas)
            n += c.titulo == u"Atenção" && c.texto == u"Informações Salvas Com Sucesso!" ? 1 : 0;
        return n;
    }

    // Upserts the revenue code into RECTAB, MATCHING on CODRE so two fichas can share one code. It
    // then inserts an orçamentária RECDIS ficha (EXTRA N, EXP_TCE N) with the given COD_TCE, under
    // entity 1 by default.
    void receitaOrcamentaria(int ficha, const QString& codre, const Valor& codTce, int empresa = 1)
    {
        executa(QStringLiteral("UPDATE OR INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES (?, ?, 'S') MATCHING (CODRE)"),
                {codre, QStringLiteral("RECEITA ") + codre});
        executa(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, COD_TCE, EXP_TCE) "
                               "VALUES (?, ?, ?, 'N', ?, 'N')"),
                {ficha, empresa, codre, codTce});
    }

    /// Dois usuários na aba orçamentária, com a ficha 2 em 11130500: A pela conexão do módulo (com a visão
    /// do teste) e B por uma conexão sua.
    struct DoisUsuarios
    {
        // outro is declared before a and b, so it exists when b is built. It is opened only in the
        // body, after both objects exist and after ficha 2 is set on the module connection.
        DoisUsuarios(const QString& base, VisaoFalsa& visaoA)
            : a(dm->Conexao, AbaRelacionamento::Orcamentaria, visaoA),
              b(outro, AbaRelacionamento::Orcamentaria, visaoB)
        {
            // Both users then read 11130500 for ficha 2, the value their later saves compare
            // against.
            dm->Conexao.executa(QStringLiteral("UPDATE RECDIS SET COD_TCE = '11130500' WHERE FICHA = 2"));
            abre(outro, base);
        }

        db::Conexao outro;
        VisaoFalsa visaoB;
        RelacionamentoTabelas a;
        RelacionamentoTabelas b;
    };

    /// O código da ficha 2 digitado na grade de um dos usuários, com a linha postada.
    static void digitaFicha2(RelacionamentoTabelas& rel, const QString& codigo)
    {
        ASSERT_TRUE(posiciona(rel.QRRECDIS, 2));
        rel.QRRECDIS.defineValor(QStringLiteral("COD_TCE"), codigo);
        rel.QRRECDIS.posta();
    }

    // Shared by all tests: gravador holds the boxes and visao is handed to most instances.
    GravadorMensagens gravador;
    VisaoFalsa visao;
};

} // namespace

TEST_F(RelacionamentoTabelasTest, AberturaDaAbaOrcamentariaCorrigeGravaEAvisa)
{
    // Worked cases of the opening correction. A null code takes the digits of CODRE, eight at
    // most: 1112.02.00 gives 11120200 and 1112.02 gives 111202. A dotted code keeps its first
    // eight digits, so 1.2.3.4.5.6.7.8.9 gives 12345678. An empty string and a clean code are left
    // alone.
    struct Caso
    {
        int ficha;
        QString codre;
        Valor inicial;
        Valor esperado;
    } casos[] = {
        {8001, QStringLiteral("1112.02.00"), Valor(), QStringLiteral("11120200")},
        {8002, QStringLiteral("1112.02"), Valor(), QStringLiteral("111202")},    // curto: todos os algarismos
        {8003, QStringLiteral("8001.00"), QStringLiteral("1.2.3.4.5.6.7.8.9"), QStringLiteral("12345678")},
        {8004, QStringLiteral("8002.00"), QStringLiteral(""), QStringLiteral("")}, // vazio não é nulo
        {8005, QStringLiteral("8003.00"), QStringLiteral("11130500"), QStringLiteral("11130500")},
    };
    for (const Caso& c : casos)
        receitaOrcamentaria(c.ficha, c.codre, c.inicial);

    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    // Opening alone corrects, saves and shows one success box, leaving nothing pending.
    rel.mostra();

    EXPECT_EQ(visao.titulo, QStringLiteral("Relacionamento da Receita Orçamentária"));
    EXPECT_TRUE(visao.corrigido);
    EXPECT_EQ(caixasDeSucesso(), 1);
    EXPECT_EQ(rel.QRRECDIS.pendentes(), 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha);
        EXPECT_EQ(codigoNaBase("RECDIS", c.ficha), c.esperado);
    }
    EXPECT_EQ(codigoNaBase("RECDIS", 9101), Valor(QStringLiteral("11120800"))) << "ficha da demonstração";
    EXPECT_EQ(codigoNaBase("RECDIS", 1), Valor(QStringLiteral("11120200")));
}

TEST_F(RelacionamentoTabelasTest, SemNadaACorrigirAindaGravaEAvisaEmCadaFiltro)
{
    executa(QStringLiteral("UPDATE RECDIS SET COD_TCE = '11120800' WHERE FICHA = 9101"));
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    // With nothing to correct corrigido stays false, but opening still saves and shows the box.
    rel.mostra();
    EXPECT_FALSE(visao.corrigido);
    EXPECT_EQ(caixasDeSucesso(), 1);

    // "Filtrar" põe o CODRE nos nulos, sem a correção dos pontos, e grava.
    executa(QStringLiteral("UPDATE RECDIS SET COD_TCE = NULL WHERE FICHA = 9101"));
    // filtra copies CODRE unchanged into null codes, dots included, and saves. 9101 thus gets
    // 1112.08.00.00, not the digits-only 11120800 that mostra writes.
    rel.filtra(0);
    EXPECT_EQ(caixasDeSucesso(), 2);
    EXPECT_EQ(codigoNaBase("RECDIS", 9101), Valor(QStringLiteral("1112.08.00.00")));
    EXPECT_FALSE(visao.corrigido);
}

TEST_F(RelacionamentoTabelasTest, FiltroPorEntidadeMesmoDeCodigoCemOuMais)
{
    // Entities 100 and 10 are both added so that filtering by 100 must pick 8100 alone and never
    // 8010.
    executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CONSÓRCIO')"));
    executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (10, 'INSTITUTO')"));
    receitaOrcamentaria(8100, QStringLiteral("1121.00.00.00"), QStringLiteral("11210000"), 100);
    receitaOrcamentaria(8010, QStringLiteral("1121.00.00.00"), QStringLiteral("11210000"), 10);
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    // Twelve fichas across all entities without a filter.
    EXPECT_EQ(rel.QRRECDIS.quantidade(), 12);

    // filtra(n) keeps entity n's fichas, ordered by CODRE, and filtra(0) brings all of them back.
    rel.filtra(2);
    EXPECT_EQ(fichas(rel.QRRECDIS), (std::vector<int>{9103, 8, 5})) << "na ordem do CODRE";
    rel.filtra(100);
    EXPECT_EQ(fichas(rel.QRRECDIS), (std::vector<int>{8100}));
    rel.filtra(0);
    EXPECT_EQ(rel.QRRECDIS.quantidade(), 12);

    gravador.caixas.clear();
    // With no entity chosen there is one ATENÇÃO box, and the list is left as it was.
    rel.filtra(std::nullopt);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Selecione uma Entidade ..."));
    EXPECT_EQ(rel.QRRECDIS.quantidade(), 12);
}

TEST_F(RelacionamentoTabelasTest, ClassificacaoAutomaticaPegaOPrimeiroCodigoEmOrdemENaoGrava)
{
    // Lista 11 própria, fora de ordem, com dois códigos que começam por 11210.
    Dataset lista(tabelatce::camposLista());
    for (const char* c : {"11219999", "11210005", "11210001", "17210102"})
        lista.adicionaLinha({QString::fromLatin1(c), QStringLiteral("item ") + QString::fromLatin1(c)});
    // Replaces the list 11 file with these four codes before the instance reads it.
    pacotexml::grava(lista, caminho::local(tabelatce::caminho(tabelatce::kReceitaOrc)));
    // The CODRE 1121.0 of 8020 gives the prefix 11210, which 11210005 and 11210001 match. 8020
    // starts blank and 8021 empty.
    receitaOrcamentaria(8020, QStringLiteral("1121.0"), QStringLiteral(" "));
    receitaOrcamentaria(8021, QStringLiteral("9999.99.99.99"), QStringLiteral(""));

    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    // classifica fills codes in the grid only and leaves the cursor on the first record.
    rel.classifica();
    Dataset& ds = rel.QRRECDIS;
    EXPECT_EQ(ds.registro(), 1) << "termina no primeiro registro";
    ASSERT_TRUE(posiciona(ds, 8020));
    // The smallest matching code wins, not the first in the file: 11210001 over 11210005.
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("11210001"));
    ASSERT_TRUE(posiciona(ds, 9102));
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QString()) << "11210000 não está nesta lista";
    ASSERT_TRUE(posiciona(ds, 8021));
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QString());
    // Only 8020 changed, so there is one pending edit.
    EXPECT_EQ(ds.pendentes(), 1);
    EXPECT_EQ(codigoNaBase("RECDIS", 8020), Valor(QStringLiteral(" "))) << "nada é gravado";
}

TEST_F(RelacionamentoTabelasTest, AbasExtraListamPorRegraDaContaEAvisamConformeAContagem)
{
    // Ficha 6 starts with a null BALCO_TCE for the BALCOEMP check below.
    executa(QStringLiteral("UPDATE RECDIS SET BALCO_TCE = NULL WHERE FICHA = 6"));
    RelacionamentoTabelas receita(dm->Conexao, AbaRelacionamento::ReceitaExtra, visao);
    receita.mostra();
    EXPECT_EQ(visao.titulo, QStringLiteral("Relacionamento da Receita Extra Orçamentária"));
    EXPECT_EQ(caixasDeSucesso(), 1) << "9001 e 9004 sem código";
    // contaSemCodigo(0) counts over all entities, including rows the tab does not list.
    EXPECT_EQ(receita.contaSemCodigo(0), 2) << "a contagem inclui a 9004, que a aba não lista";

    RelacionamentoTabelas despesa(dm->Conexao, AbaRelacionamento::DespesaExtra, visao);
    despesa.mostra();
    EXPECT_EQ(visao.titulo, QStringLiteral("Relacionamento da Despesa Extra Orçamentária"));
    EXPECT_EQ(caixasDeSucesso(), 2);

    struct Caso
    {
        RelacionamentoTabelas* aba;
        int ficha;
        QString balcoemp; // vazio: não listada
    } casos[] = {
        {&receita, 6, QStringLiteral("21881010100")},     // BALCO_TCE da ficha EXTRA
        {&receita, 9001, QStringLiteral("45112010000")},  // 3237, sem ficha EXTRA
        {&receita, 9002, QStringLiteral("21881019900")},  // BALCO_TCE próprio
        {&receita, 9003, QStringLiteral("45112010000")},
        {&receita, 9004, QString()},                      // sem ficha EXTRA
        {&despesa, 6, QStringLiteral("21881010100")},
        {&despesa, 7, QStringLiteral("53220000000")},     // 3211, processados
        {&despesa, 9201, QStringLiteral("35112010000")},  // 3237
        {&despesa, 9202, QStringLiteral("53120000000")},  // 3211, não processados
        {&despesa, 9203, QString()},                      // 3211 sem RPROC
        {&despesa, 9205, QStringLiteral("35112010000")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha);
        // dados() gives each tab's dataset, so one loop covers both tabs.
        Dataset& ds = c.aba->dados();
        const bool listada = posiciona(ds, c.ficha);
        // A case with an empty balcoemp must not be listed at all.
        EXPECT_EQ(listada, !c.balcoemp.isEmpty());
        if (listada) {
            EXPECT_EQ(ds.texto(QStringLiteral("BALCOEMP")), c.balcoemp);
        }
    }
    // Em ordem de BALCOEMP.
    QStringList ordem;
    // Checks that QRDESDIS comes sorted by BALCOEMP by comparing it with a sorted copy.
    for (int i = 0; i < despesa.QRDESDIS.quantidade(); ++i)
        ordem << despesa.QRDESDIS.valor(i, despesa.QRDESDIS.indiceCampo(QStringLiteral("BALCOEMP"))).texto();
    QStringList ordenada = ordem;
    ordenada.sort();
    EXPECT_EQ(ordem, ordenada);

    // Entidade 2: só as suas fichas, e a contagem só dela.
    receita.filtra(2);
    EXPECT_EQ(fichas(receita.QRRECDIS), (std::vector<int>{9003}));
    EXPECT_EQ(receita.contaSemCodigo(2), 0);
    EXPECT_EQ(caixasDeSucesso(), 2) << "contagem zero: sem gravação nem aviso";

    // Todas com código: abrir a aba não avisa.
    executa(QStringLiteral("UPDATE RECDIS SET COD_TCE = '10000016' WHERE EXTRA = 'S' AND COD_TCE IS NULL"));
    RelacionamentoTabelas outra(dm->Conexao, AbaRelacionamento::ReceitaExtra, visao);
    outra.mostra();
    EXPECT_EQ(caixasDeSucesso(), 2);
}

TEST_F(RelacionamentoTabelasTest, DeducoesComparamComA2010AteOFiltro)
{
    // O código que só a lista de 2010 tem (a demonstração das exportações usa o da lista 11).
    executa(QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '97210102' WHERE FICHA = 3"));
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Deducao, visao);
    rel.mostra();
    EXPECT_EQ(visao.titulo, QStringLiteral("Relacionamento das Receitas de Dedução"));
    EXPECT_EQ(caixasDeSucesso(), 0);
    // Only ficha 3 is listed.
    ASSERT_EQ(rel.QRDEDUS.quantidade(), 1);
    // O primeiro caractere trocado por 9 e onze dos seguintes, como a consulta manda.
    EXPECT_EQ(rel.QRDEDUS.texto(QStringLiteral("CODRE")), QStringLiteral("9721.01.02.0"));
    EXPECT_EQ(rel.corCelula(0, QStringLiteral("COD_TCE")), std::nullopt) << "97210102 está na lista de 2010";
    // Filtering changes the title and switches validation to list 11, where 97210102 is absent.
    rel.filtra(0);
    EXPECT_EQ(visao.titulo, QStringLiteral("Relacionamento das Receitas de Deduções"));
    EXPECT_EQ(rel.corCelula(0, QStringLiteral("COD_TCE")), (CorRgb{255, 128, 128}))
        << "depois do filtro a comparação é com a lista 11";
    // 91721010 is valid against list 11.
    EXPECT_TRUE(rel.codigoValido(QStringLiteral("91721010")));

    // F2: lista "15", filtro "917" fixo, faixa com a referência.
    visao.resposta = {true, QStringLiteral("91721010")};
    // escolheCodigo asks the view for list 15, fixed on 917, and writes the answer into the
    // current row.
    rel.escolheCodigo();
    ASSERT_EQ(visao.pedidos.size(), 1u);
    EXPECT_EQ(visao.pedidos[0].lista, QStringLiteral("15"));
    EXPECT_EQ(visao.pedidos[0].codigo, QStringLiteral("917"));
    EXPECT_TRUE(visao.pedidos[0].codigoFixo);
    EXPECT_EQ(visao.pedidos[0].status, QStringLiteral("9510.17.21.01.02 - COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS"));
    // The chosen code is saved to RECORC_DEDUCOES.
    EXPECT_TRUE(rel.salva());
    EXPECT_EQ(codigoNaBase("RECORC_DEDUCOES", 3), Valor(QStringLiteral("91721010")));
}

TEST_F(RelacionamentoTabelasTest, F2NaAbaOrcamentariaELevaOCodigoEscolhido)
{
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    Dataset& ds = rel.QRRECDIS;
    ASSERT_TRUE(posiciona(ds, 1));
    // The answer is padded with 248 spaces, and the stored code is trimmed to 11120431.
    visao.resposta = {true, QStringLiteral("11120431") + QString(248, u' ')};
    rel.escolheCodigo();
    ASSERT_EQ(visao.pedidos.size(), 1u);
    EXPECT_EQ(visao.pedidos[0].lista, QStringLiteral("11"));
    EXPECT_EQ(visao.pedidos[0].titulo, QStringLiteral("Código da Receita Orçamentária"));
    // The request starts on 1112 and lets the user change it, unlike the fixed deduction filter.
    EXPECT_EQ(visao.pedidos[0].codigo, QStringLiteral("1112"));
    EXPECT_FALSE(visao.pedidos[0].codigoFixo);
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("11120431"));
    // The code is chosen but not saved, so one edit is pending.
    EXPECT_EQ(ds.pendentes(), 1);

    // OK com a lista vazia, ou "&Voltar": nada muda.
    visao.resposta = {true, std::nullopt};
    rel.escolheCodigo();
    visao.resposta = {false, QStringLiteral("99999999")};
    rel.escolheCodigo();
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("11120431"));
}

TEST_F(RelacionamentoTabelasTest, RecusaMostraOTradutorSemSucessoEGuardaAsEdicoes)
{
    executa(QStringLiteral("CREATE EXCEPTION CODIGO_RECUSADO 'codigo recusado pela contabilidade'"));
    // The trigger rejects RUIM on any RECDIS update. Two rows carry it, alongside an accepted
    // EXP_TCE change on ficha 1.
    executa(QStringLiteral("CREATE TRIGGER RECDIS_RECUSA FOR RECDIS BEFORE UPDATE AS BEGIN "
                           "IF (NEW.COD_TCE = 'RUIM') THEN EXCEPTION CODIGO_RECUSADO; END"));
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    // Clears the success box that opening showed.
    gravador.caixas.clear();
    Dataset& ds = rel.QRRECDIS;
    ASSERT_TRUE(posiciona(ds, 1));
    ds.defineValor(QStringLiteral("EXP_TCE"), QStringLiteral("N"));
    ASSERT_TRUE(posiciona(ds, 2));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("RUIM"));
    ASSERT_TRUE(posiciona(ds, 3));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("RUIM"));
    ds.posta();

    EXPECT_FALSE(rel.salva());
    ASSERT_EQ(gravador.caixas.size(), 1u) << "uma caixa por mensagem distinta";
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(gravador.caixas[0].texto.startsWith(QStringLiteral("Ocorreram Problemas...")));
    EXPECT_TRUE(gravador.caixas[0].texto.contains(QStringLiteral("codigo recusado pela contabilidade")));
    // All three edits stay pending.
    EXPECT_EQ(ds.pendentes(), 3);
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT EXP_TCE FROM RECDIS WHERE FICHA = 1"))
                  .texto(QStringLiteral("EXP_TCE")),
              QStringLiteral("S"))
        << "a alteração aceita foi desfeita com as outras";

    // Replaces both rejected codes. The EXP_TCE edit on ficha 1 is still pending and is saved with
    // them.
    for (int ficha : {2, 3}) {
        ASSERT_TRUE(posiciona(ds, ficha));
        ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("11130500"));
    }
    gravador.caixas.clear();
    EXPECT_TRUE(rel.salva());
    EXPECT_EQ(caixasDeSucesso(), 1);
    EXPECT_EQ(codigoNaBase("RECDIS", 3), Valor(QStringLiteral("11130500")));
    EXPECT_EQ(ds.pendentes(), 0);
    EXPECT_TRUE(rel.salva()) << "nada pendente: confirma e avisa";
    EXPECT_EQ(caixasDeSucesso(), 2);
}

TEST_F(RelacionamentoTabelasTest, DoisUsuariosNaMesmaFichaOSegundoERecusadoSoNaMesmaColuna)
{
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    gravador.caixas.clear();
    Dataset& ds = rel.QRRECDIS;
    db::Conexao outro;
    abre(outro, amb.baseAno());

    // O outro usuário muda outra coluna da ficha: não é conflito.
    ASSERT_TRUE(posiciona(ds, 2));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("11130500"));
    ds.posta();
    // The other connection changes EXP_TCE of ficha 2, a column this save does not write, so it
    // causes no conflict.
    outro.executa(QStringLiteral("UPDATE RECDIS SET EXP_TCE = 'N' WHERE FICHA = 2"));
    EXPECT_TRUE(rel.salva());
    EXPECT_EQ(caixasDeSucesso(), 1);
    EXPECT_EQ(codigoNaBase("RECDIS", 2), Valor(QStringLiteral("11130500")));
    // Both changes survive: this COD_TCE and the other user's EXP_TCE.
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT EXP_TCE FROM RECDIS WHERE FICHA = 2"))
                  .texto(QStringLiteral("EXP_TCE")),
              QStringLiteral("N"));

    // Os dois mudam o código da mesma ficha: o que grava depois é recusado, e a edição fica.
    gravador.caixas.clear();
    ASSERT_TRUE(posiciona(ds, 3));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("meu"));
    ds.posta();
    // Now both change COD_TCE of ficha 3 and the other one commits first, so this save is refused.
    outro.executa(QStringLiteral("UPDATE RECDIS SET COD_TCE = 'dele' WHERE FICHA = 3"));
    EXPECT_FALSE(rel.salva());
    ASSERT_EQ(gravador.caixas.size(), 1u);
    // Refusal text: Ocorreram Problemas..., a carriage return, then the changed-or-deleted text.
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Ocorreram Problemas...\r") + db::kRegistroAlteradoOuExcluido);
    EXPECT_EQ(codigoNaBase("RECDIS", 3), Valor(QStringLiteral("dele")));
    EXPECT_EQ(ds.pendentes(), 1);
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("meu"));
}

TEST_F(RelacionamentoTabelasTest, TravaDeOutroUsuarioConfirmadaDuranteAGravacaoERecusaNaoFimDoPrograma)
{
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    gravador.caixas.clear();
    Dataset& ds = rel.QRRECDIS;
    ASSERT_TRUE(posiciona(ds, 1));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("meu"));
    ASSERT_TRUE(posiciona(ds, 2));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("11139900"));
    ds.posta();

    // O outro usuário altera a ficha 1 sem confirmar; a gravação espera a trava, e ele confirma.
    std::promise<void> travou;
    std::atomic<bool> gravando{false};
    const QString base = amb.baseAno();
    // The thread opens a transaction, updates ficha 1 without committing and signals. It waits for
    // the save, then sleeps 500 ms so the save is already waiting on the lock before it commits.
    std::thread outro([&] {
        db::Conexao c;
        abre(c, base);
        db::Transacao tr(c);
        c.executa(QStringLiteral("UPDATE RECDIS SET COD_TCE = 'dele' WHERE FICHA = 1"));
        travou.set_value();
        while (!gravando)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tr.commit();
    });
    // Waits until the lock is held so the save always meets it.
    travou.get_future().wait();
    gravando = true;
    const bool gravou = rel.salva();
    outro.join();

    EXPECT_FALSE(gravou);
    ASSERT_EQ(gravador.caixas.size(), 1u) << "a recusa, sem a caixa do impasse que encerra o programa";
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Ocorreram Problemas...\r") + db::kRegistroAlteradoOuExcluido);
    EXPECT_EQ(codigoNaBase("RECDIS", 1), Valor(QStringLiteral("dele")));
    // Ficha 2, edited in the same save, is not written either.
    EXPECT_NE(codigoNaBase("RECDIS", 2), Valor(QStringLiteral("11139900"))) << "tudo ou nada";
    EXPECT_EQ(ds.pendentes(), 2) << "as edições ficam";
}

TEST_F(RelacionamentoTabelasTest, CoresDaCelulaDoCodigoEPainelDeSituacao)
{
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    Dataset& ds = rel.QRRECDIS;
    // Highlight for a code that is missing or absent from list 11.
    const CorRgb ruim{255, 128, 128};
    struct Caso
    {
        Valor codigo;
        std::optional<CorRgb> cor;
    } casos[] = {
        {Valor(), ruim},
        {QStringLiteral("  "), ruim},
        {QStringLiteral("11120200"), std::nullopt},
        {QStringLiteral("1112.02.00"), std::nullopt}, // só os algarismos contam
        {QStringLiteral("1112020"), ruim},
        {QStringLiteral("99999999"), ruim},
    };
    ASSERT_TRUE(posiciona(ds, 1));
    const int linha = ds.registro() - 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.texto().toStdString());
        ds.defineValor(QStringLiteral("COD_TCE"), c.codigo);
        ds.posta();
        EXPECT_EQ(rel.corCelula(linha, QStringLiteral("COD_TCE")), c.cor);
        EXPECT_EQ(rel.corCelula(linha, QStringLiteral("CODRE")), std::nullopt);
        // Selection color is (255,0,0) when the code cell is highlighted and (255,182,108)
        // otherwise.
        const CorRgb selecao = c.cor ? CorRgb{255, 0, 0} : CorRgb{255, 182, 108};
        EXPECT_EQ(rel.corSelecao(), selecao);
    }
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("11120200"));
    // Status is seventeen spaces, the code, two spaces and its description. An unknown code gives
    // an empty string.
    EXPECT_EQ(rel.textoStatus(), QString(17, u' ') + QStringLiteral("11120200  Imposto sobre a Propriedade Predial e "
                                                                     "Territorial Urbana"));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("99"));
    EXPECT_EQ(rel.textoStatus(), QString());

    // Sem o arquivo da lista: só o código vazio é pintado e o painel fica como está.
    QFile::remove(caminho::local(tabelatce::caminho(tabelatce::kReceitaOrc)));
    RelacionamentoTabelas semLista(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    semLista.mostra();
    ASSERT_TRUE(posiciona(semLista.QRRECDIS, 1));
    semLista.QRRECDIS.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("99999999"));
    EXPECT_EQ(semLista.corCelula(semLista.QRRECDIS.registro() - 1, QStringLiteral("COD_TCE")), std::nullopt);
    // Without the list, textoStatus returns no value at all.
    EXPECT_FALSE(semLista.textoStatus().has_value());

    // Aba de receita extra: 10.000.010 vale (lista 09 gravada pelo seletor), 1000001 não.
    PesquisaLista().pesquisa(QStringLiteral("09"), {}, {});
    RelacionamentoTabelas extra(dm->Conexao, AbaRelacionamento::ReceitaExtra, visao);
    extra.mostra();
    // Dots are ignored here too: 10.000.010 is valid, while the seven digits 1000001 are not.
    EXPECT_TRUE(extra.codigoValido(QStringLiteral("10.000.010")));
    EXPECT_FALSE(extra.codigoValido(QStringLiteral("1000001")));
}

TEST_F(RelacionamentoTabelasTest, MarcacaoSemGravarEComGravacao)
{
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::DespesaExtra, visao);
    rel.mostra();
    // marcaTodos edits EXP_TCE in the grid only, so nothing reaches DESDIS.
    rel.marcaTodos(true);
    EXPECT_GT(rel.QRDESDIS.pendentes(), 0);
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM DESDIS WHERE FICHA = 9201 AND EXP_TCE = 'S'"))
                  .campo(QStringLiteral("N")).inteiro(),
              0);
    // marcaTodosEGrava marks and saves, leaving nothing pending and the cursor on the first
    // record.
    rel.marcaTodosEGrava(false);
    EXPECT_EQ(rel.QRDESDIS.pendentes(), 0);
    EXPECT_EQ(rel.QRDESDIS.registro(), 1);
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM DESDIS WHERE FICHA IN (6, 7) AND EXP_TCE = 'N'"))
                  .campo(QStringLiteral("N")).inteiro(),
              2);
}

TEST_F(RelacionamentoTabelasTest, AberturaComGravacaoRecusadaGuardaAsCorrecoes)
{
    executa(QStringLiteral("CREATE EXCEPTION CODIGO_RECUSADO 'codigo recusado pela contabilidade'"));
    // The trigger rejects 11120800, exactly the code the opening correction gives 9101, so the
    // save inside mostra fails.
    executa(QStringLiteral("CREATE TRIGGER RECDIS_RECUSA FOR RECDIS BEFORE UPDATE AS BEGIN "
                           "IF (NEW.COD_TCE = '11120800') THEN EXCEPTION CODIGO_RECUSADO; END"));
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::Orcamentaria, visao);
    rel.mostra();
    EXPECT_EQ(caixasDeSucesso(), 0) << "nunca o sucesso depois de uma recusa";
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Erro"));
    // The correction stays pending in the grid, and the database keeps the null.
    EXPECT_EQ(rel.QRRECDIS.pendentes(), 1);
    EXPECT_TRUE(codigoNaBase("RECDIS", 9101).nulo());
}

// Grade vazia: F2 abre o seletor como sempre, mas nenhuma linha é criada nem escrita.
TEST_F(RelacionamentoTabelasTest, F2ComAGradeVaziaAbreOSeletorENaoEscreve)
{
    RelacionamentoTabelas rel(dm->Conexao, AbaRelacionamento::DespesaExtra, visao);
    rel.mostra();
    rel.filtra(77); // nenhuma ficha desta entidade
    ASSERT_TRUE(rel.QRDESDIS.vazio());
    // The view still gets a request for list 10 and answers OK, but no row is created.
    visao.resposta = {true, QStringLiteral("10001")};
    rel.escolheCodigo();
    ASSERT_EQ(visao.pedidos.size(), 1u);
    EXPECT_EQ(visao.pedidos[0].lista, QStringLiteral("10"));
    EXPECT_TRUE(rel.QRDESDIS.vazio());
    EXPECT_EQ(rel.QRDESDIS.pendentes(), 0);
}

// Dois usuários na ficha 2 (11130500 na leitura): A grava 11130501 e B 11130502. A gravação de A fica
// aberta, antes ou depois da sua escrita, enquanto B abre a aba ou grava; depois A confirma. Em toda ordem
// um só dos dois grava, o outro é recusado e fica com a edição: B, que esperou pela trava de A até o fim,
// com a mensagem de registro sendo alterado; nos demais, com a de registro alterado.
TEST_F(RelacionamentoTabelasTest, SegundaGravacaoComAPrimeiraAbertaEmCadaPonto)
{
    using Quando = PontoDaGravacao::Quando;
    // At the chosen point, B either opens the tab, reading ficha 2, or saves its own edit.
    enum class OQueBFaz
    {
        Abre,
        Grava
    };
    // Worked orders. Depois with Abre: B reads the old code while A's write is uncommitted, A
    // commits, and B's later save is refused as changed. Depois with Grava: B waits on A's lock
    // until it gives up, since A cannot commit while the callback runs on the same thread. Antes
    // with Grava: B commits first and A's write finds the row changed. Antes with Abre: B reads
    // before A writes, then is refused.
    const struct
    {
        const char* nome;
        Quando quando; // em relação à escrita de A
        OQueBFaz b;
        bool aGrava;
        const QString& recusa;
    } casos[] = {
        {"B abre com a escrita de A sem confirmar", Quando::Depois, OQueBFaz::Abre, true,
         db::kRegistroAlteradoOuExcluido},
        {"B abre com a transação de A aberta antes da escrita", Quando::Antes, OQueBFaz::Abre, true,
         db::kRegistroAlteradoOuExcluido},
        {"B grava com a ficha travada pela escrita de A", Quando::Depois, OQueBFaz::Grava, true,
         db::kRegistroEmAlteracao},
        {"B grava com a transação de A aberta antes da escrita", Quando::Antes, OQueBFaz::Grava, false,
         db::kRegistroAlteradoOuExcluido},
    };
    // Held for all cases. In the Depois with Grava case, B's save waits on A's lock until it gives
    // up.
    const EsperaTravaCurta espera;
    // Statement text of A's save that the point is tied to.
    const QString ficha2 = QStringLiteral("UPDATE \"RECDIS\"");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Fresh users, with ficha 2 reset to 11130500, on every case.
        DoisUsuarios u(amb.baseAno(), visao);
        RelacionamentoTabelas& a = u.a;
        RelacionamentoTabelas& b = u.b;
        a.mostra();
        ASSERT_NO_FATAL_FAILURE(digitaFicha2(a, QStringLiteral("11130501")));
        if (c.b == OQueBFaz::Grava) {
            b.mostra();
            ASSERT_NO_FATAL_FAILURE(digitaFicha2(b, QStringLiteral("11130502")));
        }
        gravador.caixas.clear();

        bool bGravou = false;
        bool aGravou = false;
        {
            PontoDaGravacao ponto(dm->Conexao, ficha2, c.quando, [&] {
                if (c.b == OQueBFaz::Abre)
                    b.mostra();
                else
                    bGravou = b.salva();
            });
            aGravou = a.salva();
            EXPECT_TRUE(ponto.rodou());
        }
        // When B only opened inside A's save, it edits and saves after A has finished.
        if (c.b == OQueBFaz::Abre) {
            ASSERT_NO_FATAL_FAILURE(digitaFicha2(b, QStringLiteral("11130502")));
            bGravou = b.salva();
        }

        EXPECT_EQ(aGravou, c.aGrava);
        EXPECT_NE(bGravou, aGravou) << "um só dos dois grava";
        EXPECT_EQ(codigoNaBase("RECDIS", 2),
                  Valor(c.aGrava ? QStringLiteral("11130501") : QStringLiteral("11130502")));
        // Exactly one box carries the refusal text expected for this order.
        EXPECT_EQ(std::count_if(gravador.caixas.begin(), gravador.caixas.end(),
                                [&c](const auto& caixa) {
                                    return caixa.texto ==
                                           QStringLiteral("Ocorreram Problemas...\r") + c.recusa;
                                }),
                  1);
        RelacionamentoTabelas& recusado = c.aGrava ? b : a;
        EXPECT_EQ(recusado.QRRECDIS.pendentes(), 1) << "a edição recusada fica";
        // Neither connection may be left in a transaction.
        EXPECT_FALSE(dm->Conexao.emTransacao());
        EXPECT_FALSE(u.outro.emTransacao());
    }
}

// A grava enquanto B abre a aba ou filtra, entre a leitura de B e o aviso de sucesso da gravação que a
// abertura e o filtro fazem. O que B vê enquanto o aviso está na tela já é a releitura, com o código de A,
// e é com ela que a gravação seguinte de B compara: o que B digita depois não apaga sem ver o de A.
TEST_F(RelacionamentoTabelasTest, ReleituraDaAberturaEDoFiltroAntesDoAvisoDeSucesso)
{
    for (const bool filtro : {false, true}) {
        SCOPED_TRACE(filtro ? "filtro" : "abertura");
        DoisUsuarios u(amb.baseAno(), visao);
        RelacionamentoTabelas& a = u.a;
        RelacionamentoTabelas& b = u.b;
        a.mostra();
        // In the filter case B opens first, so the read being tested is the one filtra does.
        if (filtro)
            b.mostra();
        ASSERT_NO_FATAL_FAILURE(digitaFicha2(a, QStringLiteral("11130501")));

        // O aviso de B (o de A sai dentro do ponto): o código da ficha 2 que a grade de B mostra.
        QStringList vistosNoAviso;
        bool gravandoA = false;
        // instala returns the handler it replaces. That handler is kept here, called by the
        // wrapper, and reinstated afterwards.
        auto gravadorDeCaixas = mensagem::instala({});
        mensagem::instala([&](const QString& t, const QString& x, mensagem::Icone i, int botoes) {
            // Records what B's grid shows for ficha 2 when B's success box appears. gravandoA
            // excludes the box from A's own save.
            if (x == msgrelacionamento::kSalvo && !gravandoA && posiciona(b.QRRECDIS, 2))
                vistosNoAviso << b.QRRECDIS.texto(QStringLiteral("COD_TCE"));
            return gravadorDeCaixas(t, x, i, botoes);
        });
        {
            // Runs A's save right after B's connection executes its read of RECDIS.COD_TCE, before
            // B saves and shows its box.
            PontoDaGravacao ponto(u.outro, QStringLiteral("SELECT RECDIS.COD_TCE"),
                                  PontoDaGravacao::Quando::Depois, [&] {
                                      gravandoA = true;
                                      EXPECT_TRUE(a.salva());
                                      gravandoA = false;
                                  });
            if (filtro)
                b.filtra(1);
            else
                b.mostra();
            EXPECT_TRUE(ponto.rodou());
        }
        mensagem::instala(gravadorDeCaixas);
        // B's grid already shows A's code when its box appears, so mostra and filtra reread after
        // their own save.
        EXPECT_EQ(vistosNoAviso, QStringList{QStringLiteral("11130501")});

        // B digita por cima do que viu: a gravação compara com a releitura e passa.
        ASSERT_NO_FATAL_FAILURE(digitaFicha2(b, QStringLiteral("11130502")));
        // B's save compares with the reread value, so it passes and replaces A's code.
        EXPECT_TRUE(b.salva());
        EXPECT_EQ(codigoNaBase("RECDIS", 2), Valor(QStringLiteral("11130502")));
    }
}
