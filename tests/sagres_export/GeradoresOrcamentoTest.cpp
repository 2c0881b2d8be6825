/*
 * Runs the first seven generators (budget and registries) against a model database loaded from
 * orcamento_cadastros.sql. Each written file is compared byte for byte with a hand-written file in
 * dados/. The fixture builds an ExportacaoSagres over a recording view, a status list and an error
 * log, and fills EntradaExportacao the way the window would. Its executa() picks generators by
 * index from GeradoresDaExportacao. Tests then read back the file contents, the per-file states,
 * the logged findings and the view events. The CamposDerivados tests call the static field
 * builders directly, with no database.
 */
#include "sagres_export/arquivos/CadastroContas.h"
#include "sagres_export/arquivos/ElencoContaContabil.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/GeradoresDaExportacao.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"
#include "sagres_export/arquivos/Orcamento.h"
#include "sagres_export/arquivos/Programas.h"
#include "sagres_export/RegistroSagres.h"

#include "core/BaseDados.h"
#include "db/ScriptSql.h"

#include "TesteComModuloDados.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Arquivos 1 a 7 (orçamento e cadastros) numa base modelo com o lançamento de dados/orcamento_cadastros.sql;
// os arquivos esperados em dados/ foram escritos à mão a partir do leiaute de cada arquivo.

namespace {

const QString kDados = QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/");

// The position in this list equals the generator index passed to executa, so kArquivos[c.gerador]
// names the file that generator writes.
const QStringList kArquivos = {
    QStringLiteral("Orcamento.txt"),      QStringLiteral("UnidadeOrcamentaria.txt"),
    QStringLiteral("Programas.txt"),      QStringLiteral("Acao.txt"),
    QStringLiteral("Dotacao.txt"),        QStringLiteral("ElencoContaContabil.txt"),
    QStringLiteral("CadastroContas.txt"),
};

/// Janela de mentira: guarda títulos e a janela de espera na ordem em que aparecem.
struct VisaoGravada : VisaoExportacaoNula
{
    QStringList eventos;
    // Empty titles are dropped, so eventos holds only real titles.
    void mostraTitulo(const QString& t) override
    {
        if (!t.isEmpty())
            eventos << t;
    }
    // The wait markers land between titles, which shows which generator opened the wait window.
    void mostraAguarde(bool visivel, const QString&) override
    {
        eventos << (visivel ? QStringLiteral("aguarde") : QStringLiteral("fim aguarde"));
    }
};

// One logged finding. The defaulted == compares all five fields, and PrintTo lets gtest print a
// readable mismatch.
struct Achado
{
    int seq;
    QString tipo, id, erro, solucao;
    friend bool operator==(const Achado&, const Achado&) = default;
    friend void PrintTo(const Achado& a, std::ostream* os)
    {
        *os << '{' << a.seq << ", " << a.tipo.toStdString() << ", " << a.id.toStdString() << ", "
            << a.erro.toStdString() << ", " << a.solucao.toStdString() << '}';
    }
};

const QString kTipoUnidade = QStringLiteral("UNIDADE ORCAMENTARIA");
const QString kTipoConta = QStringLiteral("CADASTRO DE CONTA BANCARIA");
const QString kSolucaoConta = QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO");
const QString kSolucaoPpa = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DO PPA, LEI DO PPA");
const QString kSolucaoLdo = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO");
// The unit without a code is logged with an empty id, unlike kUnidadeSemNome, which carries a key.
const Achado kUnidadeSemCodigo{
    2, kTipoUnidade, QString(), QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO"),
    QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA")};
const Achado kUnidadeSemNome{
    2, kTipoUnidade, QStringLiteral("(02) (27) (30)"),
    QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"),
    QStringLiteral("INFORME OU CADASTRE-A NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA")};
const Achado kUnidadeSemTipo{
    2, kTipoUnidade, QString(), QStringLiteral("TIPO DA NATUREZA JURÍDICA DA UNIDADE ORCAMENTARIA INVALIDO"),
    QStringLiteral("INFORME NESSE MÓDULO, NO MENU RELACIONAMENTO DAS TABELAS, RELACIONAMENTO "
                   "DAS UNIDADES ORÇAMENTÁRIAS")};
const Achado kContaCurta{7, kTipoConta, QStringLiteral("7004"), QStringLiteral("CÓDIGO DA CONTA INVALIDO"),
                         kSolucaoConta};

class GeradoresOrcamentoTest : public TesteComModuloDados
{
public:
    GeradoresOrcamentoTest() : TesteComModuloDados(false, true) {}

public:
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        // This is global state, not part of entrada. It is set before any generator runs, so every
        // test works in 2013.
        ExercicioSAGRES = QStringLiteral("2013");
        QFile sql(kDados + QStringLiteral("orcamento_cadastros.sql"));
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        // The whole script runs on the live connection before the output folder and the export are
        // built. Every test starts from this model data.
        db::script::executa(dm->Conexao, QString::fromUtf8(sql.readAll()));
        QDir().mkpath(saida());
        // The export is built over *dm and the fixture's status, log and view, and it is released
        // in TearDown before the base fixture tears down.
        exportacao = std::make_unique<ExportacaoSagres>(*dm, status, log, visao);
        entrada.nome = QStringLiteral("José D'Ávila");
        entrada.cpf = QStringLiteral("123.456.789-09");
        entrada.ato = QStringLiteral("2 - Decreto");
        // The trailing slash lets the generator join folder and file name. conteudo() rebuilds the
        // same path, for example SAGRES/20101012013Orcamento.txt for unit 20101 in January.
        entrada.caminho = saida() + u'/';
        entrada.empresa = QStringLiteral("1");
        entrada.unidade = QStringLiteral("20101");
        defineMes(1);
    }
    void TearDown() override
    {
        exportacao.reset();
        TesteComModuloDados::TearDown();
    }

    /// O mês e as duas caixas como a janela as deixa ao escolher o mês.
    void defineMes(int mes)
    {
        entrada.mes = mes;
        // PeriodoSagres::doMes derives both flags from the month. The March test asserts that it
        // gives chINICIAL true and chElenco false.
        const PeriodoSagres p = PeriodoSagres::doMes(mes, QStringLiteral("2013"));
        entrada.chINICIAL = p.chINICIAL;
        entrada.chElenco = p.chElenco;
    }

    /// Roda a exportação com os geradores dos lugares 1 a 7 da execução (ou só alguns deles, pelo índice).
    void executa(std::vector<int> indices = {0, 1, 2, 3, 4, 5, 6})
    {
        // Boxes and events are cleared so each run's assertions see only that run.
        msgs.caixas.clear();
        visao.eventos.clear();
        auto todos = GeradoresDaExportacao();
        std::vector<std::unique_ptr<GeradorSagres>> escolhidos;
        for (int i : indices)
            escolhidos.push_back(std::move(todos[static_cast<std::size_t>(i)]));
        exportacao->defineGeradores(std::move(escolhidos));
        exportacao->executa(entrada);
    }

    QString saida() const { return amb.raiz() + QStringLiteral("SAGRES"); }
    QByteArray conteudo(const QString& nome) const
    {
        QFile f(saida() + QStringLiteral("/20101") +
                QStringLiteral("%1").arg(entrada.mes, 2, 10, QChar(u'0')) + QStringLiteral("2013") + nome);
        // A missing file reads as "<ausente>", so it can never match an expected empty file. An
        // existing empty file reads as an empty array, which is what the skipped-file checks rely
        // on.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    static QByteArray esperado(const QString& nome)
    {
        QFile f(kDados + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll()
                                           : QByteArray("<esperado ausente: ") + nome.toUtf8() + '>';
    }
    /// Compara o arquivo gerado com o esperado (nome sem ".txt" + sufixo + ".txt").
    void confere(const QString& arquivo, const QString& sufixo) const
    {
        SCOPED_TRACE(arquivo.toStdString());
        // For example, "Orcamento.txt" with "_01" compares against "Orcamento_01.txt".
        const QString nomeEsperado =
            QString(arquivo).replace(QStringLiteral(".txt"), sufixo + QStringLiteral(".txt"));
        EXPECT_EQ(conteudo(arquivo), esperado(nomeEsperado));
    }
    std::vector<Achado> achados() const
    {
        // TIPO, ID and ERRO come back padded with trailing blanks and are trimmed. SOLUCAO is
        // compared as stored.
        auto semBrancos = [](QString s) {
            while (s.endsWith(u' '))
                s.chop(1);
            return s;
        };
        std::vector<Achado> a;
        Dataset t = log.cdsXML_Erros();
        // The table is walked from the first row, so the vector keeps the log's order.
        for (t.primeiro(); !t.fim(); t.proximo())
            a.push_back({static_cast<int>(t.campo(QStringLiteral("SEQ")).inteiro()),
                         semBrancos(t.texto(QStringLiteral("TIPO"))),
                         semBrancos(t.texto(QStringLiteral("ID"))),
                         semBrancos(t.texto(QStringLiteral("ERRO"))), t.texto(QStringLiteral("SOLUCAO"))});
        return a;
    }
    std::vector<EstadoStatus> estados() const
    {
        std::vector<EstadoStatus> e;
        for (const LinhaStatus& l : status.linhas())
            e.push_back(l.estado);
        return e;
    }

    GravadorMensagens msgs;
    ListaStatus status;
    LogErros log;
    VisaoGravada visao;
    std::unique_ptr<ExportacaoSagres> exportacao;
    EntradaExportacao entrada;
};

using E = EstadoStatus;

} // namespace

// Janeiro: tudo o que está cadastrado, sem data; o elenco mostra a janela de espera enquanto lê.
TEST_F(GeradoresOrcamentoTest, JaneiroGeraOsArquivosEsperados)
{
    executa();
    for (const QString& a : kArquivos)
        confere(a, QStringLiteral("_01"));

    // One state per generator in run order. Files with findings end as DadosIncorretos yet are
    // still written and compared above.
    EXPECT_EQ(estados(), (std::vector<E>{E::Gerado, E::DadosIncorretos, E::DadosIncorretos,
                                         E::DadosIncorretos, E::Gerado, E::Gerado, E::DadosIncorretos}));
    // A unidade sem nome também não tem natureza jurídica: o achado de chave vazia já estava no log. A conta
    // 70002-2 falha no banco, na agência e no título e fica com um achado só.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  kUnidadeSemCodigo,
                  kUnidadeSemNome,
                  {3, QStringLiteral("PROGRAMAS"), QStringLiteral("7003"),
                   QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"),
                   QStringLiteral("INFORME NO MODULO PPA/LDO MENU CADASTRO, TABELA DE PROGRAMAS")},
                  {4, QStringLiteral("ACAO"), QStringLiteral("7301"),
                   QStringLiteral("DENOMINACAO DA ACAO INVALIDA"),
                   QStringLiteral(
                       "INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE")},
                  {7, kTipoConta, QStringLiteral("70002-2"), QStringLiteral("NUMERO DO BANCO INVALIDO"),
                   kSolucaoConta},
                  kContaCurta,
              }));
    EXPECT_EQ(
        visao.eventos,
        (QStringList{QStringLiteral("1. ORCAMENTO"), QStringLiteral("2. UNIDADE ORCAMENTARIA"),
                     QStringLiteral("3. PROGRAMAS"), QStringLiteral("4. AÇÃO"), QStringLiteral("5. DOTAÇÃO"),
                     QStringLiteral("6. ELENCO CONTA CONTABIL"), QStringLiteral("aguarde"),
                     QStringLiteral("fim aguarde"), QStringLiteral("7. CADASTRO DE CONTA BANCÁRIA")}));
}

// Março: só o que foi incluído no mês; o orçamento fica de fora (chINICIAL) e o elenco sai sem chElenco,
// pela cláusula que a dotação deixou.
TEST_F(GeradoresOrcamentoTest, MesPosteriorGeraSoOQueEntrouNoMes)
{
    defineMes(3);
    // Guards the flags the expectations depend on, in case defineMes derives them differently.
    ASSERT_TRUE(entrada.chINICIAL);
    ASSERT_FALSE(entrada.chElenco);
    executa();
    for (const QString& a : kArquivos)
        confere(a, QStringLiteral("_03"));

    // The budget file is NenhumaInformacao because chINICIAL is set after January.
    EXPECT_EQ(estados(), (std::vector<E>{E::NenhumaInformacao, E::DadosIncorretos, E::Gerado, E::Gerado,
                                         E::Gerado, E::Gerado, E::DadosIncorretos}));
    EXPECT_EQ(achados(), (std::vector<Achado>{kUnidadeSemNome, kUnidadeSemTipo, kContaCurta}));
}

// Só as contas bancárias levam o filtro de entidade; uma execução consolidada depois, na mesma janela, não.
TEST_F(GeradoresOrcamentoTest, ExecucaoPorEntidadeFiltraSoAsContas)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa();
    confere(QStringLiteral("CadastroContas.txt"), QStringLiteral("_01_entidade2"));
    for (const QString& a : {QStringLiteral("UnidadeOrcamentaria.txt"), QStringLiteral("Dotacao.txt")})
        confere(a, QStringLiteral("_01"));

    // The second run reuses the same export and entrada. CadastroContas matching _01 again shows
    // that the entity filter does not carry over into the next run.
    entrada.chConsolidado = true;
    executa();
    confere(QStringLiteral("CadastroContas.txt"), QStringLiteral("_01"));
}

TEST_F(GeradoresOrcamentoTest, ArquivosPulados)
{
    const struct
    {
        const char* nome;
        const char* sql; // o que muda na base antes da execução
        bool chINICIAL, chElenco;
        int gerador;
        std::vector<Achado> achados;
    } casos[] = {
        {"orçamento com chINICIAL em janeiro", nullptr, true, true, 0, {}},
        {"sem lei do PPA",
         "DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'",
         false,
         true,
         0,
         {{1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("DADOS DO ORÇAMENTO NÃO LOCALIADOS"),
           QStringLiteral("INFORME NO MODULO PPA/LDO MENUS LEI DO PPA, LEI DA LDO")}}},
        {"elenco sem chElenco e sem a cláusula da dotação", nullptr, false, false, 5, {}},
        {"plano de contas vazio", "DELETE FROM CONPLA_TCE", false, true, 5, {}},
    };
    // All cases share one database with no reset between rows, so a deletion stays in force for
    // the rows after it and their order matters.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql)
            dm->Conexao.executa(QString::fromUtf8(c.sql));
        entrada.chINICIAL = c.chINICIAL;
        entrada.chElenco = c.chElenco;
        executa({c.gerador});
        // An existing empty file, not a missing one, since a missing file would read as
        // "<ausente>".
        EXPECT_EQ(conteudo(kArquivos[c.gerador]), QByteArray()) << "o arquivo existe, vazio";
        EXPECT_EQ(estados(), std::vector<E>{E::NenhumaInformacao});
        EXPECT_EQ(achados(), c.achados);
    }
}

// Uma lei que não é número inteiro não encerra a execução: o achado da lei e o campo pelos algarismos. Os
// achados do orçamento têm a mesma chave, e só o primeiro fica no log.
TEST_F(GeradoresOrcamentoTest, LeisInvalidasViramAchado)
{
    // Each record is this prefix, then the PPA date, PPA law field, LDO date, LDO law field and
    // six zeros: 10 + 8 + 8 + 8 + 8 + 6 = 48 characters. A null date is written as 30121899. For
    // example, "12/2013" keeps the digits 122013, appends 2013 and is cut to 8 as "12201320".
    const QByteArray inicio = "0000002013";
    const struct
    {
        const char* nome;
        const char* ppa; // LEI e DTAPROV da linha do PPA
        const char* ldo;
        QByteArray registro;
        Achado achado;
    } casos[] = {
        {"lei do PPA com barra",
         "'12/2013', '15.12.2009'",
         "'1340', '10.07.2012'",
         inicio + "15122009" + "12201320" + "10072012" + "13402013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO"),
          kSolucaoPpa}},
        {"lei da LDO além de 32 bits",
         "'12', '15.12.2009'",
         "'2147483648', '10.07.2012'",
         inicio + "15122009" + "00122013" + "10072012" + "21474836" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI LDO INVALIDO"),
          kSolucaoLdo}},
        {"sem data do PPA e lei sem algarismos",
         "'Lei', NULL",
         "'1340', '10.07.2012'",
         inicio + "30121899" + "00002013" + "10072012" + "13402013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("DATA DA APROVAÇÃO DO PPA INVALIDA"),
          kSolucaoPpa}},
        {"sem data da LDO e sem as duas leis",
         "NULL, '15.12.2009'",
         "NULL, NULL",
         inicio + "15122009" + "00002013" + "30121899" + "00002013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("DATA DA APROVAÇÃO DA LDO INVALIDA"),
          kSolucaoLdo}},
        {"lei do PPA vazia antes da lei da LDO vazia",
         "'', '15.12.2009'",
         "'', '10.07.2012'",
         inicio + "15122009" + "00002013" + "10072012" + "00002013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO"),
          kSolucaoPpa}},
        {"só a lei da LDO vazia",
         "'12', '15.12.2009'",
         "NULL, '10.07.2012'",
         inicio + "15122009" + "00122013" + "10072012" + "00002013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI LDO INVALIDO"), kSolucaoLdo}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case replaces both PPA_CADASTRO rows. The values are spliced into the SQL text as
        // written, so NULL and quoted strings go in literally.
        dm->Conexao.executa(QStringLiteral("DELETE FROM PPA_CADASTRO"));
        dm->Conexao.executa(
            QStringLiteral(
                "INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) VALUES ('PPA', 'NV', ") +
            QString::fromUtf8(c.ppa) + u')');
        dm->Conexao.executa(
            QStringLiteral(
                "INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) VALUES ('LDO', 'NV', ") +
            QString::fromUtf8(c.ldo) + u')');
        executa({0});
        EXPECT_EQ(conteudo(kArquivos[0]), c.registro + "\r\n");
        EXPECT_EQ(estados(), std::vector<E>{E::DadosIncorretos});
        // When a row breaks several rules only the first finding stays. In the fourth row the
        // missing LDO date is kept over the missing PPA law, and in the fifth the PPA law is kept
        // over the LDO law.
        EXPECT_EQ(achados(), std::vector<Achado>{c.achado});
        ASSERT_FALSE(msgs.caixas.empty());
        EXPECT_EQ(msgs.caixas.back().texto,
                  QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    }
}

// Mais de uma linha do PPA: o registro sai só da primeira, uma linha no arquivo. Sem linha do PPA o achado
// não conta como arquivo exportado.
TEST_F(GeradoresOrcamentoTest, OrcamentoUsaSoAPrimeiraLinha)
{
    dm->Conexao.executa(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'"));
    dm->Conexao.executa(QStringLiteral("INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) "
                                       "VALUES ('PPA', 'NV', '12', '15.12.2009')"));
    dm->Conexao.executa(QStringLiteral("INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) "
                                       "VALUES ('PPA', 'NV', '77', '16.12.2009')"));
    executa({0});
    const QByteArray arquivo = conteudo(kArquivos[0]);
    EXPECT_EQ(arquivo.count("\r\n"), 1);
    // 48 characters of record plus CRLF: one record, built only from the first PPA row.
    EXPECT_EQ(arquivo.size(), 48 + 2);
    EXPECT_TRUE(arquivo.startsWith("0000002013")) << arquivo.constData();
    EXPECT_EQ(estados(), std::vector<E>{E::Gerado});
    EXPECT_TRUE(exportacao->contexto().arquivoExportar());

    // With no PPA row the file exists but is empty, and arquivoExportar stays false.
    dm->Conexao.executa(QStringLiteral("DELETE FROM PPA_CADASTRO"));
    executa({0});
    EXPECT_EQ(conteudo(kArquivos[0]), QByteArray());
    EXPECT_FALSE(exportacao->contexto().arquivoExportar()) << "sem linha o orçamento não marca arquivo exportado";
}

// Os achados das unidades e das contas bancárias, um caso por verificação: só o primeiro achado de cada
// chave entra no log, e o registro sai mesmo assim.
TEST_F(GeradoresOrcamentoTest, AchadosDasUnidadesEDasContas)
{
    const struct
    {
        const char* nome;
        std::vector<const char*> sql; // depois de esvaziar TABUNIDADE (com DESORC) ou DESCON
        int gerador;
        int linhas;
        std::vector<Achado> achados;
    } casos[] = {
        {"duas unidades sem natureza jurídica: um achado só",
         {"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
          "VALUES ('02', '810', '01', '02810', 'Unidade A', 80101, NULL)",
          "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
          "VALUES ('02', '820', '01', '02820', 'Unidade B', 80201, '')",
          "INSERT INTO DESORC (CODLO, PROJATIV) VALUES ('02810', '7101')",
          "INSERT INTO DESORC (CODLO, PROJATIV) VALUES ('02820', '7101')"},
         1,
         2,
         {kUnidadeSemTipo}},
        {"unidade sem nome: a chave vem da primeira unidade com o código",
         {"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
          "VALUES ('03', '910', '05', '03915', NULL, 90101, '2 Camara')",
          "INSERT INTO DESORC (CODLO, PROJATIV) VALUES ('03915', '7101')"},
         1,
         1,
         {{2, kTipoUnidade, QStringLiteral("(03) (39) (15)"),
           QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"),
           QStringLiteral("INFORME OU CADASTRE-A NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA")}}},
        {"conta sem agência",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80001-1', 1, '001', '', 'Titulo curto', '311201', '111111901')"},
         6,
         1,
         {{7, kTipoConta, QStringLiteral("80001-1"), QStringLiteral("NUMERO DA AGENCIA INVALIDO"),
           kSolucaoConta}}},
        {"conta sem título",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80002-2', 1, '001', '1234', NULL, '311201', '111111902')"},
         6,
         1,
         {{7, kTipoConta, QStringLiteral("80002-2"), QStringLiteral("TITULO DA CONTA INVALIDO"),
           kSolucaoConta}}},
        {"conta de título com 4 caracteres; a de 5 passa",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80003-3', 1, '001', '1234', 'Obra', '311201', '111111903')",
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80004-4', 1, '001', '1234', 'Obras', '311201', '111111904')"},
         6,
         2,
         {{7, kTipoConta, QStringLiteral("80003-3"), QStringLiteral("TITULO DA CONTA INVALIDO"),
           kSolucaoConta}}},
        {"banco zero antes do código curto; banco sem algarismos passa",
         {"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('8005', 1, '00', '', 'BB', '311201', '111111905')",
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE) "
          "VALUES ('80006-6', 1, 'BB', '1234', 'Banco sem número', '311201', '111111906')"},
         6,
         2,
         {{7, kTipoConta, QStringLiteral("8005"), QStringLiteral("NUMERO DO BANCO INVALIDO"),
           kSolucaoConta}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The unit cases clear both DESORC and TABUNIDADE, and the account cases clear only
        // DESCON. Each case then starts from only its own inserted rows.
        if (c.gerador == 1) {
            dm->Conexao.executa(QStringLiteral("DELETE FROM DESORC"));
            dm->Conexao.executa(QStringLiteral("DELETE FROM TABUNIDADE"));
        } else {
            dm->Conexao.executa(QStringLiteral("DELETE FROM DESCON"));
        }
        for (const char* sql : c.sql)
            dm->Conexao.executa(QString::fromUtf8(sql));
        executa({c.gerador});
        // Each record ends in CRLF, so the count of CRLFs is the number of records written despite
        // the findings.
        EXPECT_EQ(conteudo(kArquivos[c.gerador]).count("\r\n"), c.linhas);
        EXPECT_EQ(estados(), std::vector<E>{E::DadosIncorretos});
        EXPECT_EQ(achados(), c.achados);
    }
}

TEST(CamposDerivados, CampoDeLei)
{
    const struct
    {
        const char* lei;
        const char* campo;
        bool inteiro;
    } casos[] = {
        {"12", "00122013", true},       {"0012", "00122013", true},       {"", "00002013", true},
        {"123456", "12345620", true},   {"2147483647", "21474836", true}, {"2147483648", "21474836", false},
        {"12/2013", "12201320", false}, {"1.340", "13402013", false},     {"12A", "00122013", false},
        {" 12", "00122013", false},     {"ABC", "00002013", false},       {"-5", "00052013", false},
    };
    // The inteiro flag is true only for plain digits that fit in 32 bits: "2147483647" passes and
    // "2147483648" fails. The field is still built from the digits alone, so "-5" gives "00052013"
    // and " 12" gives "00122013".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lei);
        const Orcamento::CampoLei r = Orcamento::campoLei(QString::fromUtf8(c.lei), QStringLiteral("2013"));
        // The 8-wide raw field cuts what campoLei returns: "123456" plus 2013 becomes "12345620".
        EXPECT_EQ(RegistroSagres::formaCampo(sagres::ABruto("LEI", 8), r.campo), QString::fromUtf8(c.campo));
        EXPECT_EQ(r.inteiro, c.inteiro);
    }
}

// Os campos como saem no registro (o leiaute completa e corta).
TEST(CamposDerivados, NomeEObjetivosDoPrograma)
{
    // The widths 70 and 150 match the record layout, so these checks see the field exactly as
    // written.
    const auto nome = [](const QString& v) { return RegistroSagres::formaCampo(sagres::ABruto("NOME", 70), v); };
    const auto objetivos = [](const QString& v) {
        return RegistroSagres::formaCampo(sagres::ABruto("OBJETIVOS", 150), v);
    };
    const QString nome70 =
        QStringLiteral("Programa de Mobilidade Urbana, Pavimentação e Drenagem das Vias Rurais");
    ASSERT_EQ(nome70.size(), 70);
    const struct
    {
        QString entrada, nome;
    } casos[] = {
        {nome70, QStringLiteral("PROGRAMA DE MOBILIDADE URBANA, PAVIMENTACAO E DRENAGEM DAS VIAS RURAI ")},
        {QStringLiteral("Saúde - \"Mais\" Vida"), QStringLiteral("SAUDE   MAIS  VIDA").leftJustified(70)},
        {QStringLiteral("Linha um\r\nlinha dois"), QStringLiteral("LINHA UM LINHA DOIS").leftJustified(70)},
        {nome70 + QStringLiteral("XYZ"),
         QStringLiteral("PROGRAMA DE MOBILIDADE URBANA, PAVIMENTACAO E DRENAGEM DAS VIAS RURAI ")},
        {QString(), QString(70, u' ')},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(nome(Programas::campoNome(c.entrada)), c.nome);
    }
    // Empty objectives become "NADA INFORMADO", CRLF becomes a single space, and 200 x's are
    // uppercased and cut to 150.
    EXPECT_EQ(objetivos(Programas::campoObjetivos(QString())), QStringLiteral("NADA INFORMADO").leftJustified(150));
    EXPECT_EQ(objetivos(Programas::campoObjetivos(QStringLiteral("a\r\nb"))), QStringLiteral("A B").leftJustified(150));
    EXPECT_EQ(objetivos(Programas::campoObjetivos(QString(200, u'x'))), QString(150, u'X'));
}

TEST(CamposDerivados, TituloDoElenco)
{
    const struct
    {
        const char* titco;
        const char* campo;
    } casos[] = {
        {"ABC", "ABC ------"},
        {"Caixa", "CAIXA ------"},
        {"Ações", "ACOES ------"},
        {"Bancos", "Bancos"},
        {"A-B-C-D-E-F", "A-B-C-D-E-F"},
        {"  ab  ", "AB ------"},
        {"", " ------"},
        {"Créditos à receber", "Créditos à receber"},
    };
    // Titles of up to five characters after trimming, such as "Caixa", "Ações" and "  ab  ", are
    // cleaned, uppercased and given " ------". Six or more, as in "Bancos", come back untouched,
    // even lowercase and accented.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titco);
        EXPECT_EQ(ElencoContaContabil::campoTitulo(QString::fromUtf8(c.titco)), QString::fromUtf8(c.campo));
    }
}

TEST(CamposDerivados, SituacaoDaContaBancaria)
{
    const QDate marco(2013, 3, 1);
    const struct
    {
        QDate encerramento;
        const char* situacao;
    } casos[] = {
        {QDate(), "1"},
        {QDate(2013, 3, 1), "1"},
        {QDate(2013, 2, 28), "1"},
        {QDate(2012, 12, 31), "1"},
        {QDate(2013, 3, 2), "0"},
        {QDate(2013, 12, 31), "0"},
    };
    // No closing date, or one on or before the reference date, gives "1". A closing date after it
    // gives "0", so 2013-03-02 against 2013-03-01 gives "0".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.encerramento.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(CadastroContas::situacao(marco, c.encerramento), QString::fromLatin1(c.situacao));
    }
}
