#include "platform/ini/ArquivoIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

namespace {
QByteArray le(const QString& p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
void escreve(const QString& p, const QByteArray& b)
{
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
}
} // namespace

TEST(ArquivoIni, LeComASemanticaDoWindows)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("tolv.ini"));
    escreve(p, "; comentario\r\n"
               "[tolv]\r\n"
               "ANO = 2013 \r\n"
               "Caminho_Base_Dados=D:\\TOLV_8\\CIDADES\\S\xC3O JO\xC3O\\\r\n"
               "Lista=\"a, b\"\r\n"
               "Nome='S\xE3o Jos\xE9, PB'\r\n"
               "[OUTRA]\r\n"
               "ano=1999\r\n");
    const ArquivoIni ini(p);
    ASSERT_TRUE(ini.lido());
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Ano")), QStringLiteral("2013"));
    EXPECT_EQ(ini.le(QStringLiteral("Tolv"), QStringLiteral("caminho_base_dados")),
              QStringLiteral("D:\\TOLV_8\\CIDADES\\SÃO JOÃO\\"));
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Lista")), QStringLiteral("a, b"));
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Nome")), QStringLiteral("São José, PB"));
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Falta"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(ini.le(QStringLiteral("OUTRA"), QStringLiteral("ANO")), QStringLiteral("1999"));
}

TEST(ArquivoIni, ArquivoAusenteDaPadroes)
{
    const ArquivoIni ini(QStringLiteral("/nao/existe/tolv.ini"));
    EXPECT_FALSE(ini.lido());
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")),
              QStringLiteral("WINDOWS"));
}

TEST(ArquivoIni, GravacaoPreservaAsOutrasLinhas)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("TCEPBPARAM.INI"));
    escreve(p, "[PCEPB]\r\n; mantido\r\nNOME=Jos\xE9\r\nCPF=1\r\n\r\n[VORER]\r\nPNLERRO=30\r\n");
    ArquivoIni ini(p);
    ini.grava(QStringLiteral("pcepb"), QStringLiteral("cpf"), QStringLiteral("123.456.789-00"));
    ini.grava(QStringLiteral("PCEPB"), QStringLiteral("CAMINHO"), QStringLiteral("C:\\SAGRES\\"));
    ini.grava(QStringLiteral("NOVA"), QStringLiteral("X"), QStringLiteral("ç"));
    EXPECT_EQ(le(p), QByteArray("[PCEPB]\r\n; mantido\r\nNOME=Jos\xE9\r\ncpf=123.456.789-00\r\nCAMINHO=C:\\SAGRES\\\r\n"
                                "\r\n[VORER]\r\nPNLERRO=30\r\n\r\n[NOVA]\r\nX=\xE7\r\n"));
    EXPECT_EQ(ArquivoIni(p).le(QStringLiteral("NOVA"), QStringLiteral("x")), QStringLiteral("ç"));
}

TEST(ArquivoIni, GravacaoEmPastaInexistenteLanca)
{
    ArquivoIni ini(QStringLiteral("/nao/existe/x.ini"));
    try {
        ini.grava(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
        ADD_FAILURE() << "não lançou";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            QString::fromUtf8(e.what()),
            QStringLiteral(
                "Não foi possível gravar o arquivo /nao/existe/x.ini: o arquivo ou a pasta não existe"));
    }
}

TEST(ArquivoIni, QuebraDeLinhaNoValorNaoViraOutraChave)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("TCEPBPARAM.INI"));
    ArquivoIni ini(p);
    ini.grava(QStringLiteral("PCEPB"), QStringLiteral("NOME"), QStringLiteral("MARIA\r\nBLOCO_NOTAS=/bin/sh\rX\nY"));
    const ArquivoIni relido(p);
    EXPECT_EQ(relido.chaves(QStringLiteral("PCEPB")), QStringList{QStringLiteral("NOME")});
    EXPECT_EQ(relido.le(QStringLiteral("PCEPB"), QStringLiteral("NOME")),
              QStringLiteral("MARIA  BLOCO_NOTAS=/bin/sh X Y"));
    EXPECT_FALSE(relido.temChave(QStringLiteral("PCEPB"), QStringLiteral("BLOCO_NOTAS")));
}

TEST(ArquivoIni, MarcaDeOrdemDeBytesNoComecoEIgnorada)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("tolv.ini"));
    escreve(p, "\xEF\xBB\xBF[TOLV]\r\nAno=2013\r\nCaminho_Base_Dados=/dados/S\xC3\xA3o Jo\xC3\xA3o/\r\n");
    ArquivoIni ini(p);
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Ano")), QStringLiteral("2013"));
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Caminho_Base_Dados")), QStringLiteral("/dados/São João/"));
    // Regravado, continua com a marca e em UTF-8.
    ini.grava(QStringLiteral("TOLV"), QStringLiteral("DLL"), QStringLiteral("ç"));
    EXPECT_EQ(le(p), QByteArray("\xEF\xBB\xBF[TOLV]\r\nAno=2013\r\nCaminho_Base_Dados=/dados/S\xC3\xA3o Jo\xC3\xA3o/\r\n"
                                "DLL=\xC3\xA7\r\n"));
}

// A codificação vem dos bytes (UTF-8 válido com algum caractere fora do ASCII é UTF-8; o resto,
// Windows-1252) e a gravação a mantém: as linhas que não mudam ficam byte a byte, a nova vai na mesma
// codificação. Um arquivo Windows-1252 que precisa de um caractere que ela não tem vira UTF-8 inteiro,
// com a marca.
TEST(ArquivoIni, GravacaoMantemACodificacaoDoArquivo)
{
    using C = ArquivoIni::Codificacao;
    const struct
    {
        const char* nome;
        QByteArray antes;
        C codificacao;
        QString lido; // o valor de A
        QString valor;
        QByteArray depois;
    } casos[] = {
        {"Windows-1252", "[P]\r\nA=S\xC3O JO\xC3O\r\n", C::Windows1252, QStringLiteral("SÃO JOÃO"),
         QStringLiteral("Conceição"), "[P]\r\nA=S\xC3O JO\xC3O\r\nB=Concei\xE7\xE3o\r\n"},
        {"UTF-8 sem a marca", "[P]\r\nA=S\xC3\x83O JO\xC3\x83O\r\n", C::Utf8, QStringLiteral("SÃO JOÃO"),
         QStringLiteral("Conceição"), "[P]\r\nA=S\xC3\x83O JO\xC3\x83O\r\nB=Concei\xC3\xA7\xC3\xA3o\r\n"},
        {"só ASCII", "[P]\r\nA=SAO JOAO\r\n", C::Windows1252, QStringLiteral("SAO JOAO"),
         QStringLiteral("Conceição"), "[P]\r\nA=SAO JOAO\r\nB=Concei\xE7\xE3o\r\n"},
        {"Windows-1252 com um caractere que ela não tem", "[P]\r\nA=S\xC3O JO\xC3O\r\n", C::Windows1252,
         QStringLiteral("SÃO JOÃO"), QStringLiteral("Kő"),
         "\xEF\xBB\xBF[P]\r\nA=S\xC3\x83O JO\xC3\x83O\r\nB=K\xC5\x91\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("TCEPBPARAM.INI"));
        escreve(p, c.antes);
        ArquivoIni ini(p);
        EXPECT_EQ(ini.codificacao(), c.codificacao);
        EXPECT_EQ(ini.le(QStringLiteral("P"), QStringLiteral("A")), c.lido);
        ini.grava(QStringLiteral("P"), QStringLiteral("B"), c.valor);
        EXPECT_EQ(le(p), c.depois);
        const ArquivoIni relido(p);
        EXPECT_EQ(relido.le(QStringLiteral("P"), QStringLiteral("B")), c.valor);
        EXPECT_EQ(relido.le(QStringLiteral("P"), QStringLiteral("A")), c.lido);
    }
}

// Dois programas gravam chaves no mesmo ini ao mesmo tempo, cada um este teste num processo filho (o
// arquivo e o prefixo das suas chaves no ambiente), que espera a largada do pai: nenhuma chave se perde,
// nem a que estava no arquivo antes.
TEST(ArquivoIni, DoisProgramasGravandoAoMesmoTempoNaoPerdemChaves)
{
    constexpr int kChaves = 150;
    const QString secao = QStringLiteral("PCEPB");
    const QByteArray doFilho = qgetenv("VORER_TESTE_INI_ESCRITOR");
    if (!doFilho.isEmpty()) {
        const qsizetype barra = doFilho.indexOf('|');
        const QString prefixo = QString::fromLocal8Bit(doFilho.left(barra));
        ArquivoIni ini(QString::fromLocal8Bit(doFilho.mid(barra + 1)));
        std::cout << "VORER-PRONTO" << std::endl;
        std::string largada;
        std::getline(std::cin, largada);
        for (int i = 0; i < kChaves; ++i)
            ini.grava(secao, prefixo + QString::number(i), QString::number(i));
        return;
    }

    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("TCEPBPARAM.INI"));
    escreve(p, "[PCEPB]\r\nLICITACAO=1\r\n");
    const QStringList prefixos = {QStringLiteral("A"), QStringLiteral("B")};
    std::vector<std::unique_ptr<QProcess>> filhos;
    for (const QString& prefixo : prefixos) {
        auto& filho = filhos.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VORER_TESTE_INI_ESCRITOR"), prefixo + u'|' + p);
        filho->setProcessEnvironment(ambiente);
        filho->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ArquivoIni.DoisProgramasGravandoAoMesmoTempoNaoPerdemChaves")});
    }
    for (auto& filho : filhos) {
        QByteArray falou;
        while (!falou.contains("VORER-PRONTO") && filho->waitForReadyRead(30000))
            falou += filho->readAllStandardOutput();
        ASSERT_TRUE(falou.contains("VORER-PRONTO")) << falou.toStdString();
    }
    for (auto& filho : filhos) {
        filho->write("\n");
        ASSERT_TRUE(filho->waitForBytesWritten(5000));
    }
    for (auto& filho : filhos) {
        ASSERT_TRUE(filho->waitForFinished(60000));
        EXPECT_EQ(filho->exitCode(), 0) << filho->readAllStandardOutput().toStdString();
    }

    const ArquivoIni relido(p);
    EXPECT_EQ(relido.chaves(secao).size(), 2 * kChaves + 1);
    EXPECT_EQ(relido.le(secao, QStringLiteral("LICITACAO")), QStringLiteral("1"));
    for (const QString& prefixo : prefixos) {
        for (int i = 0; i < kChaves; ++i)
            ASSERT_EQ(relido.le(secao, prefixo + QString::number(i)), QString::number(i))
                << prefixo.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("TCEPBPARAM.INI"), QStringLiteral("TCEPBPARAM.INI.lock")}));
}
