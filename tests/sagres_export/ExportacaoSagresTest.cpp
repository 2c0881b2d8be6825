/*
 * Drives ExportacaoSagres end to end with small test generators that all share the four-field
 * layout kTeste. The tests cover, in turn: the order of the checks made before any file is
 * touched, the files, status list, log and ini a run leaves, and cancellation by the user or by
 * SIGTERM. They also cover database errors before and during a file, output left by a killed or
 * overlapping run checked through a child process, the order of disk syncs, and the entity filter
 * handed from one generator to the next. ExportacaoTest sets February and adds helpers to list
 * every .txt in the installation, rerun the current test as a child and gather message texts.
 * PeriodoSagres is checked on its own at the end.
 */
#include "sagres_export/ExportacaoSagres.h"

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "platform/app/Mensagem.h"
#include "sagres_export/CampoSagres.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"
#include "sagres_export/RegistroSagres.h"

#include "EsperaTravaCurta.h"
#include "TesteExportacao.h"

#include "platform/app/SinaisEncerramento.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/files/GravacaoSegura.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

// With CODIGO at 4 and NOME at 10, the static_assert pins the total width at 26, so the two zero
// fields take the other 12. A record plus CR LF is therefore 28 bytes, the figure the size checks
// below use, and each record starts and ends with six zeros.
constexpr CampoSagres kTeste[] = {sagres::zeros(), sagres::N("CODIGO", 4), sagres::A("NOME", 10), sagres::zeros()};
static_assert(sagres::valido(kTeste) && sagres::largura(kTeste) == 26);

/// Gerador de teste: uma linha por unidade orçamentária, um achado para a unidade sem nome.
class GeradorUnidades : public GeradorArquivo
{
public:
    // Every instance writes one file named by the argument, with sequence 2 and type UNIDADE for
    // its findings; the default name is Unidades.txt.
    explicit GeradorUnidades(const char* arquivo = "Unidades.txt")
        : GeradorArquivo(
              {.arquivo = arquivo, .titulo = u"T. UNIDADES", .seq = 2, .tipo = u"UNIDADE", .leiaute = kTeste})
    {}
    // When set, pula reports the generator as skipped on the next run, which leaves its file
    // empty.
    bool pular = false;

protected:
    bool pula(const ContextoExecucao&) const override { return pular; }
    ConsultaSql consulta(QuadroGerador& q) override
    {
        // The query is completed by ComandoEntidade for the run's entity. As
        // FiltroDeEntidadeEErroDeGeradorEncerramAExecucao shows, a chosen entity adds " AND
        // TABUNIDADE.EMPRESA = ?" and a consolidated run adds nothing. "WHERE 1 = 1" keeps that
        // appended AND valid.
        return ComandoEntidade{"SELECT CODAUDESP CODIGO, NOME FROM TABUNIDADE WHERE 1 = 1", "TABUNIDADE",
                               " ORDER BY CODAUDESP"}
            .consulta(q.contexto().entidade());
    }
    void linha(LinhaGerador& l) override
    {
        // A unit whose NOME is empty records one finding keyed by its code; the file still gets
        // the line.
        if (l.texto("NOME").isEmpty())
            l.achado(l.texto("CODIGO"), QStringLiteral("Sem nome"), QStringLiteral("Dê um nome"));
    }
};

/// Gerador que não acha nada.
class GeradorVazio : public GeradorArquivo
{
public:
    GeradorVazio() : GeradorArquivo({.arquivo = "Vazio.txt", .titulo = u"T. VAZIO", .leiaute = kTeste}) {}

protected:
    ConsultaSql consulta(QuadroGerador&) override
    {
        // A condition that is never true on the one-row Firebird table RDB$DATABASE yields no
        // rows, with no bound values.
        return {QStringLiteral("SELECT 1 X FROM RDB$DATABASE WHERE 1 = 0"), {}};
    }
};

/// Gerador cuja consulta é dada.
class GeradorComSql : public GeradorArquivo
{
public:
    GeradorComSql(const char* arquivo, QString sql)
        : GeradorArquivo({.arquivo = arquivo, .titulo = u"T. SQL", .leiaute = kTeste}), m_sql(std::move(sql))
    {}

protected:
    ConsultaSql consulta(QuadroGerador&) override { return {m_sql, {}}; }

private:
    QString m_sql;
};

/// Gerador de 5000 linhas para um processo filho: na linha `parada` avisa o pai ("VORER-GRAVANDO") e espera
/// o que `espera` manda (a largada do pai, ou o kill).
class GeradorQueAvisa : public GeradorComSql
{
public:
    // The cross join of RDB$FIELDS with itself supplies the rows, capped at 5000 by FIRST, each
    // with code 1 and name X.
    GeradorQueAvisa(int parada, std::function<void()> espera)
        : GeradorComSql("Pagamentos.txt", QStringLiteral("SELECT FIRST 5000 1 CODIGO, 'X' NOME "
                                                         "FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B")),
          m_parada(parada), m_espera(std::move(espera))
    {}

protected:
    void linha(LinhaGerador&) override
    {
        // Counts every line and acts only on the parada-th one; with parada 1 the child stops at
        // its first line.
        if (++m_linhas != m_parada)
            return;
        // The marker is flushed at once, so the parent reading the pipe sees it while the child
        // sits blocked in m_espera.
        std::printf("VORER-GRAVANDO\n");
        std::fflush(stdout);
        m_espera();
    }

private:
    int m_parada;
    std::function<void()> m_espera;
    int m_linhas = 0;
};

/// Gerador com filtro de entidade, como os da exportação: o primeiro deixa a sua condição de entidade na
/// passagem entre geradores; o outro usa a que o anterior deixou.
class GeradorFichas : public GeradorArquivo
{
public:
    GeradorFichas(const char* arquivo, bool montaFiltro)
        : GeradorArquivo({.arquivo = arquivo, .titulo = u"T. FICHAS", .leiaute = kTeste}),
          m_montaFiltro(montaFiltro)
    {
    }
    EntidadeExportada filtroAoComecar;

protected:
    ConsultaSql consulta(QuadroGerador& q) override
    {
        // Records the filter the previous generator left before this one can replace it.
        filtroAoComecar = q.contexto().passagem().entidadeEstorno;
        if (m_montaFiltro)
            q.passagem().entidadeEstorno = q.contexto().entidade();
        return ComandoEntidade{"SELECT FICHA CODIGO, CFPRO NOME FROM DESDIS WHERE 1 = 1", "DESDIS", " ORDER BY FICHA"}
            .consulta(q.contexto().passagem().entidadeEstorno);
    }

private:
    bool m_montaFiltro;
};

class ExportacaoTest : public TesteExportacao
{
public:
    // Os casos da tabela mexem na instalação e na entrada.
    using TesteComModuloDados::amb;
    using TesteExportacao::entrada;
    using TesteExportacao::saida;

protected:
    // Running February makes every file name carry 022013, and keeps the January-only cadastre
    // dating out of most tests.
    void SetUp() override
    {
        TesteExportacao::SetUp();
        entrada.mes = 2;
    }
    static QByteArray conteudoLocal(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    /// Os arquivos de saída em toda a instalação de teste (também fora da pasta de saída).
    QStringList arquivosEscritos() const
    {
        QStringList achados;
        // Searches the whole installation root, including subfolders, so a file written outside
        // the output folder is caught too.
        QDirIterator it(amb.raiz(), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            achados << it.next();
        return achados;
    }
    /// Este mesmo teste num processo filho, com a pasta de saída na variável de ambiente dada.
    void iniciaFilho(QProcess& filho, const QString& variavel) const
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The child finds the output folder in this variable; the test body checks for it to take
        // the child's branch.
        ambiente.insert(variavel, saida());
        filho.setProcessEnvironment(ambiente);
        const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        // Starts this same test executable filtered to the current suite and test, so the child
        // runs the same fixture setup.
        filho.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2")
                 .arg(QString::fromUtf8(teste->test_suite_name()), QString::fromUtf8(teste->name()))});
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : msgs.caixas)
            t << c.texto;
        return t;
    }
};

} // namespace

TEST_F(ExportacaoTest, VerificacoesParamNaOrdemAntesDeTocarNosArquivos)
{
    // Each case states the entry or database change that makes one check fail, the message
    // expected, the control that should get focus, and the box's title and icon.
    struct Caso
    {
        const char* nome;
        std::function<void(ExportacaoTest&)> prepara;
        QString mensagem;
        std::optional<ControleExportacao> foco;
        QString titulo = QStringLiteral("Atenção");
        mensagem::Icone icone = mensagem::Icone::Informacao;
    };
    const QString interrompido = QStringLiteral("Lançamento interrompido!!!");
    const mensagem::Icone aviso = mensagem::Icone::Aviso;
    // Na ordem de precedência: com todas as falhas a partir de um caso presentes, só a do caso aparece.
    const Caso casos[] = {
        {"sem mês", [](ExportacaoTest& t) { t.entrada.mes = 0; },
         QStringLiteral("Escolha o Mês de Referência !"), ControleExportacao::Mes},
        {"sem tabela de subelementos",
         [](ExportacaoTest& t) {
             // Removes the subelement parameter file from the Plenko folder.
             QFile::remove(t.amb.pastaPlenko() + QStringLiteral("VORER_SUBELEMDESP_2013.XML"));
         },
         QStringLiteral(
             "Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi encontrado!"
             "\rAtualize o sistema baixando o módulo: \"TOLV - Auxiliares (Plenko)\""),
         std::nullopt, interrompido, aviso},
        {"pagamento sem rateio",
         [](ExportacaoTest&) {
             // An ORDPAG row with COMP 'S', paid inside February, with nothing linking it to a
             // commitment.
             dm->Conexao.executa(QStringLiteral("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (9999, 'S', ?)"),
                                 {QDate(2013, 2, 10)});
         },
         QStringLiteral(
             "Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo contas, no "
             "menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ "
             "empenhos\""),
         std::nullopt, interrompido, aviso},
        {"ano de dois dígitos", [](ExportacaoTest& t) { t.entrada.ano = QStringLiteral("13"); },
         QStringLiteral("O Exercício (13) não é Válido!"), std::nullopt},
        {"ano de quatro caracteres que não é número",
         [](ExportacaoTest& t) { t.entrada.ano = QStringLiteral("20X3"); },
         QStringLiteral("O Exercício (20X3) não é Válido!"), std::nullopt},
        {"nome em branco", [](ExportacaoTest& t) { t.entrada.nome = QStringLiteral("   "); },
         QStringLiteral("O Nome do Secretário Responsável não Pode Ficar Vázio!"), ControleExportacao::Nome},
        {"cpf vazio", [](ExportacaoTest& t) { t.entrada.cpf.clear(); },
         QStringLiteral("O CPF do Secretário Responsável não Pode Ficar Vázio!"), ControleExportacao::Cpf},
        {"ato vazio", [](ExportacaoTest& t) { t.entrada.ato.clear(); },
         QStringLiteral("Tipo de Ato  Juridico que nomeia o Secretario,\rNão Pode Ficar Vázio!"),
         ControleExportacao::Ato},
        {"entidade vazia", [](ExportacaoTest& t) { t.entrada.empresa.clear(); },
         QStringLiteral("Entidade Contábil,\rNão Pode Ficar Vázio!"), ControleExportacao::Empresa},
        {"entidade com SQL", [](ExportacaoTest& t) { t.entrada.empresa = QStringLiteral("1 OR 1=1"); },
         QStringLiteral(
             "Entidade Contábil Não Encontrada!\rInforme o Código de uma Entidade Contábil Cadastrada."),
         ControleExportacao::Empresa},
        {"entidade inexistente", [](ExportacaoTest& t) { t.entrada.empresa = QStringLiteral("99"); },
         QStringLiteral(
             "Entidade Contábil Não Encontrada!\rInforme o Código de uma Entidade Contábil Cadastrada."),
         ControleExportacao::Empresa},
        {"unidade com caminho", [](ExportacaoTest& t) { t.entrada.unidade = QStringLiteral("../20101"); },
         QStringLiteral("O Código da Unidade Gestora Deve Conter Apenas Números!"),
         ControleExportacao::Unidade},
        {"unidade vazia", [](ExportacaoTest& t) { t.entrada.unidade.clear(); },
         QStringLiteral("O Código da Unidade Gestora Deve Conter Apenas Números!"),
         ControleExportacao::Unidade},
        {"unidade em branco", [](ExportacaoTest& t) { t.entrada.unidade = QStringLiteral("   "); },
         QStringLiteral("O Código da Unidade Gestora Deve Conter Apenas Números!"),
         ControleExportacao::Unidade},
        {"pasta inexistente",
         [](ExportacaoTest& t) { t.entrada.caminho = t.saida() + QStringLiteral("/falta/"); },
         QStringLiteral(
             "A Pasta Onde Salvar os Arquivos Não Existe!\rEscolha uma Pasta Existente em \"Salvo Arquivos "
             "em:\"."),
         ControleExportacao::Caminho},
        {"unidade orçamentária sem código",
         [](ExportacaoTest&) {
             dm->Conexao.executa(QStringLiteral(
                 "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('02', '999', '99', 'SEM CÓDIGO')"));
         },
         QStringLiteral(
             "O Relacionamento de Undiades Orçamentárias Não Está Completo!\rAcesse o Menu \"Relacionamento "
             "das Tabelas\" > \"Relacionamento das Unidades Orçamentárias (TOLV - SAGRES)\""),
         std::nullopt, interrompido, aviso},
    };
    // Sixteen cases, in the driver's order of precedence.
    const std::size_t n = std::size(casos);
    // O log da execução anterior: só uma execução que passou do mês o recria.
    QFile logAnterior(LogErros::arquivo());
    ASSERT_TRUE(logAnterior.open(QIODevice::WriteOnly));
    logAnterior.write("anterior");
    logAnterior.close();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(casos[i].nome);
        const EntradaExportacao original = entrada;
        // Prepares cases n-1 down to i, so every later failure is present as well. Case i is
        // applied last and overrides later cases on the same field. For "entidade vazia", "1 OR
        // 1=1" from the next case is cleared again. For i = 0 all sixteen failures are present and
        // only the month message may appear.
        for (std::size_t j = n; j-- > i;)
            casos[j].prepara(*this);
        msgs.caixas.clear();
        visao.focos.clear();
        ExportacaoSagres exp(*dm, status, log, visao);
        std::vector<std::unique_ptr<GeradorSagres>> g;
        g.push_back(std::make_unique<GeradorUnidades>());
        exp.defineGeradores(std::move(g));
        exp.executa(entrada);
        // Exactly one box: the check that fails first stops the run before any other message.
        ASSERT_EQ(msgs.caixas.size(), 1u) << textos().join(u'|').toStdString();
        EXPECT_EQ(msgs.caixas[0].texto, casos[i].mensagem);
        EXPECT_EQ(msgs.caixas[0].titulo, casos[i].titulo);
        EXPECT_EQ(msgs.caixas[0].icone, casos[i].icone);
        if (casos[i].foco) {
            EXPECT_EQ(visao.focos, std::vector<ControleExportacao>{*casos[i].foco});
        }
        // No check may leave a file behind anywhere in the installation.
        EXPECT_TRUE(arquivosEscritos().isEmpty()) << arquivosEscritos().join(u' ').toStdString();
        EXPECT_FALSE(visao.executando);
        EXPECT_EQ(visao.progressoTotalPos, 0) << "parada numa verificação, as barras não ficam cheias";
        EXPECT_EQ(visao.progressoArquivoPos, 0);
        // Only the first case must leave the previous log intact, since a run past the month check
        // recreates it.
        if (i == 0) {
            EXPECT_EQ(conteudoLocal(LogErros::arquivo()), QByteArray("anterior"));
        }
        // desfaz a preparação para o caso seguinte
        entrada = original;
        amb.copiaTabelasTce();
        dm->Conexao.executa(QStringLiteral("DELETE FROM ORDPAG WHERE ORDPG = 9999"));
        dm->Conexao.executa(QStringLiteral("DELETE FROM TABUNIDADE WHERE ORGAO = '999'"));
    }
}

TEST_F(ExportacaoTest, ExecucaoComAchadosGravaArquivosStatusLogEIni)
{
    // Clearing the name of the lowest-coded unit gives GeradorUnidades exactly one finding.
    dm->Conexao.executa(QStringLiteral("UPDATE TABUNIDADE SET NOME = NULL WHERE CODAUDESP = (SELECT MIN(CODAUDESP) "
                                       "FROM TABUNIDADE WHERE PODER <> 99)"));
    ExportacaoSagres exp(*dm, status, log, visao);
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>());
    g.push_back(std::make_unique<GeradorVazio>());
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);

    // A run with findings ends with a single warning box pointing to the error view.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Resultado..."));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Aviso);
    EXPECT_TRUE(visao.visualizar);
    EXPECT_FALSE(visao.executando);

    const QByteArray unidades = conteudo(QStringLiteral("Unidades.txt"));
    // Each record starts and ends with the zero fields of kTeste.
    EXPECT_TRUE(unidades.startsWith("000000")) << unidades.toStdString();
    EXPECT_TRUE(unidades.endsWith("000000\r\n"));
    EXPECT_EQ(unidades.size() % 28, 0) << "registros de 26 caracteres mais CR LF";
    EXPECT_EQ(conteudo(QStringLiteral("Vazio.txt")), QByteArray()) << "o arquivo existe, vazio";

    // One status line per generator, in run order.
    ASSERT_EQ(status.linhas().size(), 2u);
    EXPECT_EQ(status.linhas()[0].legenda, QStringLiteral("20101022013Unidades.txt"));
    // A file with findings is marked as incorrect data; a file with no rows is marked as having no
    // information.
    EXPECT_EQ(status.linhas()[0].estado, EstadoStatus::DadosIncorretos);
    EXPECT_EQ(status.linhas()[1].estado, EstadoStatus::NenhumaInformacao);
    EXPECT_EQ(log.cdsXML_Erros().quantidade(), 1);
    EXPECT_TRUE(QFile::exists(LogErros::arquivo()));

    const ArquivoIni ini = TcepbParam();
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("NOME")), entrada.nome);
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("UNIDADE")), QStringLiteral("20101"));
    // Index 0 of the view's titles is taken by an earlier title, and the two generator titles
    // follow in run order.
    EXPECT_EQ(visao.titulos.mid(1, 2), (QStringList{QStringLiteral("T. UNIDADES"), QStringLiteral("T. VAZIO")}));
}

TEST_F(ExportacaoTest, JaneiroDataOsCadastrosEFevereiroNao)
{
    // N counts the cadastre rows of DESDIS, DESCON and CONPLA_TOLV dated 2013-01-01, and T counts
    // all their rows; N equals T only when every row carries that date.
    const QString sql = QStringLiteral("SELECT (SELECT COUNT(*) FROM DESDIS WHERE DT_INSERIR = '2013-01-01') + "
                                       "(SELECT COUNT(*) FROM DESCON WHERE DT_INSERIR = '2013-01-01') + "
                                       "(SELECT COUNT(*) FROM CONPLA_TOLV WHERE DT_INSERIR = '2013-01-01') N, "
                                       "(SELECT COUNT(*) FROM DESDIS) + (SELECT COUNT(*) FROM DESCON) + "
                                       "(SELECT COUNT(*) FROM CONPLA_TOLV) T FROM RDB$DATABASE");
    const QString datas = QStringLiteral(
        "SELECT 'D' || FICHA K, DT_INSERIR FROM DESDIS UNION ALL SELECT 'C' || CONTA, DT_INSERIR FROM DESCON "
        "UNION ALL SELECT 'P' || EMPRESA || BALCO, DT_INSERIR FROM CONPLA_TOLV ORDER BY 1");
    // Snapshot of every key and its insertion date, to prove February changes none.
    auto retrato = [&] {
        const Dataset d = dm->Conexao.consulta(datas);
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << d.valor(i, 0).texto() + u'=' + d.valor(i, 1).texto();
        return r;
    };
    // Moves every DESDIS date off 2013-01-01, so before January runs N is below T.
    dm->Conexao.executa(QStringLiteral("UPDATE DESDIS SET DT_INSERIR = '2013-03-05'"));
    const QStringList antes = retrato();
    ExportacaoSagres exp(*dm, status, log, visao);
    // With no generators, the run reaches its result without any file.
    exp.defineGeradores({});
    exp.executa(entrada);
    EXPECT_EQ(retrato(), antes) << "fevereiro não muda nenhuma data";
    const Dataset fevereiro = dm->Conexao.consulta(sql);
    EXPECT_LT(fevereiro.campo(QStringLiteral("N")).inteiro(), fevereiro.campo(QStringLiteral("T")).inteiro());
    EXPECT_EQ(textos().back(), QStringLiteral("Nenhum Arquivo para Ser Exportado!"));
    EXPECT_EQ(msgs.caixas.back().titulo, QStringLiteral("Resultado"));

    entrada.mes = 1;
    // The same driver, rerun for January, dates every cadastre row, so N equals T.
    exp.executa(entrada);
    const Dataset janeiro = dm->Conexao.consulta(sql);
    EXPECT_EQ(janeiro.campo(QStringLiteral("N")).inteiro(), janeiro.campo(QStringLiteral("T")).inteiro());
}

// Janeiro grava as datas dos cadastros; uma conta que outro usuário está alterando (sem confirmar) para a
// execução depois da espera pela trava, com a causa em português, em vez de prender a janela ou mostrar o
// "deadlock" do Firebird. Solta a trava, a execução seguinte passa.
TEST_F(ExportacaoTest, JaneiroComCadastroTravadoPorOutroUsuario)
{
    const EsperaTravaCurta espera;
    db::Conexao outro;
    abre(outro, amb.baseAno());
    // The other connection's transaction updates the lowest DESCON row and leaves it uncommitted,
    // holding its lock while dele lives.
    auto dele = std::make_unique<db::Transacao>(outro);
    outro.executa(QStringLiteral("UPDATE DESCON SET BANCO = BANCO WHERE CONTA = (SELECT MIN(CONTA) FROM DESCON)"));
    entrada.mes = 1;
    ExportacaoSagres exp(*dm, status, log, visao);
    exp.defineGeradores({});
    exp.executa(entrada);
    ASSERT_EQ(msgs.caixas.size(), 1u) << textos().join(u'|').toStdString();
    EXPECT_EQ(msgs.caixas[0].texto,
              QStringLiteral("Erro ao preparar a exportação dos arquivos:\r\rOutro usuário está alterando registros "
                             "que a exportação precisa gravar.\rTente gerar os arquivos de novo depois que ele "
                             "gravar ou cancelar a alteração."));
    // The lock failure is shown as an error box in Portuguese, and the run is no longer marked as
    // executing.
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
    EXPECT_FALSE(visao.executando);

    // Ending the other transaction releases the lock, so the next January run can date the
    // accounts.
    dele.reset();
    msgs.caixas.clear();
    exp.executa(entrada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Nenhum Arquivo para Ser Exportado!")});
    EXPECT_EQ(dm->Conexao
                  .consulta(QStringLiteral(
                      "SELECT COUNT(*) N FROM DESCON WHERE DT_INSERIR IS DISTINCT FROM '2013-01-01'"))
                  .campo(QStringLiteral("N"))
                  .inteiro(),
              0)
        << "solta a trava, janeiro data as contas";
}

TEST_F(ExportacaoTest, CancelarTerminaOArquivoEmCursoEParaOsSeguintes)
{
    ExportacaoSagres exp(*dm, status, log, visao);
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>());
    g.push_back(std::make_unique<GeradorVazio>());
    exp.defineGeradores(std::move(g));
    // O usuário aperta Cancelar enquanto o primeiro arquivo é escrito.
    visao.aoProcessar = [&] {
        if (visao.titulos.contains(QStringLiteral("T. UNIDADES")))
            exp.cancela();
    };
    // O arquivo seguinte ficou de uma execução anterior.
    QFile anterior(arquivo(QStringLiteral("Vazio.txt")));
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior\r\n");
    anterior.close();
    exp.executa(entrada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Operação Cancelada pelo Usuário!")});
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Gerando Arquivo"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
    EXPECT_NE(conteudo(QStringLiteral("Unidades.txt")), QByteArray());
    EXPECT_EQ(conteudo(QStringLiteral("Vazio.txt")), QByteArray("anterior\r\n"));
    // Only the file in progress got a status line.
    EXPECT_EQ(status.linhas().size(), 1u);
}

TEST_F(ExportacaoTest, SinalDeEncerramentoDuranteAExecucaoCancelaDepoisDoArquivoEGravaOLog)
{
    // Um kill (SIGTERM) chega enquanto o primeiro arquivo é escrito, numa execução sem janela: o cliente
    // do Firebird não derruba as conexões, o arquivo em curso termina, os seguintes não rodam e o log
    // com os achados é gravado.
    dm->Conexao.executa(QStringLiteral("UPDATE TABUNIDADE SET NOME = NULL WHERE CODAUDESP = (SELECT MIN(CODAUDESP) "
                                       "FROM TABUNIDADE WHERE PODER <> 99)"));
    // SinaisEncerramento must exist before the kill, so the test can expect its pedido signal
    // afterwards.
    SinaisEncerramento sinais;
    ExportacaoSagres exp(*dm, status, log, visao);
    bool pedido = false;
    // Like the Cancel button, the handler asks the driver to cancel; the flag tells the generator
    // the request arrived.
    QObject::connect(&sinais, &SinaisEncerramento::pedido, [&] {
        pedido = true;
        exp.cancela();
    });
    // Processing events during the run lets the signal notification reach the handler.
    visao.aoProcessar = [] { QCoreApplication::processEvents(); };
    class GeradorComSinal : public GeradorUnidades
    {
    public:
        explicit GeradorComSinal(bool& pedido) : m_pedido(pedido) {}

    protected:
        ConsultaSql consulta(QuadroGerador& q) override
        {
            ::kill(::getpid(), SIGTERM);
            QElapsedTimer espera;
            espera.start();
            while (!m_pedido && espera.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            return GeradorUnidades::consulta(q);
        }

    private:
        bool& m_pedido;
    };
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorComSinal>(pedido));
    g.push_back(std::make_unique<GeradorVazio>());
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);

    EXPECT_TRUE(pedido);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Operação Cancelada pelo Usuário!")});
    EXPECT_NE(conteudo(QStringLiteral("Unidades.txt")), QByteArray()) << "o arquivo em curso termina";
    // The second generator never ran, so its file was never created.
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Vazio.txt"))));
    ASSERT_EQ(status.linhas().size(), 1u);
    EXPECT_EQ(status.linhas()[0].estado, EstadoStatus::DadosIncorretos);
    EXPECT_TRUE(conteudoLocal(LogErros::arquivo()).contains("Sem nome")) << "o log foi gravado com o achado";
    // A conexão segue viva: nada de "connection shutdown".
    EXPECT_GE(dm->Conexao.consulta(QStringLiteral("SELECT COUNT(*) N FROM CADCLI")).campo(QStringLiteral("N")).inteiro(),
              1);
}

TEST_F(ExportacaoTest, CancelarAntesDoPrimeiroGeradorNaoGeraNada)
{
    ExportacaoSagres exp(*dm, status, log, visao);
    auto* unidades = new GeradorUnidades;
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.emplace_back(unidades);
    exp.defineGeradores(std::move(g));
    // "Cancelar" apertado enquanto a execução se prepara.
    visao.aoProcessar = [&] { exp.cancela(); };
    exp.executa(entrada);
    ASSERT_EQ(textos(), QStringList{QStringLiteral("Operação Cancelada!!")});
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Informacao);
    EXPECT_TRUE(arquivosEscritos().isEmpty()) << arquivosEscritos().join(u' ').toStdString();
    EXPECT_TRUE(status.linhas().empty());
    EXPECT_FALSE(visao.executando);
    EXPECT_FALSE(visao.visualizar);
    // The ini settings are saved before the cancel request is checked.
    EXPECT_EQ(TcepbParam().le(QStringLiteral("PCEPB"), QStringLiteral("CPF")), entrada.cpf)
        << "as configurações foram gravadas antes";
}

TEST_F(ExportacaoTest, FiltroDeEntidadeEErroDeGeradorEncerramAExecucao)
{
    ExportacaoSagres exp(*dm, status, log, visao);
    EntradaExportacao e;
    // A consolidated run has no entity, and the command's SQL is returned unchanged with no
    // values.
    e.chConsolidado = true;
    EXPECT_EQ(EntidadeDaExportacao(e), std::nullopt);
    EXPECT_EQ((ComandoEntidade{"X", "D"}.consulta(EntidadeDaExportacao(e)).sql), QStringLiteral("X"));
    e.chConsolidado = false;
    // Surrounding spaces are trimmed, giving entity 2 as an integer bound to a placeholder.
    e.empresa = QStringLiteral(" 2 ");
    EXPECT_EQ(EntidadeDaExportacao(e), 2);
    const ConsultaSql d = ComandoEntidade{"X", "D"}.consulta(EntidadeDaExportacao(e));
    EXPECT_EQ(d.sql, QStringLiteral("X AND D.EMPRESA = ?"));
    ASSERT_EQ(d.valores.size(), 1u);
    EXPECT_EQ(d.valores[0].inteiro(), 2);
    // The fourth field names the column to compare in place of EMPRESA, here L.UG.
    const ConsultaSql l = ComandoEntidade{"X", "L", {}, "UG"}.consulta(EntidadeDaExportacao(e));
    EXPECT_EQ(l.sql, QStringLiteral("X AND L.UG = ?"));
    // Each of these codes throws invalid_argument; none reaches the SQL text.
    for (const char* injetado : {"1 OR 1=1", "1'--", "+2", "-1", ""}) {
        SCOPED_TRACE(injetado);
        e.empresa = QString::fromLatin1(injetado);
        EXPECT_THROW(EntidadeDaExportacao(e), std::invalid_argument);
    }

    // Um erro da base num gerador encerra a execução com a caixa do erro; os geradores seguintes não rodam.
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorComSql>("Quebrado.txt",
                                                QStringLiteral("SELECT NADA FROM TABELA_QUE_NAO_EXISTE")));
    g.push_back(std::make_unique<GeradorVazio>());
    exp.defineGeradores(std::move(g));
    // A caixa do erro vem depois das ações de fechamento: execução encerrada e lblStatus vazio.
    bool fechadaAntesDaCaixa = false;
    // Wraps the current message function. instala returns the previous one, and the wrapper
    // records whether the run had already closed when the box appeared, then forwards to that
    // saved function. Closed means the view and the driver are no longer executing and the last
    // view title is empty; an empty list yields "?", which fails the check.
    mensagem::Funcao gravador;
    gravador = mensagem::instala([&](const QString& titulo, const QString& texto, mensagem::Icone icone, int botoes) {
        fechadaAntesDaCaixa = !visao.executando && !exp.executando() && visao.titulos.value(visao.titulos.size() - 1,
                                                                                            QStringLiteral("?")).isEmpty();
        return gravador(titulo, texto, icone, botoes);
    });
    exp.executa(entrada);
    // Puts the saved function back, so later tests use the fixture's recorder.
    mensagem::instala(gravador);
    EXPECT_TRUE(fechadaAntesDaCaixa);
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_TRUE(msgs.caixas[0].texto.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"))) << textos()[0].toStdString();
    // Antes do texto da base, uma frase diz o que se fazia.
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(QStringLiteral("Erro ao gerar o arquivo ")) &&
                msgs.caixas[0].texto.contains(QStringLiteral("Quebrado.txt:\r\r")))
        << textos()[0].toStdString();
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Quebrado.txt"))))
        << "o arquivo criado antes da consulta não fica no disco";
    ASSERT_EQ(status.linhas().size(), 1u);
    EXPECT_EQ(status.linhas()[0].estado, EstadoStatus::DadosIncorretos);
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Vazio.txt"))));
    EXPECT_FALSE(visao.executando);
}

// Um erro da base no meio de um arquivo (a leitura de uma linha que a base recusa) encerra a execução:
// o arquivo incompleto é apagado, para não ser enviado por engano, e a sua linha fica em "0", sem
// subitens; o arquivo concluído antes dele fica; o seguinte não roda.
TEST_F(ExportacaoTest, ErroNoMeioDoArquivoApagaOArquivoIncompleto)
{
    // LE_UNIDADE raises LEITURA_RECUSADA for N = 2 and returns N otherwise, so a database error
    // can be triggered at a chosen line.
    sql(QStringLiteral("CREATE EXCEPTION LEITURA_RECUSADA 'leitura recusada pela base'"));
    sql(QStringLiteral("CREATE PROCEDURE LE_UNIDADE (N INTEGER) RETURNS (X INTEGER) AS BEGIN "
                       "IF (N = 2) THEN EXCEPTION LEITURA_RECUSADA; X = N; SUSPEND; END"));
    class GeradorQueFalha : public GeradorUnidades
    {
    public:
        GeradorQueFalha() : GeradorUnidades("Falha.txt") {}
        int lidas = 0;

    protected:
        void linha(LinhaGerador& l) override
        {
            ++lidas;
            // The first line reads with 1 and passes into the file; the second reads with 2 and
            // fails in the middle of the file.
            l.contexto().conexao().consulta(QStringLiteral("SELECT X FROM LE_UNIDADE(?)"), {lidas});
            GeradorUnidades::linha(l);
        }
    };
    // A raw pointer is kept to read lidas after ownership moves into the driver, which keeps the
    // generator alive while exp exists.
    auto* falha = new GeradorQueFalha;
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>());
    g.emplace_back(falha);
    g.push_back(std::make_unique<GeradorVazio>());
    ExportacaoSagres exp(*dm, status, log, visao);
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);

    const QString legenda = QFileInfo(arquivo(QStringLiteral("Falha.txt"))).fileName();
    EXPECT_EQ(falha->lidas, 2) << "a primeira linha passou para o arquivo";
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(QStringLiteral("Erro ao gerar o arquivo ") + legenda) &&
                msgs.caixas[0].texto.contains(QStringLiteral("leitura recusada pela base")))
        << textos()[0].toStdString();
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Falha.txt"))));
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Vazio.txt"))));
    EXPECT_NE(conteudo(QStringLiteral("Unidades.txt")), QByteArray("<ausente>"));
    ASSERT_EQ(status.linhas().size(), 2u);
    // Four sub-items on the completed file's line, unchanged by the later failure.
    EXPECT_EQ(status.linhas()[0].subitens.size(), 4) << "o arquivo concluído antes fica como estava";
    EXPECT_NE(status.linhas()[0].estado, EstadoStatus::SendoPreenchido);
    EXPECT_EQ(status.linhas()[1].legenda, legenda);
    EXPECT_EQ(status.linhas()[1].estado, EstadoStatus::DadosIncorretos);
    EXPECT_TRUE(status.linhas()[1].subitens.isEmpty());
    EXPECT_FALSE(visao.executando);
    // As barras ficam onde a execução parou: um arquivo concluído, uma linha do que falhou.
    EXPECT_EQ(visao.progressoTotalPos, 1);
    EXPECT_EQ(visao.progressoArquivoPos, 1);
}

// Uma execução morta (kill -9) no meio de um arquivo não deixa arquivo cortado com o nome do tribunal: o
// arquivo completo da execução anterior segue inteiro, e o temporário que sobrou sai na execução seguinte
// do mesmo mês e unidade (o de outra unidade fica). A execução morta roda num processo filho (este mesmo
// teste, com a pasta de saída no ambiente), que avisa quando já gravou parte do arquivo e espera o kill.
TEST_F(ExportacaoTest, ExecucaoMortaNoMeioDoArquivoNaoDeixaArquivoCortado)
{
    const QString nome = QStringLiteral("Pagamentos.txt");
    // In the child, this variable holds the output folder, and the test runs the branch that waits
    // to be killed.
    const QByteArray pastaFilho = qgetenv("VORER_TESTE_EXECUCAO_MORTA");
    if (!pastaFilho.isEmpty()) {
        entrada.caminho = QString::fromLocal8Bit(pastaFilho) + u'/';
        std::vector<std::unique_ptr<GeradorSagres>> g;
        g.push_back(std::make_unique<GeradorQueAvisa>(3000, [] {
            for (;;)
                ::pause();
        }));
        ExportacaoSagres exp(*dm, status, log, visao);
        exp.defineGeradores(std::move(g));
        exp.executa(entrada);
        // Reached only if the child was not killed during the file.
        FAIL() << "a execução devia ter sido morta no meio do arquivo";
    }

    // A complete file from an earlier run under the tribunal name, and a leftover temporary of
    // unit 20102 that the cleanup must leave alone.
    const QByteArray anterior = "000000EXECUCAO ANTERIOR COMPLETA000000\r\n";
    const QString outraUnidade = saida() + QStringLiteral("/.20102022013Pagamentos.txt.Ab12Cd");
    for (const auto& [caminho, bytes] :
         {std::pair{arquivo(nome), anterior}, std::pair{outraUnidade, QByteArray("x")}}) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QProcess filho;
    iniciaFilho(filho, QStringLiteral("VORER_TESTE_EXECUCAO_MORTA"));
    QByteArray falou;
    // Reads the child's output until the marker appears, or until 60 s pass with no new data.
    while (!falou.contains("VORER-GRAVANDO") && filho.waitForReadyRead(60000))
        falou += filho.readAllStandardOutput();
    ASSERT_TRUE(falou.contains("VORER-GRAVANDO"))
        << falou.toStdString() << filho.readAllStandardError().toStdString();
    // QProcess::kill ends the child without any handler running, which QProcess reports as a crash
    // exit.
    filho.kill();
    ASSERT_TRUE(filho.waitForFinished(30000));
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(conteudoLocal(arquivo(nome)), anterior) << "o arquivo anterior segue inteiro com o nome";
    // The temporaries of this unit and month are hidden files named with a dot, the tribunal name
    // and a suffix; exactly one should remain.
    const QFileInfoList sobras = QDir(saida()).entryInfoList({QStringLiteral(".20101022013Pagamentos.txt.*")},
                                                             QDir::Files | QDir::Hidden);
    ASSERT_EQ(sobras.size(), 1);
    EXPECT_GT(sobras[0].size(), 0) << "o filho já tinha gravado parte do arquivo no temporário";

    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>("Pagamentos.txt"));
    ExportacaoSagres exp(*dm, status, log, visao);
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);
    EXPECT_FALSE(QFileInfo::exists(sobras[0].filePath()))
        << "a execução seguinte apaga o temporário que sobrou";
    EXPECT_TRUE(QFileInfo::exists(outraUnidade)) << "o temporário de outra unidade fica";
    const QByteArray novo = conteudoLocal(arquivo(nome));
    EXPECT_TRUE(novo.startsWith("000000") && novo.size() % 28 == 0) << novo.toStdString();
    // After the next run, only the other unit's temporary and the new file remain, in name order
    // with the dot first.
    EXPECT_EQ(QDir(saida()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".20102022013Pagamentos.txt.Ab12Cd"),
                           QFileInfo(arquivo(nome)).fileName()}));
}

// Duas execuções do mesmo mês e unidade na mesma pasta: a segunda começa enquanto a primeira (um processo
// filho, este mesmo teste com a pasta de saída no ambiente) grava o arquivo. A limpeza do começo da
// segunda não apaga o temporário da primeira; as duas terminam com o resultado verdadeiro e cada arquivo
// do tribunal fica inteiro. Repetido com a parada do filho em pontos diferentes do arquivo, e uma vez com
// as duas execuções correndo juntas.
TEST_F(ExportacaoTest, SegundaExecucaoDoMesmoMesEnquantoAPrimeiraGrava)
{
    // The child stops at its first line, at its middle, and at its last line. In the fourth pass
    // it stops at the middle but is released before the parent runs, so both write at once.
    constexpr int kLinhasFilho = 5000;
    const struct
    {
        int parada;  // a linha em que o filho espera a segunda execução
        bool juntas; // o filho segue logo, sem esperar o fim da segunda
    } vezes[] = {{1, false}, {2500, false}, {kLinhasFilho, false}, {2500, true}};
    const QString nome = QStringLiteral("Pagamentos.txt");
    const QByteArray pastaFilho = qgetenv("VORER_TESTE_EXECUCAO_PARALELA");
    // Child branch: for each pass, run the export, report the result line, then wait for the
    // parent's go before the next pass.
    if (!pastaFilho.isEmpty()) {
        entrada.caminho = QString::fromLocal8Bit(pastaFilho) + u'/';
        for (const auto& v : vezes) {
            std::vector<std::unique_ptr<GeradorSagres>> g;
            g.push_back(std::make_unique<GeradorQueAvisa>(v.parada, [] {
                char largada[8];
                // fgets blocks until the parent writes a newline, releasing the child mid-file.
                ASSERT_NE(std::fgets(largada, sizeof largada, stdin), nullptr);
            }));
            executa(std::move(g));
            std::printf("VORER-FIM %s\n", msgs.caixas.back().texto.toUtf8().constData());
            std::fflush(stdout);
            // A próxima vez só começa depois que o pai conferiu a pasta desta: o temporário dela não
            // aparece no meio da conferência.
            char largada[8];
            ASSERT_NE(std::fgets(largada, sizeof largada, stdin), nullptr);
        }
        return;
    }

    QProcess filho;
    iniciaFilho(filho, QStringLiteral("VORER_TESTE_EXECUCAO_PARALELA"));
    QByteArray falou;
    // Reads until the marker, then drops everything up to and including it, so the next call needs
    // a fresh occurrence.
    const auto espera = [&](const char* sinal) {
        while (!falou.contains(sinal) && filho.waitForReadyRead(60000))
            falou += filho.readAllStandardOutput();
        const bool veio = falou.contains(sinal);
        falou.remove(0, falou.indexOf(sinal) + static_cast<qsizetype>(std::strlen(sinal)));
        return veio;
    };
    // Um arquivo inteiro: os registros de 26 caracteres de uma das execuções, cada um com o seu CR LF.
    const auto inteiro = [](const QByteArray& bytes, qsizetype linhas) {
        if (bytes.size() != linhas * 28)
            return false;
        for (qsizetype i = 0; i < bytes.size(); i += 28) {
            if (!bytes.mid(i, 28).startsWith("000000") || !bytes.mid(i, 28).endsWith("000000\r\n"))
                return false;
        }
        return true;
    };
    for (const auto& v : vezes) {
        SCOPED_TRACE(v.parada);
        ASSERT_TRUE(espera("VORER-GRAVANDO"))
            << falou.toStdString() << filho.readAllStandardError().toStdString();
        // In the concurrent pass, the child is released before the parent's own run starts.
        if (v.juntas) {
            filho.write("\n");
            ASSERT_TRUE(filho.waitForBytesWritten(5000));
        }
        std::vector<std::unique_ptr<GeradorSagres>> g;
        g.push_back(std::make_unique<GeradorUnidades>("Pagamentos.txt"));
        executa(std::move(g));
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
        ASSERT_EQ(status.linhas().size(), 1u);
        // Sub-item 0 is the line count of the parent's file, needed to accept that file as the
        // final one in the concurrent pass.
        const qsizetype linhasDaSegunda = status.linhas()[0].subitens.value(0).toInt();
        ASSERT_GT(linhasDaSegunda, 0);
        // Otherwise the child is released only after the parent's run has finished.
        if (!v.juntas) {
            filho.write("\n");
            ASSERT_TRUE(filho.waitForBytesWritten(5000));
        }
        ASSERT_TRUE(espera("VORER-FIM ")) << filho.readAllStandardError().toStdString();
        // Reads the rest of the child's result line up to its newline.
        while (!falou.contains('\n') && filho.waitForReadyRead(10000))
            falou += filho.readAllStandardOutput();
        EXPECT_EQ(QString::fromUtf8(falou.left(falou.indexOf('\n'))),
                  QStringLiteral("Arquivos Gerados Com Sucesso!"))
            << "o filho terminou com outro resultado";

        const QByteArray final = conteudoLocal(arquivo(nome));
        // The final file must be one run's complete output: the child's 5000 records, or, in the
        // concurrent pass, possibly the parent's.
        EXPECT_TRUE(inteiro(final, kLinhasFilho) || (v.juntas && inteiro(final, linhasDaSegunda)))
            << final.size() << " bytes";
        EXPECT_EQ(QDir(saida()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(arquivo(nome)).fileName()})
            << "nenhum temporário sobra";
        // This third newline lets the child start its next pass only after the folder has been
        // checked.
        filho.write("\n");
        ASSERT_TRUE(filho.waitForBytesWritten(5000));
    }
    ASSERT_TRUE(filho.waitForFinished(60000));
    EXPECT_EQ(filho.exitCode(), 0) << filho.readAllStandardOutput().toStdString();
}

// Cada arquivo do tribunal vai para o disco pelo descritor que o gravou, e a pasta de saída uma vez, depois
// do último nome e antes do resultado.
TEST_F(ExportacaoTest, ArquivosEPastaNoDiscoAntesDoResultado)
{
    // O que cada descritor sincronizado é, pelo nome que o sistema dá a ele; só conta a pasta de saída.
    const QString pastaSaida = QDir(saida()).canonicalPath();
    // The log folder is resolved the same way, to tell its sync apart from the output folder's.
    const QString pastaLog = QDir(QFileInfo(LogErros::arquivo()).absolutePath()).canonicalPath();
    QStringList sincronizados;
    // Called with each descriptor GravacaoSegura syncs while this object lives. The target is
    // named through the Linux /proc/self/fd link, and the number of boxes shown so far is noted.
    const GravacaoSegura::Observacao observacao([&](int fd) {
        const QString alvo = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        if (alvo == pastaSaida)
            sincronizados << QStringLiteral("pasta de saída, %1 mensagens").arg(msgs.caixas.size());
        else if (alvo == pastaLog)
            sincronizados << QStringLiteral("pasta do log, %1 mensagens").arg(msgs.caixas.size());
        else if (QFileInfo(alvo).absolutePath() == pastaSaida)
            sincronizados << ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY
                                  ? QStringLiteral("arquivo só de leitura")
                                  : QStringLiteral("arquivo"));
    });
    executa<GeradorUnidades, GeradorVazio>();

    EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
    // Expected order: the log folder, each file by the writable descriptor that wrote it, then the
    // output folder once, with no box shown before any of them.
    EXPECT_EQ(sincronizados, (QStringList{QStringLiteral("pasta do log, 0 mensagens"), QStringLiteral("arquivo"),
                                          QStringLiteral("arquivo"), QStringLiteral("pasta de saída, 0 mensagens")}));

    // Com achados, o log que os lista também vai para o disco antes do resultado.
    dm->Conexao.executa(QStringLiteral("UPDATE TABUNIDADE SET NOME = NULL WHERE CODAUDESP = (SELECT MIN(CODAUDESP) "
                                       "FROM TABUNIDADE WHERE PODER <> 99)"));
    msgs.caixas.clear();
    sincronizados.clear();
    executa<GeradorUnidades, GeradorVazio>();
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
    // With findings, the log folder is synced again after the output folder, still before the
    // result box.
    EXPECT_EQ(sincronizados,
              (QStringList{QStringLiteral("pasta do log, 0 mensagens"), QStringLiteral("arquivo"),
                           QStringLiteral("arquivo"), QStringLiteral("pasta de saída, 0 mensagens"),
                           QStringLiteral("pasta do log, 0 mensagens")}));
}

// A pasta de saída que não vai para o disco, com todos os arquivos gerados e inteiros: a mensagem diz que
// a exportação não se concluiu e nomeia a pasta, não o último arquivo gerado.
TEST_F(ExportacaoTest, PastaQueNaoVaiParaODiscoENomeadaNaMensagem)
{
    const QString pastaSaida = QDir(saida()).canonicalPath();
    // O fsync da pasta recebe um descritor que não sincroniza (aberto só como caminho): falha com EBADF.
    const GravacaoSegura::Observacao observacao([&](int fd) {
        if (QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget() != pastaSaida)
            return;
        // Opens the folder with O_PATH and puts that descriptor in place of the one about to be
        // synced, so the sync fails for the output folder only.
        const int soCaminho = ::open(QFile::encodeName(pastaSaida).constData(), O_PATH | O_CLOEXEC);
        ::dup2(soCaminho, fd);
        ::close(soCaminho);
    });
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>());
    g.push_back(std::make_unique<GeradorVazio>());
    exportacao().defineGeradores(std::move(g));
    exportacao().executa(entrada);

    ASSERT_EQ(msgs.caixas.size(), 1u);
    // The folder is named as caminho::paraMensagem formats it, which the message must contain.
    const QString pasta = caminho::paraMensagem(pastaSaida);
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(
        QStringLiteral("Erro ao concluir a exportação dos arquivos:\r\rNão foi possível gravar os arquivos na pasta ") +
        pasta + QStringLiteral(": ")))
        << textos()[0].toStdString();
    EXPECT_FALSE(msgs.caixas[0].texto.contains(QStringLiteral("Unidades"))) << textos()[0].toStdString();
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
}

// O arquivo que não se cria (uma pasta com o nome dele, um nome longo demais vindo de uma unidade com
// centenas de algarismos) também deixa a linha em "0", não "Sendo Preenchido", e a mensagem diz a causa
// que o sistema deu.
TEST_F(ExportacaoTest, ArquivoQueNaoSeCriaDeixaALinhaEmZero)
{
    // A folder named like the output file blocks its creation.
    ASSERT_TRUE(QDir().mkpath(arquivo(QStringLiteral("Unidades.txt"))));
    const struct
    {
        QString unidade;
        const char* causa;
    } casos[] = {
        {entrada.unidade, "há uma pasta com esse nome"},
        {QString(250, u'1'), "o nome do arquivo é longo demais"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.causa);
        msgs.caixas.clear();
        entrada.unidade = c.unidade;
        ExportacaoSagres exp(*dm, status, log, visao);
        std::vector<std::unique_ptr<GeradorSagres>> g;
        g.push_back(std::make_unique<GeradorUnidades>());
        exp.defineGeradores(std::move(g));
        exp.executa(entrada);
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
        EXPECT_TRUE(msgs.caixas[0].texto.endsWith(QStringLiteral(": ") + QString::fromUtf8(c.causa)))
            << msgs.caixas[0].texto.toStdString();
        ASSERT_EQ(status.linhas().size(), 1u);
        EXPECT_EQ(status.linhas()[0].estado, EstadoStatus::DadosIncorretos);
    }
    // The blocking folder is left as it was.
    EXPECT_TRUE(QFileInfo(saida() + QStringLiteral("/20101022013Unidades.txt")).isDir())
        << "a pasta não é tocada";
}

TEST_F(ExportacaoTest, ExecucaoPorEntidadeDepoisConsolidadaNaMesmaJanela)
{
    // Counts the DESDIS rows matching the given SQL tail.
    const auto fichas = [](const char* filtro) {
        return dm->Conexao.consulta(QStringLiteral("SELECT COUNT(*) N FROM DESDIS WHERE 1 = 1") +
                                    QString::fromLatin1(filtro))
            .campo(QStringLiteral("N"))
            .inteiro();
    };
    // The test needs entity 1 to have fewer fichas than the whole table, or the two runs below
    // could not be told apart.
    ASSERT_LT(fichas(" AND EMPRESA = 1"), fichas(""));

    ExportacaoSagres exp(*dm, status, log, visao);
    // Raw pointers are kept to read filtroAoComecar after the driver takes ownership.
    auto* primeiro = new GeradorFichas("Fichas.txt", true);
    auto* herdeiro = new GeradorFichas("Herdado.txt", false);
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.emplace_back(primeiro);
    g.emplace_back(herdeiro);
    exp.defineGeradores(std::move(g));

    entrada.chConsolidado = false;
    exp.executa(entrada);
    // The first generator always starts with no filter, even in the second run after the first
    // left entity 1, so the handover starts empty on each run.
    EXPECT_EQ(primeiro->filtroAoComecar, std::nullopt);
    EXPECT_EQ(herdeiro->filtroAoComecar, 1) << "o filtro passa ao gerador seguinte";
    // The filter the first generator left also limits the second generator's file to entity 1's
    // fichas.
    EXPECT_EQ(ListaStatus::CONTA_LINHAS(arquivo(QStringLiteral("Fichas.txt"))), fichas(" AND EMPRESA = 1"));
    EXPECT_EQ(ListaStatus::CONTA_LINHAS(arquivo(QStringLiteral("Herdado.txt"))), fichas(" AND EMPRESA = 1"));

    entrada.chConsolidado = true;
    exp.executa(entrada);
    EXPECT_EQ(primeiro->filtroAoComecar, std::nullopt);
    EXPECT_EQ(herdeiro->filtroAoComecar, std::nullopt);
    EXPECT_EQ(ListaStatus::CONTA_LINHAS(arquivo(QStringLiteral("Fichas.txt"))), fichas(""));
    EXPECT_EQ(ListaStatus::CONTA_LINHAS(arquivo(QStringLiteral("Herdado.txt"))), fichas(""));
}

TEST_F(ExportacaoTest, SemLinhasDepoisDeUmaExecucaoComLinhas)
{
    ExportacaoSagres exp(*dm, status, log, visao);
    auto* unidades = new GeradorUnidades;
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.emplace_back(unidades);
    g.push_back(std::make_unique<GeradorVazio>());
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Informacao);

    // Skipping the only generator that has rows leaves the run with nothing to export.
    unidades->pular = true;
    msgs.caixas.clear();
    exp.executa(entrada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Nenhum Arquivo para Ser Exportado!")});
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Resultado"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Aviso);
    EXPECT_FALSE(visao.visualizar);
    EXPECT_EQ(conteudo(QStringLiteral("Unidades.txt")), QByteArray()) << "pulado: o arquivo fica vazio";
    ASSERT_EQ(status.linhas().size(), 2u);
    EXPECT_EQ(status.linhas()[0].estado, EstadoStatus::NenhumaInformacao);
}

TEST_F(ExportacaoTest, IniGuardaAsOutrasChavesEAPastaGanhaOSeparador)
{
    {
        ArquivoIni ini = TcepbParam();
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("ENTE_TRANS"), QStringLiteral("20102"));
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO"), QStringLiteral("1"));
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("NOME"), QStringLiteral("OUTRO"));
        ini.grava(QStringLiteral("VORER"), QStringLiteral("PNLERRO"), QStringLiteral("50"));
    }
    // A path without a trailing separator still places the files inside the folder.
    entrada.caminho = saida(); // sem o separador final
    ExportacaoSagres exp(*dm, status, log, visao);
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>());
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);

    EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
    EXPECT_NE(conteudo(QStringLiteral("Unidades.txt")), QByteArray()) << "o arquivo está dentro da pasta";
    EXPECT_EQ(arquivosEscritos(), QStringList{arquivo(QStringLiteral("Unidades.txt"))});
    ASSERT_EQ(status.linhas().size(), 1u);
    // Sub-item 3 of a status line is the full path of the file.
    EXPECT_EQ(status.linhas()[0].subitens.value(3), arquivo(QStringLiteral("Unidades.txt")));

    const ArquivoIni ini = TcepbParam();
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("ENTE_TRANS")), QStringLiteral("20102"));
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO")), QStringLiteral("1"));
    EXPECT_EQ(ini.le(QStringLiteral("VORER"), QStringLiteral("PNLERRO")), QStringLiteral("50"));
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("NOME")), entrada.nome);
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("CPF")), entrada.cpf);
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("TIPO")), entrada.ato);
    // The path is saved to the ini with the separator added.
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("CAMINHO")), saida() + u'/');
}

TEST(PeriodoSagres, MesDaReferencia)
{
    // Each case gives the month, the year as typed, the year the database reads from the dates,
    // the expected date strings and the two flags.
    const struct
    {
        int mes;
        const char* ano;
        int anoDasDatas;
        const char* inicio;
        const char* fim;
        bool chINICIAL, chElenco;
    } casos[] = {
        {1, "2013", 2013, "'01.01.2013'", "'31.01.2013'", false, true},
        {2, "2013", 2013, "'01.02.2013'", "'28.02.2013'", true, false},
        {2, "2012", 2012, "'01.02.2012'", "'29.02.2012'", true, false},
        {12, "2013", 2013, "'01.12.2013'", "'31.12.2013'", true, false},
        {3, "13", 2013, "'01.03.13'", "'31.03.13'", true, false}, // as datas valem 2013, como a base lê '01.03.13'
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fim);
        const PeriodoSagres p = PeriodoSagres::doMes(c.mes, QString::fromLatin1(c.ano));
        EXPECT_EQ(p.sDtIni, QString::fromLatin1(c.inicio));
        EXPECT_EQ(p.sDtFim, QString::fromLatin1(c.fim));
        EXPECT_EQ(p.inicio, QDate(c.anoDasDatas, c.mes, 1));
        // The end date is the month's last day, since the next day is the first of a month: 28
        // February 2013, but 29 February 2012.
        EXPECT_EQ(p.fim.addDays(1).day(), 1);
        // chINICIAL is false and chElenco true only for January.
        EXPECT_EQ(p.chINICIAL, c.chINICIAL);
        EXPECT_EQ(p.chElenco, c.chElenco);
    }
}
