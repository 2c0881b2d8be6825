/*
 * Tests for LogErros, which collects error findings in the dataset cdsXML_Erros. It drops a
 * repeated finding whose type and key match an earlier one, ignoring case, after both are
 * truncated to 60 characters. It opens the view's panel at the percentage set in key PNLERRO of
 * section VORER, and it writes LOG_ERROS.XML into the program folder. recria empties the memory
 * table and the file at the start of a run, and salva writes the findings at the end. A failure to
 * write shows a warning box and does not stop the program.
 */
#include "sagres_export/LogErros.h"

#include "platform/ini/ArquivoIni.h"
#include "platform/xml/PacoteXml.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Keeps the percentage passed on each panel opening and counts log-change notices.
struct VisaoGravada : IVisaoLog
{
    std::vector<int> aberturas;
    int alteracoes = 0;
    void abrePainelLog(int percentualStatus) override { aberturas.push_back(percentualStatus); }
    void logAlterado() override { ++alteracoes; }
};

class LogErrosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaAno());
    }
    void definePnlErro(const QString& valor)
    {
        ArquivoIni(amb.pastaAno() + QStringLiteral("TCEPBPARAM.INI")).grava(QStringLiteral("VORER"), QStringLiteral("PNLERRO"), valor);
    }
    QString arquivoNoPrograma() const { return amb.pastaPrograma() + QStringLiteral("LOG_ERROS.XML"); }

    AmbienteTeste amb;
};

} // namespace

// Um achado por tipo e chave na execução, comparados como ficam gravados (60 caracteres, sem caixa).
TEST_F(LogErrosTest, UmAchadoPorTipoEChave)
{
    // Two keys that share their first 60 characters collide once truncated, while a 59-character
    // key is still distinct.
    const QString longo60 = QString(60, u'K');
    const struct
    {
        int seq;
        QString tipo, id;
        const char* erro;
        bool entra;
    } casos[] = {
        {1, QStringLiteral("PPA/LDO"), QString(), "DADOS DO ORÇAMENTO NÃO LOCALIADOS", true},
        {1, QStringLiteral("ppa/ldo"), QString(), "DATA DA APROVAÇÃO DO PPA INVALIDA", false},
        {7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), QStringLiteral("1234"), "NUMERO DO BANCO INVALIDO", true},
        {7, QStringLiteral("Cadastro de Conta Bancaria"), QStringLiteral("1234"), "CÓDIGO DA CONTA INVALIDO", false},
        {7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), QStringLiteral("12345"), "TITULO DA CONTA INVALIDO", true},
        {2, QStringLiteral("UNIDADE ORÇAMENTÁRIA"), QString(), "TIPO INVALIDO", true},
        {2, QStringLiteral("unidade orçamentária"), QString(), "OUTRO", false},
        {15, QStringLiteral("EMPENHO"), longo60 + QStringLiteral("-primeiro"), "SUBELEMENTO", true},
        {15, QStringLiteral("EMPENHO"), longo60 + QStringLiteral("-segundo"), "SUBELEMENTO", false},
        {15, QStringLiteral("EMPENHO"), longo60.left(59), "SUBELEMENTO", true},
    };
    LogErros log;
    EXPECT_FALSE(log.HOUVE_ERRO);
    int linhas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        // ESCREVE_ERRO returns true only when it adds a row, so the row count grows only on true.
        EXPECT_EQ(log.ESCREVE_ERRO(c.seq, c.tipo, c.id, QString::fromUtf8(c.erro), QStringLiteral("CORRIJA")), c.entra);
        linhas += c.entra ? 1 : 0;
        EXPECT_EQ(log.cdsXML_Erros().quantidade(), linhas);
    }
    EXPECT_TRUE(log.HOUVE_ERRO);
    const Dataset& t = log.cdsXML_Erros();
    // When a finding repeats, the row of the first one is kept.
    EXPECT_EQ(t.valor(0, t.indiceCampo(QStringLiteral("ERRO"))).texto(), QStringLiteral("DADOS DO ORÇAMENTO NÃO LOCALIADOS"))
        << "fica o primeiro erro do tipo e chave";
}

TEST_F(LogErrosTest, ValoresCortadosAoTamanhoECorrigirCalculado)
{
    LogErros log;
    const QString solucao = QString(200, u'a') + QString(100, u'b');
    // TIPO and ID are cut to 60 characters and ERRO to 256. SOLUCAO keeps all 300 characters,
    // while CORRIGIR gets its first 250.
    log.ESCREVE_ERRO(3, QString(70, u'T'), QString(65, u'I'), QString(300, u'E'), solucao);
    Dataset& t = log.cdsXML_Erros();
    t.primeiro();
    EXPECT_EQ(t.campo(QStringLiteral("SEQ")).inteiro(), 3);
    EXPECT_EQ(t.texto(QStringLiteral("STATUS")), QStringLiteral("E"));
    EXPECT_EQ(t.texto(QStringLiteral("TIPO")).size(), 60);
    EXPECT_EQ(t.texto(QStringLiteral("ID")).size(), 60);
    EXPECT_EQ(t.texto(QStringLiteral("ERRO")).size(), 256);
    EXPECT_EQ(t.texto(QStringLiteral("SOLUCAO")), solucao);
    EXPECT_EQ(t.texto(QStringLiteral("CORRIGIR")), solucao.left(250));
}

TEST_F(LogErrosTest, PainelAbreNaPorcentagemDoPnlErro)
{
    const struct
    {
        const char* valor;
        int percentual;
    } casos[] = {{nullptr, 70}, {"", 70}, {"99", 70}, {"50", 50}, {"100", 100}, {"1", 1},
                 {"0", 70},     {"101", 70}, {"-5", 70}, {"abc", 70}, {"50%", 70}, {"12.5", 70}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "sem chave");
        if (c.valor)
            definePnlErro(QString::fromUtf8(c.valor));
        EXPECT_EQ(LogErros::percentualPainel(), c.percentual);
    }

    definePnlErro(QStringLiteral("40"));
    LogErros log;
    VisaoGravada visao;
    log.defineVisao(&visao);
    log.ESCREVE_ERRO(1, QStringLiteral("A"), QString(), QStringLiteral("e"), QStringLiteral("s"));
    log.ESCREVE_ERRO(1, QStringLiteral("A"), QString(), QStringLiteral("e"), QStringLiteral("s"));
    log.ESCREVE_ERRO(1, QStringLiteral("B"), QString(), QStringLiteral("e"), QStringLiteral("s"));
    // The repeated "A" is rejected, so only the two accepted findings open the panel and notify a
    // change.
    EXPECT_EQ(visao.aberturas, (std::vector<int>{40, 40}));
    EXPECT_EQ(visao.alteracoes, 2);
}

// O arquivo fica só na pasta do programa: vazio no início da execução, com os achados quando a
// execução termina ou a janela fecha; nada na pasta de trabalho.
TEST_F(LogErrosTest, GravaNaPastaDoPrograma)
{
    QTemporaryDir trabalho;
    const QString anterior = QDir::currentPath();
    // The working folder is a fresh temporary one, so the check at the end can show that nothing
    // was written there.
    QDir::setCurrent(trabalho.path());
    {
        QFile velho(arquivoNoPrograma());
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        // recria must replace this old content with an empty table.
        velho.write("velho");
    }
    // Os temporários que gravações interrompidas deixaram: o do log sai no início da execução; o de outro
    // arquivo fica.
    const QString sobraDoLog =
        QFileInfo(arquivoNoPrograma()).path() + QStringLiteral("/.LOG_ERROS.XML.a1B2c3");
    const QString sobraDeOutro = QFileInfo(arquivoNoPrograma()).path() + QStringLiteral("/.OUTRO.XML.a1B2c3");
    for (const QString& sobra : {sobraDoLog, sobraDeOutro}) {
        QFile f(sobra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml");
    }
    LogErros log;
    log.ESCREVE_ERRO(1, QStringLiteral("RESTO"), QString(), QStringLiteral("de outra execução"), QString());
    // recria also empties the table in memory, which held one finding. The saved file has six
    // fields; CORRIGIR is not among them.
    log.recria();
    EXPECT_FALSE(QFileInfo::exists(sobraDoLog));
    EXPECT_TRUE(QFileInfo::exists(sobraDeOutro));
    Dataset lido;
    pacotexml::carrega(lido, arquivoNoPrograma());
    EXPECT_EQ(lido.quantidade(), 0);
    EXPECT_EQ(log.cdsXML_Erros().quantidade(), 0);
    QStringList campos;
    for (const Campo& c : lido.campos())
        campos << c.nome;
    EXPECT_EQ(campos, (QStringList{"SEQ", "STATUS", "TIPO", "ID", "ERRO", "SOLUCAO"}));

    // The "&", the quotes and the CRLF must survive the round trip through the XML file.
    log.ESCREVE_ERRO(4, QStringLiteral("ACAO"), QStringLiteral("2001"), QStringLiteral("DENOMINAÇÃO & \"NOME\""),
                     QStringLiteral("INFORME\r\nO NOME"));
    log.salva();
    pacotexml::carrega(lido, arquivoNoPrograma());
    ASSERT_EQ(lido.quantidade(), 1);
    EXPECT_EQ(lido.texto(QStringLiteral("ERRO")), QStringLiteral("DENOMINAÇÃO & \"NOME\""));
    EXPECT_EQ(lido.texto(QStringLiteral("SOLUCAO")), QStringLiteral("INFORME\r\nO NOME"));
    EXPECT_TRUE(QDir(trabalho.path()).entryList(QDir::Files).isEmpty());
    QDir::setCurrent(anterior);
}

TEST_F(LogErrosTest, FalhaAoGravarAvisaSemInterromper)
{
    // A folder at the file's path makes both recria and salva fail. Each shows its own warning
    // box, hence the two boxes.
    QDir().mkpath(arquivoNoPrograma()); // uma pasta no lugar do arquivo
    GravadorMensagens gravador;
    LogErros log;
    EXPECT_NO_THROW(log.recria());
    log.ESCREVE_ERRO(1, QStringLiteral("A"), QString(), QStringLiteral("e"), QString());
    EXPECT_NO_THROW(log.salva());
    ASSERT_EQ(gravador.caixas.size(), 2u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(gravador.caixas[0].icone, mensagem::Icone::Aviso);
    EXPECT_TRUE(gravador.caixas[0].texto.startsWith(QStringLiteral("O log de erros não foi gravado.")));
    EXPECT_TRUE(gravador.caixas[0].texto.endsWith(QStringLiteral(": há uma pasta com esse nome")))
        << gravador.caixas[0].texto.toStdString();
}
