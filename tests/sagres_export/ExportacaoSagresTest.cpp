#include "sagres_export/ExportacaoSagres.h"

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "sagres_export/CampoSagres.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

/// Janela de mentira: guarda o que o driver pediu.
struct VisaoGravada : IVisaoExportacao
{
    std::vector<ControleExportacao> focos;
    QStringList titulos;
    bool visualizar = false;
    bool executando = false;
    int progressoTotalPos = 0;
    std::function<void()> aoProcessar;
    void foca(ControleExportacao c) override { focos.push_back(c); }
    void mostraTitulo(const QString& t) override { titulos << t; }
    void progressoArquivo(int, int) override {}
    void progressoTotal(int p, int) override { progressoTotalPos = p; }
    void processaEventos() override
    {
        if (aoProcessar)
            aoProcessar();
    }
    void mostraVisualizar(bool v) override { visualizar = v; }
    void emExecucao(bool a) override { executando = a; }
    void ocultaLog() override {}
};

constexpr CampoSagres kTeste[] = {sagres::zeros(), sagres::N("CODIGO", 4), sagres::A("NOME", 10), sagres::zeros()};
static_assert(sagres::valido(kTeste) && sagres::largura(kTeste) == 26);

/// Gerador de teste: uma linha por unidade orçamentária, um achado para a unidade sem nome.
class GeradorUnidades : public GeradorArquivo
{
public:
    GeradorUnidades() : GeradorArquivo(QStringLiteral("Unidades.txt"), QStringLiteral("T. UNIDADES")) {}
    bool pular = false;

protected:
    bool pula(const ExportacaoSagres&) const override { return pular; }
    void gera(QuadroGerador& q) override
    {
        Dataset linhas = q.consulta(QStringLiteral("SELECT CODAUDESP CODIGO, NOME FROM TABUNIDADE WHERE 1 = 1") +
                                    q.exportacao().filtroEmpresa(QStringLiteral("EMPRESA")) +
                                    QStringLiteral(" ORDER BY CODAUDESP"));
        for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
            if (linhas.texto(QStringLiteral("NOME")).isEmpty())
                q.erro(2, QStringLiteral("UNIDADE"), linhas.texto(QStringLiteral("CODIGO")),
                       QStringLiteral("Sem nome"), QStringLiteral("Dê um nome"));
            RegistroSagres r(kTeste);
            r.defineDaLinha(linhas);
            q.escreve(r);
            q.avanca();
        }
    }
};

/// Gerador que não acha nada.
class GeradorVazio : public GeradorArquivo
{
public:
    GeradorVazio() : GeradorArquivo(QStringLiteral("Vazio.txt"), QStringLiteral("T. VAZIO")) {}

protected:
    void gera(QuadroGerador& q) override { q.consulta(QStringLiteral("SELECT 1 X FROM RDB$DATABASE WHERE 1 = 0")); }
};

class ExportacaoTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        amb.instalaCompleto(true);
        amb.copiaTabelasTce();
        Tdm::cria();
        ExercicioSAGRES = QStringLiteral("2013");
        QDir().mkpath(saida());
        entrada.mes = 2;
        entrada.nome = QStringLiteral("MARIA DA SILVA");
        entrada.cpf = QStringLiteral("12345678909");
        entrada.ato = QStringLiteral("2 - Decreto");
        entrada.caminho = saida() + u'/';
        entrada.empresa = QStringLiteral("1");
        entrada.unidade = QStringLiteral("20101");
    }
    void TearDown() override
    {
        delete dm;
        dm = nullptr;
        ExercicioSAGRES.clear();
    }
    QString saida() const { return amb.raiz() + QStringLiteral("SAGRES"); }
    QString arquivo(const QString& nome) const
    {
        return saida() + QStringLiteral("/20101") + QStringLiteral("022013") + nome;
    }
    QByteArray conteudo(const QString& nome) const
    {
        QFile f(arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : msgs.caixas)
            t << c.texto;
        return t;
    }

    AmbienteTeste amb;
    GravadorMensagens msgs;
    ListaStatus status;
    LogErros log;
    VisaoGravada visao;
    EntradaExportacao entrada;
};

} // namespace

TEST_F(ExportacaoTest, VerificacoesParamNaOrdemAntesDeTocarNosArquivos)
{
    struct Caso
    {
        const char* nome;
        std::function<void(ExportacaoTest&)> prepara;
        QString mensagem;
        std::optional<ControleExportacao> foco;
    };
    const Caso casos[] = {
        {"sem mês", [](ExportacaoTest& t) { t.entrada.mes = 0; }, QStringLiteral("Escolha o Mês de Referência !"),
         ControleExportacao::Mes},
        {"sem tabela de subelementos",
         [](ExportacaoTest& t) { QFile::remove(t.amb.pastaPlenko() + QStringLiteral("VORER_SUBELEMDESP_2013.XML")); },
         QStringLiteral("Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi encontrado!"
                        "\rAtualize o sistema baixando o módulo: \"TOLV - Auxiliares (Plenko)\""),
         std::nullopt},
        {"pagamento sem rateio",
         [](ExportacaoTest&) {
             dm->Conexao.executa(QStringLiteral("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (9999, 'S', ?)"),
                                 {QDate(2013, 2, 10)});
         },
         QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo contas, no "
                        "menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ "
                        "empenhos\""),
         std::nullopt},
        {"ano de dois dígitos", [](ExportacaoTest&) { ExercicioSAGRES = QStringLiteral("13"); },
         QStringLiteral("O Exercício (13) não é Válido!"), std::nullopt},
        {"nome em branco", [](ExportacaoTest& t) { t.entrada.nome = QStringLiteral("   "); },
         QStringLiteral("O Nome do Secretário Responsável não Pode Ficar Vázio!"), ControleExportacao::Nome},
        {"cpf vazio", [](ExportacaoTest& t) { t.entrada.cpf.clear(); },
         QStringLiteral("O CPF do Secretário Responsável não Pode Ficar Vázio!"), ControleExportacao::Cpf},
        {"ato vazio", [](ExportacaoTest& t) { t.entrada.ato.clear(); },
         QStringLiteral("Tipo de Ato  Juridico que nomeia o Secretario,\rNão Pode Ficar Vázio!"),
         ControleExportacao::Ato},
        {"entidade vazia", [](ExportacaoTest& t) { t.entrada.empresa.clear(); },
         QStringLiteral("Entidade Contábil,\rNão Pode Ficar Vázio!"), ControleExportacao::Empresa},
        {"unidade sem código",
         [](ExportacaoTest&) {
             dm->Conexao.executa(QStringLiteral("UPDATE TABUNIDADE SET CODAUDESP = NULL WHERE PODER <> 99"));
         },
         QStringLiteral("O Relacionamento de Undiades Orçamentárias Não Está Completo!\rAcesse o Menu \"Relacionamento "
                        "das Tabelas\" > \"Relacionamento das Unidades Orçamentárias (TOLV - SAGRES)\""),
         std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const EntradaExportacao original = entrada;
        c.prepara(*this);
        msgs.caixas.clear();
        visao.focos.clear();
        ExportacaoSagres exp(*dm, status, log, visao);
        std::vector<std::unique_ptr<GeradorSagres>> g;
        g.push_back(std::make_unique<GeradorUnidades>());
        exp.defineGeradores(std::move(g));
        exp.executa(entrada);
        ASSERT_EQ(msgs.caixas.size(), 1u) << textos().join(u'|').toStdString();
        EXPECT_EQ(msgs.caixas[0].texto, c.mensagem);
        if (c.foco) {
            EXPECT_EQ(visao.focos, std::vector<ControleExportacao>{*c.foco});
        }
        EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Unidades.txt"))));
        EXPECT_FALSE(visao.executando);
        // desfaz a preparação para o caso seguinte
        entrada = original;
        ExercicioSAGRES = QStringLiteral("2013");
        amb.copiaTabelasTce();
        dm->Conexao.executa(QStringLiteral("DELETE FROM ORDPAG WHERE ORDPG = 9999"));
    }
}

TEST_F(ExportacaoTest, ExecucaoComAchadosGravaArquivosStatusLogEIni)
{
    dm->Conexao.executa(QStringLiteral("UPDATE TABUNIDADE SET NOME = NULL WHERE CODAUDESP = (SELECT MIN(CODAUDESP) "
                                       "FROM TABUNIDADE WHERE PODER <> 99)"));
    ExportacaoSagres exp(*dm, status, log, visao);
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>());
    g.push_back(std::make_unique<GeradorVazio>());
    g.push_back(std::make_unique<GeradorPendente>(QStringLiteral("Futuro.txt"), QStringLiteral("T. FUTURO")));
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);

    EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Resultado..."));
    EXPECT_TRUE(visao.visualizar);
    EXPECT_FALSE(visao.executando);

    const QByteArray unidades = conteudo(QStringLiteral("Unidades.txt"));
    EXPECT_TRUE(unidades.startsWith("000000")) << unidades.toStdString();
    EXPECT_TRUE(unidades.endsWith("000000\r\n"));
    EXPECT_EQ(unidades.size() % 28, 0) << "registros de 26 caracteres mais CR LF";
    EXPECT_EQ(conteudo(QStringLiteral("Vazio.txt")), QByteArray()) << "o arquivo existe, vazio";
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Futuro.txt"))));

    ASSERT_EQ(status.linhas().size(), 3u);
    EXPECT_EQ(status.linhas()[0].legenda, QStringLiteral("20101022013Unidades.txt"));
    EXPECT_EQ(status.linhas()[0].estado, EstadoStatus::DadosIncorretos);
    EXPECT_EQ(status.linhas()[1].estado, EstadoStatus::NenhumaInformacao);
    EXPECT_EQ(status.linhas()[2].estado, EstadoStatus::NaoGerado);
    EXPECT_EQ(log.cdsXML_Erros().quantidade(), 1);
    EXPECT_TRUE(QFile::exists(LogErros::arquivo()));

    const ArquivoIni ini = TcepbParam();
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("NOME")), entrada.nome);
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("UNIDADE")), QStringLiteral("20101"));
    EXPECT_EQ(visao.titulos.mid(1, 2), (QStringList{QStringLiteral("T. UNIDADES"), QStringLiteral("T. VAZIO")}));
}

TEST_F(ExportacaoTest, JaneiroDataOsCadastrosEFevereiroNao)
{
    const QString sql = QStringLiteral("SELECT (SELECT COUNT(*) FROM DESDIS WHERE DT_INSERIR = '2013-01-01') + "
                                       "(SELECT COUNT(*) FROM DESCON WHERE DT_INSERIR = '2013-01-01') + "
                                       "(SELECT COUNT(*) FROM CONPLA_TOLV WHERE DT_INSERIR = '2013-01-01') N, "
                                       "(SELECT COUNT(*) FROM DESDIS) + (SELECT COUNT(*) FROM DESCON) + "
                                       "(SELECT COUNT(*) FROM CONPLA_TOLV) T FROM RDB$DATABASE");
    dm->Conexao.executa(QStringLiteral("UPDATE DESDIS SET DT_INSERIR = '2013-03-05'"));
    ExportacaoSagres exp(*dm, status, log, visao);
    exp.defineGeradores({});
    exp.executa(entrada);
    const Dataset fevereiro = dm->Conexao.consulta(sql);
    EXPECT_LT(fevereiro.campo(QStringLiteral("N")).inteiro(), fevereiro.campo(QStringLiteral("T")).inteiro());
    EXPECT_EQ(textos().back(), QStringLiteral("Nenhum Arquivo para Ser Exportado!"));
    EXPECT_EQ(msgs.caixas.back().titulo, QStringLiteral("Resultado"));

    entrada.mes = 1;
    exp.executa(entrada);
    const Dataset janeiro = dm->Conexao.consulta(sql);
    EXPECT_EQ(janeiro.campo(QStringLiteral("N")).inteiro(), janeiro.campo(QStringLiteral("T")).inteiro());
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
    exp.executa(entrada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Operação Cancelada pelo Usuário!")});
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Gerando Arquivo"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
    EXPECT_NE(conteudo(QStringLiteral("Unidades.txt")), QByteArray());
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Vazio.txt"))));
    EXPECT_EQ(status.linhas().size(), 1u);
}

TEST_F(ExportacaoTest, FiltroDeEntidadeEErroDeGeradorEncerramAExecucao)
{
    ExportacaoSagres exp(*dm, status, log, visao);
    exp.entrada.chConsolidado = true;
    EXPECT_EQ(exp.filtroEmpresa(QStringLiteral("D.EMPRESA")), QString());
    exp.entrada.chConsolidado = false;
    exp.entrada.empresa = QStringLiteral(" 2 ");
    EXPECT_EQ(exp.filtroEmpresa(QStringLiteral("D.EMPRESA")), QStringLiteral(" AND D.EMPRESA = 2"));
    exp.entrada.empresa = QStringLiteral("1 OR 1=1");
    EXPECT_THROW(exp.filtroEmpresa(QStringLiteral("D.EMPRESA")), std::invalid_argument);

    // Um código que não é número encerra a execução com a caixa do erro; os geradores seguintes não rodam.
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("1'--");
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<GeradorUnidades>());
    g.push_back(std::make_unique<GeradorVazio>());
    exp.defineGeradores(std::move(g));
    exp.executa(entrada);
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_TRUE(msgs.caixas[0].texto.contains(QStringLiteral("Código de entidade inválido")));
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Vazio.txt"))));
    EXPECT_FALSE(visao.executando);
}
