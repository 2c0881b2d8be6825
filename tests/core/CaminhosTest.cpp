/*
 * Tests RetornaCaminho, which turns a short code into a folder or file path built from the keys of
 * tolv.ini, and TestaConexao, which reports whether a named base opens at the location a code
 * gives. In local mode codes resolve under Caminho_Base_Dados, and the part up to TOLV_8 is taken
 * as the root. When Servidor is set, most B-codes use the server's own path prefixed by its name,
 * and D-codes use Diretorio_Servidor. Some codes also create their folder, and a missing or bad
 * tolv.ini yields empty pieces or a runtime_error rather than a message.
 */
#include "core/Caminhos.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One row of a path table: the code passed to RetornaCaminho and the exact string expected back.
struct Caso
{
    const char* codigo;
    const char* esperado;
};

// Runs each row in [inicio, fim) through RetornaCaminho against whatever tolv.ini is on disk at
// that moment, tagging failures with the code.
void confere(const Caso* inicio, const Caso* fim)
{
    for (const Caso* c = inicio; c != fim; ++c) {
        SCOPED_TRACE(c->codigo);
        EXPECT_EQ(RetornaCaminho(QString::fromUtf8(c->codigo)), QString::fromUtf8(c->esperado));
    }
}

} // namespace

TEST(RetornaCaminho, ModoLocal)
{
    AmbienteTeste amb;
    // Year 2013 under a path containing TOLV_8: data codes get ARQ2013, and TOLV_8 marks the root
    // used by TD, TB and EXE.
    amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nCaminho_Base_Dados=D:\\TOLV_8\\CIDADES\\X\\\n"));
    // Code case is ignored ("d", "b4a"). A digit n before or after A goes back n years (DA2 and
    // B2A give 2011, BA3 gives 2010), plain A goes back one, and letters after that are dropped
    // (B2AXY). BKA, DF and unknown or empty codes fall back to the PLENKO folder under the root.
    const Caso casos[] = {
        {"D", "D:\\TOLV_8\\CIDADES\\X\\ARQ2013\\"},   {"B", "D:\\TOLV_8\\CIDADES\\X\\ARQ2013\\"},
        {"BK", "D:\\TOLV_8\\CIDADES\\X\\ARQ2013\\"},  {"d", "D:\\TOLV_8\\CIDADES\\X\\ARQ2013\\"},
        {"TD", "D:\\TOLV_8\\PLENKO\\"},               {"TB", "D:\\TOLV_8\\PLENKO\\"},
        {"EXE", "D:\\TOLV_8\\"},                      {"AP", "D:\\TOLV_8\\CIDADES\\X\\"},
        {"DA", "D:\\TOLV_8\\CIDADES\\X\\ARQ2012\\"},  {"DA2", "D:\\TOLV_8\\CIDADES\\X\\ARQ2011\\"},
        {"BA3", "D:\\TOLV_8\\CIDADES\\X\\ARQ2010\\"}, {"B2A", "D:\\TOLV_8\\CIDADES\\X\\ARQ2011\\"},
        {"B2AXY", "D:\\TOLV_8\\CIDADES\\X\\ARQ2011\\"}, {"b4a", "D:\\TOLV_8\\CIDADES\\X\\ARQ2009\\"},
        {"BKA", "D:\\TOLV_8\\PLENKO\\"},              {"DF", "D:\\TOLV_8\\PLENKO\\"},
        {"ZZZ", "D:\\TOLV_8\\PLENKO\\"},              {"", "D:\\TOLV_8\\PLENKO\\"},
    };
    confere(std::begin(casos), std::end(casos));

    // Sem o marcador, o caminho todo é a raiz; a marca em qualquer caixa volta em maiúsculas.
    const struct
    {
        const char* cbd;
        const char* td;
        const char* exe;
    } raizes[] = {{"C:\\DADOS\\", "C:\\DADOS\\PLENKO\\", "C:\\DADOS\\"},
                  {"C:\\DADOS", "C:\\DADOS\\PLENKO\\", "C:\\DADOS\\"},
                  {"c:\\tolv_8\\x\\", "c:\\TOLV_8\\PLENKO\\", "c:\\TOLV_8\\"}};
    // A path without its trailing backslash gets one added ("C:\DADOS" gives "C:\DADOS\PLENKO\"),
    // and the text before the marker, such as "c:", keeps its own case.
    for (const auto& r : raizes) {
        SCOPED_TRACE(r.cbd);
        amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nCaminho_Base_Dados=%1\n").arg(QString::fromUtf8(r.cbd)));
        EXPECT_EQ(RetornaCaminho(QStringLiteral("TD")), QString::fromUtf8(r.td));
        EXPECT_EQ(RetornaCaminho(QStringLiteral("EXE")), QString::fromUtf8(r.exe));
    }
}

TEST(RetornaCaminho, ModoServidor)
{
    AmbienteTeste amb;
    // With SO_Servidor=LINUX, B-codes become server:path with '/' separators, and D-codes use the
    // backslashed Diretorio_Servidor. BK and BKF omit the server name, while BF prefixes
    // ServidorFOTOS. When Caminho_Base_Fotos is a folder, FOTOS/TOLVFOTOS.FDB is appended. An
    // unknown code gives an empty string here, unlike local mode.
    amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nServidor=srv\nServidorFOTOS=sf\nSO_Servidor=LINUX\n"
                                      "Caminho_Base_Dados=/dados/tolv_8/cidades/x/\n"
                                      "Caminho_Base_Fotos=/fotos/\n"
                                      "Diretorio_Servidor=\\\\maq\\tolv_8\\cidades\\x\\\n"));
    const Caso casos[] = {
        {"B", "srv:/dados/tolv_8/cidades/x/ARQ2013/"},
        {"TB", "srv:/dados/TOLV_8/PLENKO/"},
        {"D", "\\\\maq\\tolv_8\\cidades\\x\\ARQ2013\\"},
        {"TD", "\\\\maq\\TOLV_8\\PLENKO\\"},
        {"EXE", "\\\\maq\\TOLV_8\\"},
        {"DF", "\\\\maq\\tolv_8\\cidades\\x\\FOTOS\\"},
        {"BF", "sf:/fotos/FOTOS/TOLVFOTOS.FDB"},
        {"BKF", "/fotos/FOTOS/TOLVFOTOS.FDB"},
        {"DA", "\\\\maq\\tolv_8\\cidades\\x\\ARQ2012\\"},
        {"BA2", "srv:/dados/tolv_8/cidades/x/ARQ2011/"},
        {"B3A", "srv:/dados/tolv_8/cidades/x/ARQ2010/"},
        {"BK", "/dados/tolv_8/cidades/x/ARQ2013/"},
        {"BKA", "/dados/tolv_8/cidades/x/ARQ2012/"},
        {"BKT", "/dados/tolv_8/cidades/x/ARQ2013/TEMP/"},
        {"AP", "\\\\maq\\tolv_8\\cidades\\x\\"},
        {"ZZZ", ""},
    };
    confere(std::begin(casos), std::end(casos));

    // TB switches to ServidorPLENKO and Caminho_Base_Dados_PLENKO, and BKF keeps a
    // Caminho_Base_Fotos that already names an .fdb file as written.
    amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nServidor=srv\nSO_Servidor=linux\n"
                                      "Caminho_Base_Dados=/dados/tolv_8/x/\nCaminho_Base_Fotos=/f/TOLVFOTOS.fdb\n"
                                      "ServidorPLENKO=ref\nCaminho_Base_Dados_PLENKO=/ref/\n"));
    const Caso minusculas[] = {
        {"B", "srv:/dados/tolv_8/x/ARQ2013\\"}, // "linux" em minúsculas não conta como Linux
        {"TB", "ref:/ref/\\PLENKO\\"},
        {"BKF", "/f/TOLVFOTOS.fdb"},
    };
    confere(std::begin(minusculas), std::end(minusculas));
}

TEST(RetornaCaminho, CriaAsPastasDoAnoESemIniUsaPecasVazias)
{
    AmbienteTeste amb;
    // With no tolv.ini every key is empty: D still builds ARQ with an empty year, and TD a PLENKO
    // folder under an empty root.
    EXPECT_EQ(RetornaCaminho(QStringLiteral("D")), QStringLiteral("ARQ\\"));
    EXPECT_EQ(RetornaCaminho(QStringLiteral("TD")), QStringLiteral("\\PLENKO\\"));

    QDir().mkpath(amb.pastaAno());
    amb.escreveTolvIniPadrao();
    // The year folder is made beforehand because DE is expected to create only its last level; the
    // failing case below shows a missing parent leads to an error.
    const QString local = RetornaCaminho(QStringLiteral("DE"));
    EXPECT_EQ(local, amb.caminhoBaseDados() + QStringLiteral("ARQ2013\\EXPORTA\\"));
    EXPECT_TRUE(QDir(amb.pastaAno() + QStringLiteral("EXPORTA")).exists());

    // No servidor, TPB devolve o caminho do servidor e cria a pasta TEMP desta máquina.
    amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nServidor=srv\nCaminho_Base_Dados=E:\\BASES\\\n"
                                      "Diretorio_Servidor=%1\n")
                           .arg(amb.caminhoBaseDados()));
    EXPECT_EQ(RetornaCaminho(QStringLiteral("TPB")), QStringLiteral("E:\\BASES\\ARQ2013\\TEMP\\"));
    EXPECT_TRUE(QDir(amb.pastaAno() + QStringLiteral("TEMP")).exists());

    // Pasta que não pode ser criada (pai inexistente) e ano que não é número.
    amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=20x3\nCaminho_Base_Dados=%1naoha\\\n").arg(amb.raiz()));
    // DE must throw rather than return a path it could not create, and the message carries the
    // whole attempted path.
    try {
        RetornaCaminho(QStringLiteral("DE"));
        FAIL();
    } catch (const std::runtime_error& e) {
        // O caminho da mensagem usa o separador desta máquina, sem misturar "\\" e "/".
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Não é possível criar o diretório: ") + amb.raiz() + QStringLiteral("naoha/ARQ20x3/EXPORTA/"));
    }
    // With year 20x3, DA throws, while D still returns the joined pieces with the year text as
    // written, even though the parent is missing.
    EXPECT_THROW(RetornaCaminho(QStringLiteral("DA")), std::runtime_error);
    EXPECT_EQ(RetornaCaminho(QStringLiteral("D")), amb.raiz() + QStringLiteral("naoha\\ARQ20x3\\"));
}

TEST(TestaConexao, BaseRealAusenteEArquivoQueNaoEBase)
{
    AmbienteTeste amb;
    amb.escreveTolvIniPadrao();
    amb.copiaBaseAno();
    // The name is matched without regard to case; a year with no base, or the PLENKO location,
    // gives false.
    EXPECT_TRUE(TestaConexao(QStringLiteral("TOLV2013.FDB"), QStringLiteral("D")));
    EXPECT_TRUE(TestaConexao(QStringLiteral("tolv2013.fdb"), QStringLiteral("D"))) << "nome achado sem caixa";
    EXPECT_FALSE(TestaConexao(QStringLiteral("TOLV2014.FDB"), QStringLiteral("D")));
    EXPECT_FALSE(TestaConexao(QStringLiteral("TOLV2013.FDB"), QStringLiteral("TD")));

    // A 64 KiB file with the .FDB name but no valid content must also give false, so existence of
    // the file alone is not enough.
    QFile lixo(amb.pastaAno() + QStringLiteral("LIXO.FDB"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write(QByteArray(65536, 'x'));
    lixo.close();
    EXPECT_FALSE(TestaConexao(QStringLiteral("LIXO.FDB"), QStringLiteral("D")));
}

TEST(RetornaCaminho, PastasCriadasPelasLinhasDeCadaModo)
{
    const struct
    {
        const char* codigo;
        const char* local;    // retorno no modo local, após a pasta de dados
        const char* servidor; // retorno no modo servidor ("*" = pasta desta máquina)
        const char* criada;   // pasta criada, relativa à pasta de dados desta máquina
    } casos[] = {
        {"BKAD", "ARQ2013\\BCK\\", "*ARQ2013\\BCK\\", "ARQ2013/BCK"},
        {"BKAB", "ARQ2013\\BCK\\", "/srv/bases/ARQ2013/BCK/", "ARQ2013/BCK"},
        {"TPD", "ARQ2013\\TEMP\\", "*ARQ2013\\TEMP\\", "ARQ2013/TEMP"},
        {"TPB", "ARQ2013\\TEMP\\", "/srv/bases/ARQ2013/TEMP/", "ARQ2013/TEMP"},
        {"DE", "ARQ2013\\EXPORTA\\", "*ARQ2013\\EXPORTA\\", "ARQ2013/EXPORTA"},
        {"DI", "ARQ2013\\IMPORTA\\", "*ARQ2013\\IMPORTA\\", "ARQ2013/IMPORTA"},
        {"RTM", "RTM\\", "*RTM\\", "RTM"},
    };
    // Each code runs in a fresh install in both modes. In server mode, D-codes and RTM return the
    // local folder and B-codes the server's '/' path. All of them create the folder under the
    // local data folder, which Diretorio_Servidor points to.
    for (const bool servidor : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.codigo) + (servidor ? " servidor" : " local"));
            AmbienteTeste amb;
            QDir().mkpath(amb.pastaAno());
            const QString dados = amb.caminhoBaseDados();
            if (servidor)
                amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nServidor=srv\nSO_Servidor=LINUX\n"
                                                  "Caminho_Base_Dados=/srv/bases/\nDiretorio_Servidor=%1\n")
                                       .arg(dados));
            else
                amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nCaminho_Base_Dados=%1\n").arg(dados));
            // Local expectations are all marked with '*', so each is prefixed with the local data
            // folder.
            const QString retorno = servidor ? QString::fromUtf8(c.servidor) : u'*' + QString::fromUtf8(c.local);
            const QString esperado = retorno.startsWith(u'*') ? dados + retorno.mid(1) : retorno;
            EXPECT_EQ(RetornaCaminho(QString::fromUtf8(c.codigo)), esperado);
            EXPECT_TRUE(QDir(dados + QString::fromUtf8(c.criada)).exists());
        }
    }
}

TEST(RetornaCaminho, ChavesDoPlenkoEDasFotosNoServidor)
{
    AmbienteTeste amb;
    // Keys specific to PLENKO and photos override the general ones. A Diretorio_Servidor_FOTOS
    // holding only spaces counts as empty, the trailing space after fotos.fdb is not kept, and
    // BKAX yields an empty string.
    amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nServidor=srv\nSO_Servidor=LINUX\n"
                                      "Caminho_Base_Dados=/dados/tolv_8/x/\nCaminho_Base_Dados_PLENKO=/ref/\n"
                                      "Diretorio_Servidor=\\\\maq\\dados\\\n"
                                      "Diretorio_Servidor_PLENKO=\\\\pl\\tolv_8\\x\\\n"
                                      "Diretorio_Servidor_FOTOS=  \n"
                                      "ServidorFOTOS=sf\nCaminho_Base_Fotos=/f/fotos.fdb \n"));
    const Caso casos[] = {
        {"TB", "srv:/ref/PLENKO/"},     // CBDP já termina com o separador: não repete
        {"TD", "\\\\pl\\TOLV_8\\PLENKO\\"},
        {"DF", "\\\\maq\\dados\\FOTOS\\"}, // DSF em branco vale DS
        {"BF", "sf:/f/fotos.fdb"},     // extensão .FDB sem distinção de caixa
        {"EXE", "\\\\maq\\dados\\"},
        {"BKAX", ""},
    };
    confere(std::begin(casos), std::end(casos));
}

TEST(TestaConexao, DMinusculoNaoViraB)
{
    AmbienteTeste amb;
    // The base is copied only into the local year folder; the server path /naoha/ holds nothing.
    amb.copiaBaseAno();
    // "D" vira "B" (servidor inalcançável); "d" fica "D", a pasta desta máquina, onde a base está.
    amb.escreveTolvIni(QStringLiteral("[TOLV]\nAno=2013\nServidor=127.0.0.1\nCaminho_Base_Dados=/naoha/\n"
                                      "Diretorio_Servidor=%1\n")
                           .arg(amb.caminhoBaseDados()));
    EXPECT_FALSE(TestaConexao(QStringLiteral("TOLV2013.FDB"), QStringLiteral("D")));
    EXPECT_TRUE(TestaConexao(QStringLiteral("TOLV2013.FDB"), QStringLiteral("d")));
}
