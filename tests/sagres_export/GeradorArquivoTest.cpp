/*
 * Minimo is a small GeradorArquivo that overrides each hook the shared frame calls: recusa,
 * consulta, rearranja, linha and conclui. Its public fields let a test steer those hooks and read
 * back what they built. The fixture seeds five TABEMPRESA rows whose names each trigger one branch
 * of linha. The tests then check the written file, the findings, the status list and the view
 * events after running one or more generators through the export.
 */
#include "sagres_export/GeradorArquivo.h"

#include "TesteExportacao.h"

#include <functional>

// O quadro comum visto por um gerador mínimo declarado aqui: as linhas viram registros, o achado leva o
// número e o tipo do descritor, a condição de entidade entra pelo apelido e o cancelamento pedido no meio
// das linhas vale depois do arquivo.

namespace {

// Each zeros() fills 6 characters, so this layout is 6 + 3 + 10 + 6 = 25. That matches the
// static_assert and records such as "000000001PREFEITURA000000".
constexpr CampoSagres kMinimo[] = {sagres::zeros(), sagres::N("CODIGO", 3), sagres::A("NOME", 10),
                                   sagres::zeros()};
static_assert(sagres::valido(kMinimo) && sagres::largura(kMinimo) == 25);

// The trailing total record is 6 + 3 + 6 = 15 characters, with the count in the middle; five rows
// give "000000005000000".
constexpr CampoSagres kTotal[] = {sagres::zeros(), sagres::N("LINHAS", 3), sagres::zeros()};
static_assert(sagres::valido(kTotal));

class Minimo : public GeradorArquivo
{
public:
    // The seq and tipo given here are what each finding carries (99, "MINIMO"), and titulo is the
    // text the view records as an event.
    explicit Minimo(const char* arquivo = "Minimo.txt")
        : GeradorArquivo(
              {.arquivo = arquivo, .titulo = u"M. MÍNIMO", .seq = 99, .tipo = u"MINIMO", .leiaute = kMinimo})
    {}
    QString sql;                                   ///< a última consulta montada
    std::vector<Valor> valores;                    ///< e os seus valores
    std::function<void()> aoLer;                   ///< chamada em cada linha
    bool recusar = false;                          ///< recusa o arquivo antes da consulta, com um achado
    std::function<bool(const Dataset&, int)> fica; ///< rearranja(): as linhas que ficam, da última à primeira

protected:
    // A refusal logs a finding with an empty id and returns true. The frame then skips consulta,
    // so sql stays empty.
    bool recusa(QuadroGerador& q) override
    {
        if (recusar)
            q.achado(QString(), QStringLiteral("RECUSADO"), QStringLiteral("CORRIJA"));
        return recusar;
    }
    ConsultaSql consulta(QuadroGerador& q) override
    {
        // The ORDER BY tail is kept apart so the entity condition on the TABEMPRESA alias can be
        // spliced in before it. The entity value is bound after the 9 already passed.
        const ConsultaSql c =
            ComandoEntidade{"SELECT EMPRESA AS CODIGO, NOME FROM TABEMPRESA WHERE EMPRESA < ?", "TABEMPRESA",
                            " ORDER BY EMPRESA"}
                .consulta(q.contexto().entidade(), {9});
        sql = c.sql;
        valores = c.valores;
        return c;
    }
    void rearranja(QuadroGerador&, Dataset& linhas) override
    {
        if (!fica)
            return;
        Dataset novas(linhas.campos());
        // Walking from the last index down reverses the order. Each kept row is copied field by
        // field into a dataset with the same columns, and that dataset then replaces the original.
        for (int i = linhas.quantidade() - 1; i >= 0; --i) {
            if (!fica(linhas, i))
                continue;
            std::vector<Valor> linha;
            for (std::size_t c = 0; c < linhas.campos().size(); ++c)
                linha.push_back(linhas.valor(i, static_cast<int>(c)));
            novas.adicionaLinha(std::move(linha));
        }
        linhas = std::move(novas);
    }
    // aoLer runs first, so a cancellation requested there happens on the first row. A null name
    // logs a finding keyed by CODIGO and still writes the record. PULADA suppresses only its own
    // record. ULTIMA writes its own record but stops the rows after it.
    void linha(LinhaGerador& l) override
    {
        if (aoLer)
            aoLer();
        const QString nome = l.texto("NOME");
        if (nome.isEmpty())
            l.achado(l.texto("CODIGO"), QStringLiteral("SEM NOME"), QStringLiteral("DE UM NOME"));
        if (nome == u"PULADA")
            l.naoEscreve();
        if (nome == u"ULTIMA")
            l.ultima();
    }
    // linhasLidas counts the rows of the (possibly rearranged) dataset, not the rows visited. In
    // the first test it gives 5 even though reading stopped at row 4.
    void conclui(QuadroGerador& q) override
    {
        RegistroSagres total(kTotal);
        total.define("LINHAS", q.linhasLidas());
        q.escreve(total);
    }
};

class GeradorArquivoTest : public TesteExportacao
{
protected:
    GeradorArquivoTest() : TesteExportacao({.demonstracao = false, .tabelasTce = true}) {}

    void SetUp() override
    {
        TesteExportacao::SetUp();
        sql({"INSERT INTO CADCLI (CGC, MEXER, EST) VALUES ('1', '2013', 'PB')"});
        // The five names cover each branch of linha in order: a normal name, a null name, PULADA,
        // ULTIMA, and a row that should never be read.
        insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "Prefeitura"}});
        insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", Valor()}});
        insere("TABEMPRESA", {{"EMPRESA", 3}, {"NOME", "PULADA"}});
        insere("TABEMPRESA", {{"EMPRESA", 4}, {"NOME", "ULTIMA"}});
        insere("TABEMPRESA", {{"EMPRESA", 5}, {"NOME", "depois"}});
    }
};

} // namespace

TEST_F(GeradorArquivoTest, LinhasAchadoEPassosDaDeclaracao)
{
    // Rows 1, 2 and 4 are written, then the total, for four lines. Row 2's blank name makes the
    // file DadosIncorretos, while the record is still written.
    executa<Minimo>();
    EXPECT_EQ(linhas(QStringLiteral("Minimo.txt")),
              (QList<QByteArray>{"000000001PREFEITURA000000", "000000002          000000",
                                 "000000004ULTIMA    000000", "000000005000000"}))
        << "a linha pulada fica sem registro, as linhas depois da última não são lidas e o total (das cinco "
           "linhas da consulta) vem no fim";
    EXPECT_EQ(achados(), (std::vector<Achado>{{99, QStringLiteral("MINIMO"), QStringLiteral("2"),
                                               QStringLiteral("SEM NOME"), QStringLiteral("DE UM NOME")}}));
    EXPECT_EQ(estado(QStringLiteral("Minimo.txt")), EstadoStatus::DadosIncorretos);
    ASSERT_EQ(status.linhas().size(), 1u);
    EXPECT_EQ(status.linhas()[0].subitens.value(0), QStringLiteral("4")) << "as linhas que o quadro gravou";
    EXPECT_TRUE(exportacao().contexto().arquivoExportar());
    EXPECT_TRUE(visao.eventos.contains(QStringLiteral("M. MÍNIMO")));
}

// As linhas que o gerador rearranja depois da consulta são as que o passo por linha percorre, na ordem
// nova, e as que o progresso e linhasLidas() contam; rearranjadas para nenhuma, só o total sai.
TEST_F(GeradorArquivoTest, LinhasRearranjadasSaoAsPercorridas)
{
    auto* g = new Minimo;
    // Without code 2 the reversed rows are 5, 4, 3 and 1. Row 5 is written, then ULTIMA (4) stops
    // reading, and the total counts all four rearranged rows.
    g->fica = [](const Dataset& d, int i) {
        return d.valor(i, d.exigeCampo(QStringLiteral("CODIGO"))).inteiro() != 2;
    };
    std::vector<std::unique_ptr<GeradorSagres>> lista;
    lista.emplace_back(g);
    executa(std::move(lista));
    EXPECT_EQ(
        linhas(QStringLiteral("Minimo.txt")),
        (QList<QByteArray>{"000000005DEPOIS    000000", "000000004ULTIMA    000000", "000000004000000"}))
        << "da última à primeira, sem a 2; a linha marcada como última encerra as seguintes (3 e 1); o total "
           "conta as quatro linhas rearranjadas, não as cinco da consulta";
    EXPECT_TRUE(achados().empty()) << "a linha sem nome saiu antes do passo por linha";

    auto* vazio = new Minimo("Vazio.txt");
    // With every row dropped, linha never runs and only the total with 000 is written.
    vazio->fica = [](const Dataset&, int) { return false; };
    std::vector<std::unique_ptr<GeradorSagres>> outra;
    outra.emplace_back(vazio);
    executa(std::move(outra));
    EXPECT_EQ(linhas(QStringLiteral("Vazio.txt")), (QList<QByteArray>{"000000000000000"}));
}

TEST_F(GeradorArquivoTest, CondicaoDeEntidadePeloApelido)
{
    auto* g = new Minimo;
    std::vector<std::unique_ptr<GeradorSagres>> lista;
    lista.emplace_back(g);
    // In a per-entity run the padded " 2 " is bound as the integer 2. Only company 2 comes back:
    // its blank-name record and a total of 1.
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral(" 2 ");
    executa(std::move(lista));
    EXPECT_TRUE(g->sql.contains(QStringLiteral(" AND TABEMPRESA.EMPRESA = ? ORDER BY")))
        << g->sql.toStdString();
    ASSERT_EQ(g->valores.size(), 2u);
    EXPECT_EQ(g->valores[1].inteiro(), 2) << "a entidade vai ligada, depois do valor que vem antes dela";
    EXPECT_EQ(linhas(QStringLiteral("Minimo.txt")),
              (QList<QByteArray>{"000000002          000000", "000000001000000"}));
}

TEST_F(GeradorArquivoTest, CancelarNoMeioDasLinhasValeDepoisDoArquivo)
{
    auto* primeiro = new Minimo;
    // The cancellation is requested on the first row of the first file. That file is still
    // completed with its four lines, the second generator never creates its file, and only one
    // status line exists.
    primeiro->aoLer = [this] { exportacao().cancela(); };
    std::vector<std::unique_ptr<GeradorSagres>> lista;
    lista.emplace_back(primeiro);
    lista.push_back(std::make_unique<Minimo>("Seguinte.txt"));
    exportacao().defineGeradores(std::move(lista));
    exportacao().executa(entrada);

    ASSERT_FALSE(msgs.caixas.empty());
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Operação Cancelada pelo Usuário!"));
    EXPECT_EQ(linhas(QStringLiteral("Minimo.txt")).size(), 4) << "o arquivo em curso termina";
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Seguinte.txt"))));
    EXPECT_EQ(status.linhas().size(), 1u);
}

// O arquivo recusado antes da consulta fica vazio com "Dados incorretos" (sem subitens) e o seu achado,
// conta no progresso e a execução segue com o arquivo seguinte.
TEST_F(GeradorArquivoTest, RecusadoAntesDaConsultaFicaVazioEAExecucaoSegue)
{
    // The second generator runs normally after the refused one, which shows that a refusal ends
    // only its own file.
    auto* recusado = new Minimo;
    recusado->recusar = true;
    std::vector<std::unique_ptr<GeradorSagres>> lista;
    lista.emplace_back(recusado);
    lista.push_back(std::make_unique<Minimo>("Seguinte.txt"));
    executa(std::move(lista));

    EXPECT_TRUE(recusado->sql.isEmpty()) << "a consulta não é montada";
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("Minimo.txt"))));
    EXPECT_EQ(conteudo(QStringLiteral("Minimo.txt")), QByteArray());
    ASSERT_EQ(status.linhas().size(), 2u);
    EXPECT_EQ(status.linhas()[0].estado, EstadoStatus::DadosIncorretos);
    EXPECT_TRUE(status.linhas()[0].subitens.isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("Seguinte.txt")).size(), 4);
    EXPECT_EQ(achados().front(), (Achado{99, QStringLiteral("MINIMO"), QString(), QStringLiteral("RECUSADO"),
                                         QStringLiteral("CORRIJA")}));
    EXPECT_EQ(msgs.caixas.back().texto,
              QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
}
