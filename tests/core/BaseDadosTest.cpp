/*
 * Exercises the data module Tdm at two levels. Static helpers are checked against fixed tables:
 * account-code classification, last day of a month, left padding, rounding to text and to double,
 * and the build string. PartidaTest then drives Tdm::cria through prepared installations. It
 * expects -1 when start-up carries on with the global dm set. Otherwise it expects exit code 1, dm
 * left null and exactly one "Erro na Base de Dados" box, whose first line is the fixed phrase and
 * whose second names the location tried and the cause.
 */
#include "core/BaseDados.h"

#include "core/TPCASP.h"
#include "platform/db/Conexao.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(Tdm, TipoContabil)
{
    // Each row pairs an account code with the type TipoContabil must return; "1141" and "114" both
    // give "1", while the empty string, "111", "52291" and codes starting with 3 or 4 all give
    // "7".
    const struct
    {
        const char* conta;
        const char* tipo;
    } casos[] = {{"111110100", "1"}, {"114", "1"},   {"1141", "1"},    {"6212", "2"}, {"5229101001", "3"},
                 {"52291", "7"},     {"1138", "5"},  {"21880101", "6"}, {"3511", "7"}, {"4511", "7"},
                 {"", "7"},          {"111", "7"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        // Não precisa de base: o método só olha o texto.
        EXPECT_EQ(Tdm::TipoContabil(QString::fromUtf8(c.conta)),
                  QString::fromUtf8(c.tipo));
    }
}

// O último dia do mês, o dos anexos e o da exportação; um mês que não existe dá 0.
TEST(Tdm, UltimoDiaDoMes)
{
    // February 2012 gives 29 and 2013 gives 28, so the leap-year rule is exercised; the free
    // function is used here, and the next test calls the Tdm member with the same results.
    const struct
    {
        quint16 mes, ano, dia;
    } meses[] = {{2, 2012, 29}, {2, 2013, 28}, {12, 2013, 31}, {4, 2013, 30}, {13, 2013, 0}, {0, 2013, 0}};
    for (const auto& m : meses) {
        SCOPED_TRACE(testing::Message() << m.mes << "/" << m.ano);
        EXPECT_EQ(Retorna_ultimo_dia_mes(m.mes, m.ano), m.dia);
    }
}

TEST(Tdm, AuxiliaresDeDataTextoENumero)
{
    EXPECT_EQ(Tdm::Retorna_ultimo_dia_mes(2, 2012), 29);
    EXPECT_EQ(Tdm::Retorna_ultimo_dia_mes(2, 2013), 28);
    EXPECT_EQ(Tdm::Retorna_ultimo_dia_mes(12, 2013), 31);
    // STRUM left-pads with '1' up to the given width: "42" at width 5 becomes "11142", and a
    // longer input such as "123456" comes back unchanged rather than cut.
    EXPECT_EQ(Tdm::STRUM(QStringLiteral("42"), 5), QStringLiteral("11142"));
    EXPECT_EQ(Tdm::STRUM(QStringLiteral("123456"), 5), QStringLiteral("123456"));
    // Arredonda2 returns text with a comma as decimal separator and exactly the requested places;
    // -0.125 gives "-0,13", so a half rounds away from zero, and zero places gives "1235" with no
    // separator.
    EXPECT_EQ(Tdm::Arredonda2(1234.5, 2), QStringLiteral("1234,50"));
    EXPECT_EQ(Tdm::Arredonda2(-0.125, 2), QStringLiteral("-0,13"));
    EXPECT_EQ(Tdm::Arredonda2(1234.5, 0), QStringLiteral("1235"));
    // Decimal(100000500, 5) is exactly 1000.00500, so its half rounds up to "1000,01"; a double
    // can sit just below the half, as the 2.675 case on Arredonda shows.
    EXPECT_EQ(Tdm::Arredonda2(Decimal(100000500, 5), 2), QStringLiteral("1000,01"));
    EXPECT_DOUBLE_EQ(Tdm::Arredonda(1000.005, 2), 1000.01);
    EXPECT_DOUBLE_EQ(Tdm::Arredonda(2.675, 2), 2.67) << "2,675 em binário fica abaixo da metade";
    // The build string must be four dot-separated groups of digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(Tdm::GetBuildInfo()).hasMatch());
}

namespace {

// Fixture for start-up tests: each test gets its own AmbienteTeste and a GravadorMensagens that
// records every box shown while the fixture lives, so looping cases clear msgs.caixas before each
// start.
class PartidaTest : public ::testing::Test
{
protected:
    // Deletes the global dm that a successful cria leaves behind and nulls it, so the next test
    // begins without a data module and failing cases can check that dm stays null.
    void TearDown() override
    {
        delete dm;
        dm = nullptr;
    }

    /// Cria o módulo de dados e devolve o código de saída, ou -1 quando o programa seguiria.
    int cria()
    {
        // A fatal start-up error arrives as ProgramaEncerrado carrying the exit code; catching it
        // lets the test inspect dm and the recorded boxes afterwards.
        try {
            Tdm::cria();
            return -1;
        } catch (const ProgramaEncerrado& e) {
            return e.codigo;
        }
    }

    AmbienteTeste amb;
    GravadorMensagens msgs;
};

} // namespace

TEST_F(PartidaTest, BaseDeDemonstracaoAbreComAsRegrasDoEstado)
{
    // The true argument installs the demonstration base; start-up must succeed without showing any
    // box.
    amb.instalaCompleto(true);
    ASSERT_EQ(cria(), -1);
    EXPECT_TRUE(msgs.caixas.empty());
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->qrCliente.texto(QStringLiteral("MEXER")), QStringLiteral("2013"));
    EXPECT_EQ(dm->qrCliente.texto(QStringLiteral("EST")), QStringLiteral("PB"));
    EXPECT_FALSE(dm->qrCliente.texto(QStringLiteral("CLNT1")).trimmed().isEmpty());
    // The expense and revenue defaults differ in this base (SP against PB), so swapping the two
    // getters would fail here.
    EXPECT_EQ(dm->PCASP_OBJ->getDespesaUFPadrao(), QStringLiteral("SP"));
    EXPECT_EQ(dm->PCASP_OBJ->getReceitaUFPadrao(), QStringLiteral("PB"));
    dm->CdsEntidade.abre();
    EXPECT_GE(dm->CdsEntidade.quantidade(), 1);
    // RDB$DATABASE has a single row, so this yields one row with the counts of DESDIS and RECDIS
    // rows whose COD_TCE is neither null nor empty; each must be at least one.
    const Dataset tce = dm->Conexao.consulta(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM DESDIS WHERE COALESCE(COD_TCE, '') <> '') D, "
                       "(SELECT COUNT(*) FROM RECDIS WHERE COALESCE(COD_TCE, '') <> '') R FROM RDB$DATABASE"));
    EXPECT_GE(tce.campo(QStringLiteral("D")).inteiro(), 1);
    EXPECT_GE(tce.campo(QStringLiteral("R")).inteiro(), 1);
}

TEST_F(PartidaTest, ReconexaoReleOTolvIni)
{
    amb.instalaCompleto();
    amb.copiaBaseAno(false, QStringLiteral("2014"));
    ASSERT_EQ(cria(), -1);
    // After the connection is dropped and tolv.ini is rewritten to 2014, opening qrAux must
    // reconnect with the new year, which MON$DATABASE confirms by an attached file name ending in
    // TOLV2014.FDB.
    dm->Conexao.desconecta();
    amb.escreveTolvIniPadrao(QStringLiteral("2014"));
    dm->qrAux.defineSql(QStringLiteral("SELECT MON$DATABASE_NAME N FROM MON$DATABASE"));
    dm->qrAux.abre();
    EXPECT_TRUE(dm->qrAux.texto(QStringLiteral("N")).endsWith(QStringLiteral("TOLV2014.FDB")));
}

TEST_F(PartidaTest, FalhasDaPartidaMostramACausaEEncerram)
{
    // When texto is empty, contem is searched for anywhere in the box text instead.
    struct Caso
    {
        const char* nome;
        std::function<void(AmbienteTeste&)> prepara;
        QString texto; // vazio: confere só o início
        QString contem;
    };
    // Most broken installs must produce kBaseAusente; only a missing reference base gets its own
    // message naming TCE_PCASP.FDB, and a base created empty, without the CADCLI table, must
    // mention that table.
    const Caso casos[] = {
        {"sem tolv.ini", [](AmbienteTeste& a) { a.copiaBaseAno(); a.copiaBaseReferencia(); },
         msgbase::kBaseAusente, {}},
        {"ano que não é número",
         [](AmbienteTeste& a) { a.instalaCompleto(); a.escreveTolvIniPadrao(QStringLiteral("dois mil")); },
         msgbase::kBaseAusente, {}},
        {"base do ano ausente", [](AmbienteTeste& a) { a.escreveTolvIniPadrao(); a.copiaBaseReferencia(); },
         msgbase::kBaseAusente, {}},
        {"base do ano corrompida",
         [](AmbienteTeste& a) {
             a.instalaCompleto();
             QFile f(a.baseAno());
             f.open(QIODevice::WriteOnly);
             // Zero bytes replace the year base, so the file exists but cannot be opened as a
             // base.
             f.write(QByteArray(32768, '\0'));
         },
         msgbase::kBaseAusente, {}},
        {"base de referência ausente", [](AmbienteTeste& a) { a.escreveTolvIniPadrao(); a.copiaBaseAno(true); },
         msgbase::basePcaspAusente(QStringLiteral("TCE_PCASP.FDB")), {}},
        {"base sem CADCLI",
         [](AmbienteTeste& a) {
             a.escreveTolvIniPadrao();
             a.copiaBaseReferencia();
             QDir().mkpath(a.pastaAno());
             db::Conexao::criaBanco(a.baseAno(), db::Credenciais::doAmbiente());
         },
         {}, QStringLiteral("CADCLI")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh AmbienteTeste per case keeps one case's damage from reaching the next.
        AmbienteTeste local;
        c.prepara(local);
        msgs.caixas.clear();
        // Every failure must exit with code 1 and leave dm null, so TearDown has nothing to
        // delete.
        EXPECT_EQ(cria(), 1);
        EXPECT_EQ(dm, nullptr);
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Erro na Base de Dados"));
        EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Erro);
        // A frase de sempre e, na linha seguinte, o local tentado e a causa.
        if (!c.texto.isEmpty())
            EXPECT_TRUE(msgs.caixas[0].texto.startsWith(c.texto + u'\r')) << msgs.caixas[0].texto.toStdString();
        else
            EXPECT_TRUE(msgs.caixas[0].texto.contains(c.contem)) << msgs.caixas[0].texto.toStdString();
    }
}

TEST_F(PartidaTest, CausaDaBaseQueNaoAbreNaSegundaLinha)
{
    // Cada dano da instalação e a causa que a segunda linha da caixa dá (com o local tentado).
    const auto escreveBase = [](AmbienteTeste& a, const QByteArray& bytes) {
        QFile f(a.baseAno());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    struct Caso
    {
        const char* nome;
        std::function<void(AmbienteTeste&)> dano;
        QString causa;
        bool mensagemFirebird;
    };
    // Each case damages an otherwise complete demonstration install in one way; the cause text,
    // the attempted location and the presence of the Firebird message are then checked on the
    // second line.
    const Caso casos[] = {
        {"sem tolv.ini", [](AmbienteTeste& a) { QFile::remove(a.pastaPrograma() + QStringLiteral("tolv.ini")); },
         QStringLiteral("não há tolv.ini na pasta do programa"), true},
        {"Ano vazio", [](AmbienteTeste& a) { a.escreveTolvIniPadrao(QString()); },
         QStringLiteral("a chave Ano do tolv.ini está vazia"), true},
        {"Ano que não é número", [](AmbienteTeste& a) { a.escreveTolvIniPadrao(QStringLiteral("20X3")); },
         QStringLiteral("a chave Ano do tolv.ini (\"20X3\") não é um ano de quatro algarismos"), true},
        {"pasta ausente",
         [](AmbienteTeste& a) {
             // The base folder points at an OUTRA folder that was never created, so the cause
             // names the missing ARQ2013 folder inside it.
             a.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nCaminho_Base_Dados=%1OUTRA/\n").arg(a.raiz()));
         },
         QStringLiteral("/OUTRA/ARQ2013 não existe"), true},
        {"caminho sem o separador final",
         [](AmbienteTeste& a) {
             // chopped(1) drops only the trailing separator from an otherwise valid path.
             a.escreveTolvIni(
                 QStringLiteral("[TOLV]\nAno=2013\nCaminho_Base_Dados=%1\n").arg(a.caminhoBaseDados().chopped(1)));
         },
         QStringLiteral("/TESTE\") não termina com a barra separadora de pastas"), true},
        {"arquivo ausente", [](AmbienteTeste& a) { QFile::remove(a.baseAno()); },
         QStringLiteral("o arquivo não existe nessa pasta"), true},
        {"arquivo de texto",
         [&](AmbienteTeste& a) { escreveBase(a, QByteArray("[TOLV]\r\nAno=2013\r\n")); },
         QStringLiteral("o arquivo está incompleto (cortado) ou não é uma base de dados do Firebird"), true},
        {"arquivo danificado",
         [&](AmbienteTeste& a) {
             // Opening ReadWrite keeps the file size and overwrites only the first 64 bytes, so
             // the file is damaged rather than short.
             QFile f(a.baseAno());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(QByteArray(64, 'X'));
         },
         QStringLiteral("o arquivo não é uma base de dados do Firebird, ou está danificado"), true},
        {"arquivo cortado",
         [&](AmbienteTeste& a) {
             // resize cuts the base down to 300000 bytes, so the cause reported is truncation.
             QFile f(a.baseAno());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(300000);
         },
         QStringLiteral("o arquivo está incompleto (cortado)"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AmbienteTeste local;
        local.instalaCompleto(true);
        c.dano(local);
        msgs.caixas.clear();
        EXPECT_EQ(cria(), 1);
        ASSERT_EQ(msgs.caixas.size(), 1u);
        // Splitting on '\r' must give exactly two lines: the fixed phrase, then one line holding
        // both location and cause.
        const QStringList linhas = msgs.caixas[0].texto.split(u'\r');
        ASSERT_EQ(linhas.size(), 2) << msgs.caixas[0].texto.toStdString();
        EXPECT_EQ(linhas[0], msgbase::kBaseAusente);
        EXPECT_TRUE(linhas[1].contains(c.causa)) << linhas[1].toStdString();
        EXPECT_TRUE(linhas[1].contains(QStringLiteral("TOLV")) && linhas[1].contains(QStringLiteral(".FDB: ")))
            << "o local tentado: " << linhas[1].toStdString();
        // The location is shown with '/' separators only, never a backslash.
        EXPECT_FALSE(linhas[1].contains(u'\\')) << "o separador desta máquina: " << linhas[1].toStdString();
        EXPECT_EQ(linhas[1].contains(QStringLiteral("Mensagem do Firebird: ")), c.mensagemFirebird);
    }

    // Uma marca de ordem de bytes no começo do tolv.ini não atrapalha.
    AmbienteTeste comMarca;
    comMarca.instalaCompleto(true);
    QFile ini(comMarca.pastaPrograma() + QStringLiteral("tolv.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("\xEF\xBB\xBF[TOLV]\r\nAno=2013\r\nCaminho_Base_Dados=" + comMarca.caminhoBaseDados().toUtf8() + "\r\n");
    ini.close();
    msgs.caixas.clear();
    EXPECT_EQ(cria(), -1);
    EXPECT_TRUE(msgs.caixas.empty());
}
