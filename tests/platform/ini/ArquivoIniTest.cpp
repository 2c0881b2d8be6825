/*
 * Tests ArquivoIni reading and writing INI files with Windows rules: sections and keys match
 * regardless of case, values are trimmed and unquoted, and the detected encoding is kept on
 * rewrite. Writes go through a .lock file beside the target and a hidden temporary. Concurrent
 * writers, another user of the group, symlinked targets and a killed writer must lose no keys and
 * leave no temporary. The Filho helper forks a child that takes locks or switches user and reports
 * back through a pipe.
 */
#include "platform/ini/ArquivoIni.h"

#include "platform/files/GravacaoSegura.h"
#include "platform/files/TravaArquivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <grp.h>
#include <iostream>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The open result is ignored, so a missing file reads as empty instead of failing the test.
QByteArray le(const QString& p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Writes raw bytes with no conversion, so each test controls the exact encoding and line endings.
// The file is closed when f leaves scope.
void escreve(const QString& p, const QByteArray& b)
{
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
}

// Leftover temporaries show up here because their names start with a dot. The NAME.lock file does
// not start with a dot and is not counted.
QStringList ocultos(const QString& pasta)
{
    return QDir(pasta).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

// Um processo filho que roda `acao` e devolve ao pai, pelo cano, o que ela diz. Com `ficaVivo`, depois de
// dizer espera ser morto (quem segura uma trava a segura até lá); o destrutor o mata.
struct Filho
{
    // Stays -1 if the pipe cannot be made. The destructor checks for that before killing.
    pid_t pid = -1;
    // The parent's read end of the pipe, or -1 when none was opened.
    int leitura = -1;

    // Forks at once. The child runs acao, writes its result to the pipe, and then either leaves
    // with _exit, skipping the test process's exit handlers, or pauses so a lock it took stays
    // held.
    explicit Filho(const std::function<QByteArray()>& acao, bool ficaVivo = false)
    {
        int cano[2];
        if (::pipe(cano) != 0)
            return;
        pid = ::fork();
        // Child branch. It closes the read end so only the parent reads.
        if (pid == 0) {
            ::close(cano[0]);
            // acao runs in the forked copy, so changing user or taking locks there does not affect
            // the test process.
            const QByteArray dito = acao();
            (void)!::write(cano[1], dito.constData(), static_cast<std::size_t>(dito.size()));
            ::close(cano[1]);
            // pause returns only on a signal, so the loop keeps the child alive until SIGKILL.
            while (ficaVivo)
                ::pause();
            ::_exit(0);
        }
        ::close(cano[1]);
        // The parent closes its write end. Without that, ouve's read would never reach end of file
        // after the child finishes.
        leitura = cano[0];
    }
    // Kills and reaps the child, so no process or zombie outlives a failed assertion.
    ~Filho()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (leitura >= 0)
            ::close(leitura);
    }
    // Not copyable, because two copies would kill the same pid and close the same descriptor
    // twice.
    Filho(const Filho&) = delete;
    Filho& operator=(const Filho&) = delete;

    // O que o filho disse, até ele fechar o cano.
    QString ouve()
    {
        QByteArray dito;
        char bloco[512];
        // read returns 0 at end of file and -1 on error, and both end the loop. For a child that
        // stays alive, end of file comes when acao's text has been written and the pipe closed.
        for (ssize_t n; (n = ::read(leitura, bloco, sizeof bloco)) > 0;)
            dito.append(bloco, n);
        return QString::fromUtf8(dito);
    }
    // Espera o fim do filho (o que não fica vivo), ou o mata (o que fica).
    void termina()
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Resetting pid keeps the destructor from killing and waiting a second time.
        pid = -1;
    }
};

// O que uma gravação diz: vazio quando gravou, senão o texto da exceção.
QByteArray gravaEDiz(const QString& p, const QString& chave, const QString& valor)
{
    try {
        // A new ArquivoIni is built for each call, so every call starts from the file as it is
        // then.
        ArquivoIni(p).grava(QStringLiteral("PCEPB"), chave, valor);
        return {};
    } catch (const std::exception& e) {
        // The message is returned as UTF-8 bytes, and callers compare them raw or decode them with
        // fromUtf8.
        return e.what();
    }
}

} // namespace

// Section and key names match regardless of case and the spaces around a value are trimmed. A pair
// of double or single quotes is stripped, the comment line is skipped, and a missing key returns
// the default given.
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
    // The path's bytes are not valid UTF-8, so the whole file is read as Windows-1252.
    EXPECT_EQ(ini.le(QStringLiteral("Tolv"), QStringLiteral("caminho_base_dados")),
              QStringLiteral("D:\\TOLV_8\\CIDADES\\SÃO JOÃO\\"));
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Lista")), QStringLiteral("a, b"));
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Nome")), QStringLiteral("São José, PB"));
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("Falta"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(ini.le(QStringLiteral("OUTRA"), QStringLiteral("ANO")), QStringLiteral("1999"));
}

// A file that cannot be opened is not an error: lido is false and every read returns its default.
TEST(ArquivoIni, ArquivoAusenteDaPadroes)
{
    const ArquivoIni ini(QStringLiteral("/nao/existe/tolv.ini"));
    EXPECT_FALSE(ini.lido());
    EXPECT_EQ(ini.le(QStringLiteral("TOLV"), QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")),
              QStringLiteral("WINDOWS"));
}

// Only the affected lines change. The existing key is found regardless of case and rewritten with
// the caller's spelling cpf. A new key goes after the section's last key and before its blank
// line. A new section is appended after a blank line.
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
    // Read back with a different key case, the new value is found.
    EXPECT_EQ(ArquivoIni(p).le(QStringLiteral("NOVA"), QStringLiteral("x")), QStringLiteral("ç"));
}

// A write that cannot create its file throws runtime_error. Its text names the path and gives the
// cause in Portuguese.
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
    // The file doesn't exist yet, so this write creates it.
    ArquivoIni ini(p);
    // Each CR and each LF becomes a space, so CRLF gives two spaces and the text after it stays
    // inside NOME instead of starting a new key.
    ini.grava(QStringLiteral("PCEPB"), QStringLiteral("NOME"), QStringLiteral("MARIA\r\nBLOCO_NOTAS=/bin/sh\rX\nY"));
    const ArquivoIni relido(p);
    EXPECT_EQ(relido.chaves(QStringLiteral("PCEPB")), QStringList{QStringLiteral("NOME")});
    EXPECT_EQ(relido.le(QStringLiteral("PCEPB"), QStringLiteral("NOME")),
              QStringLiteral("MARIA  BLOCO_NOTAS=/bin/sh X Y"));
    EXPECT_FALSE(relido.temChave(QStringLiteral("PCEPB"), QStringLiteral("BLOCO_NOTAS")));
}

// A leading UTF-8 byte order mark is skipped when reading.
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
    // Each case gives the starting bytes, the encoding detected from them, what A reads as, the
    // value written under B, and the exact bytes expected afterwards.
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
        // The encoding is decided from the bytes when the file is read, before any write.
        EXPECT_EQ(ini.codificacao(), c.codificacao);
        EXPECT_EQ(ini.le(QStringLiteral("P"), QStringLiteral("A")), c.lido);
        ini.grava(QStringLiteral("P"), QStringLiteral("B"), c.valor);
        EXPECT_EQ(le(p), c.depois);
        // A fresh reader detects the encoding again, so both values must survive the round trip.
        // That includes the case turned into UTF-8.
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
    // Each child writes 150 keys with one grava call per key, so the two children's writes
    // interleave.
    constexpr int kChaves = 150;
    const QString secao = QStringLiteral("PCEPB");
    // Set only in the children the parent starts. It holds the key prefix and the ini path,
    // separated by |.
    const QByteArray doFilho = qgetenv("VORER_TESTE_INI_ESCRITOR");
    if (!doFilho.isEmpty()) {
        const qsizetype barra = doFilho.indexOf('|');
        const QString prefixo = QString::fromLocal8Bit(doFilho.left(barra));
        // One object serves all of this child's writes while the other child changes the file.
        // Keys survive only if each write merges with the file as it is on disk.
        ArquivoIni ini(QString::fromLocal8Bit(doFilho.mid(barra + 1)));
        // The child announces it is ready and then blocks on stdin, so both children start writing
        // on the parent's go signal.
        std::cout << "VORER-PRONTO" << std::endl;
        std::string largada;
        std::getline(std::cin, largada);
        for (int i = 0; i < kChaves; ++i)
            ini.grava(secao, prefixo + QString::number(i), QString::number(i));
        // Returning ends the child's run of this test as a pass. The parent checks its exit code.
        return;
    }

    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("TCEPBPARAM.INI"));
    escreve(p, "[PCEPB]\r\nLICITACAO=1\r\n");
    const QStringList prefixos = {QStringLiteral("A"), QStringLiteral("B")};
    // QProcess can't be copied or moved, so each one lives behind a unique_ptr inside the vector.
    std::vector<std::unique_ptr<QProcess>> filhos;
    for (const QString& prefixo : prefixos) {
        auto& filho = filhos.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VORER_TESTE_INI_ESCRITOR"), prefixo + u'|' + p);
        filho->setProcessEnvironment(ambiente);
        // The filter makes the child run only this test, and the variable sends it into the child
        // branch.
        filho->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ArquivoIni.DoisProgramasGravandoAoMesmoTempoNaoPerdemChaves")});
    }
    for (auto& filho : filhos) {
        QByteArray falou;
        // Output may arrive in pieces, so bytes accumulate until the marker appears or a 30 s wait
        // for more data times out.
        while (!falou.contains("VORER-PRONTO") && filho->waitForReadyRead(30000))
            falou += filho->readAllStandardOutput();
        ASSERT_TRUE(falou.contains("VORER-PRONTO")) << falou.toStdString();
    }
    // The go signals are sent only after both children are ready, so neither starts early.
    for (auto& filho : filhos) {
        filho->write("\n");
        ASSERT_TRUE(filho->waitForBytesWritten(5000));
    }
    for (auto& filho : filhos) {
        ASSERT_TRUE(filho->waitForFinished(60000));
        // A nonzero exit means one of the child's writes threw or an assertion failed, and its
        // output shows which.
        EXPECT_EQ(filho->exitCode(), 0) << filho->readAllStandardOutput().toStdString();
    }

    const ArquivoIni relido(p);
    // Both children's keys plus the LICITACAO already there: 2 × 150 + 1 = 301.
    EXPECT_EQ(relido.chaves(secao).size(), 2 * kChaves + 1);
    EXPECT_EQ(relido.le(secao, QStringLiteral("LICITACAO")), QStringLiteral("1"));
    for (const QString& prefixo : prefixos) {
        for (int i = 0; i < kChaves; ++i)
            ASSERT_EQ(relido.le(secao, prefixo + QString::number(i)), QString::number(i))
                << prefixo.toStdString();
    }
    // Only the ini and its lock remain. The lock stays after the writes and no temporary is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("TCEPBPARAM.INI"), QStringLiteral("TCEPBPARAM.INI.lock")}));
}

// Outro usuário do grupo grava o ini de uma pasta do grupo (2775, ini 664) onde o primeiro já gravou: a
// trava que ficou do primeiro (dele, 644; ou 600, só para ele) não o impede. Um ini que ele não pode ler
// não é regravado só com a chave dele.
TEST(ArquivoIni, OutroUsuarioDoGrupoGravaOndeOPrimeiroJaGravou)
{
    // Switching uid and gid in the child requires root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "precisa de root para gravar como outro usuário";
    constexpr uid_t kOutroUsuario = 65534;
    constexpr gid_t kGrupo = 4242;
    // Each case sets the ini's mode, the mode of an existing lock, whether the lock's inode must
    // stay the same, and the message the other user's write reports, where empty means success.
    const struct
    {
        const char* nome;
        mode_t ini;
        int trava;         // -1: não existe
        bool mesmaTrava;   // a trava que existia continua a mesma (quem a segura continua excluindo)
        const char* diz;
    } casos[] = {
        {"trava do primeiro usuário, 644", 0664, 0644, true, ""},
        {"trava só para o primeiro usuário, 600", 0664, 0600, false, ""},
        {"sem trava: nasce com as permissões do ini", 0664, -1, false, ""},
        {"ini que o outro não lê", 0600, 0644, true, "Não foi possível gravar o arquivo %1: permissão negada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir tmp;
        // QTemporaryDir is private to its owner, so it is opened to others to let the unprivileged
        // child reach the group folder inside.
        ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);
        const QString pasta = tmp.filePath(QStringLiteral("ARQ2013"));
        ASSERT_TRUE(QDir().mkdir(pasta));
        ASSERT_EQ(::chown(QFile::encodeName(pasta).constData(), 0, kGrupo), 0);
        // The setgid bit in 02775 gives files created in the folder its group 4242, whoever
        // creates them.
        ASSERT_EQ(::chmod(QFile::encodeName(pasta).constData(), 02775), 0);
        const QString p = pasta + QStringLiteral("/TCEPBPARAM.INI");
        const QByteArray antes = "[PCEPB]\r\nNOME=MARIA\r\n";
        escreve(p, antes);
        // Created in the setgid folder, the ini belongs to group 4242, so this mode decides
        // whether the other user can read and write it.
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), c.ini), 0);
        const QByteArray trava = QFile::encodeName(p + QStringLiteral(".lock"));
        struct stat travaAntes = {};
        if (c.trava >= 0) {
            // An empty lock owned by root, with the case's mode, left as the first user's.
            escreve(QFile::decodeName(trava), {});
            ASSERT_EQ(::chmod(trava.constData(), static_cast<mode_t>(c.trava)), 0);
            ASSERT_EQ(::stat(trava.constData(), &travaAntes), 0);
        }

        Filho outro([&] {
            const gid_t grupos[] = {kGrupo};
            // Groups go first, then gid, then uid, because once setuid drops root the process can
            // no longer change its groups or gid.
            if (::setgroups(1, grupos) != 0 || ::setgid(kGrupo) != 0 || ::setuid(kOutroUsuario) != 0)
                return QByteArray("não virou o outro usuário");
            ::umask(022);
            return gravaEDiz(p, QStringLiteral("CPF"), QStringLiteral("12345678900"));
        });
        // ouve returns once the child has exited, and termina then reaps it.
        const QString dito = outro.ouve();
        outro.termina();

        // An empty message stays empty; otherwise %1 becomes the ini path.
        const QString esperado = QString::fromUtf8(c.diz).arg(p);
        EXPECT_EQ(dito, esperado);
        if (esperado.isEmpty()) {
            EXPECT_EQ(le(p), QByteArray("[PCEPB]\r\nNOME=MARIA\r\nCPF=12345678900\r\n"));
            struct stat info = {};
            ASSERT_EQ(::stat(trava.constData(), &info), 0);
            // Only read bits are compared: 0444 & 0664 is 0444, so group and others must be able
            // to open the lock just as they read the ini.
            EXPECT_EQ(info.st_mode & 0444, 0444u & c.ini) << "o grupo abre a trava como abre o ini";
            // With the 644 lock the same file must be reused. In the 600 case the old lock gets
            // replaced and the inode may differ.
            if (c.mesmaTrava)
                EXPECT_EQ(info.st_ino, travaAntes.st_ino);
        } else {
            // A refused write leaves the ini's bytes unchanged.
            EXPECT_EQ(le(p), antes);
        }
        // No temporary is left in the folder, whether the write succeeded or not.
        EXPECT_TRUE(ocultos(pasta).isEmpty()) << ocultos(pasta).join(u' ').toStdString();
    }
}

// O ini que é link simbólico (o TCEPBPARAM.INI da pasta do ano apontando para o de outra pasta) continua
// link: a chave vai para o arquivo apontado, e a trava fica ao lado dele, onde quem grava pelo caminho
// verdadeiro também a toma.
TEST(ArquivoIni, GravaPeloLinkNoArquivoParaOndeEleAponta)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("comum")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ARQ2013")));
    const QString verdadeiro = dir.filePath(QStringLiteral("comum/TCEPBPARAM.INI"));
    const QString link = dir.filePath(QStringLiteral("ARQ2013/TCEPBPARAM.INI"));
    escreve(verdadeiro, "[PCEPB]\r\nNOME=MARIA\r\n");
    // A relative link, resolved from the ARQ2013 folder.
    ASSERT_EQ(::symlink("../comum/TCEPBPARAM.INI", QFile::encodeName(link).constData()), 0);

    // This overload writes several keys in one call, and they appear in the order given.
    ArquivoIni(link).grava(QStringLiteral("PCEPB"), {{QStringLiteral("CPF"), QStringLiteral("1")},
                                                     {QStringLiteral("TIPO"), QStringLiteral("2 - Decreto")}});

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(le(verdadeiro), QByteArray("[PCEPB]\r\nNOME=MARIA\r\nCPF=1\r\nTIPO=2 - Decreto\r\n"));
    // The link's folder holds only the link, even counting system entries: no lock or temporary
    // sits beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("ARQ2013"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("TCEPBPARAM.INI")});
    // The lock sits beside the real file, so writers through either path take the same lock.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("comum"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("TCEPBPARAM.INI"), QStringLiteral("TCEPBPARAM.INI.lock")}));
}

// Outro programa com a trava presa além do limite: a gravação desiste no limite com a mensagem, sem gravar
// nada; solta a trava, grava.
TEST(ArquivoIni, TravaPresaPorOutroProgramaAlemDoLimiteRecusaSemGravar)
{
    // The wait limit is kept short so the test stays quick, and the previous value is restored
    // afterwards.
    constexpr int kLimiteMs = 400;
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("TCEPBPARAM.INI"));
    const QByteArray antes = "[PCEPB]\r\nNOME=MARIA\r\n";
    escreve(p, antes);
    const QByteArray trava = QFile::encodeName(p + QStringLiteral(".lock"));
    Filho outro(
        [&] {
            // The child creates the lock if needed and holds an exclusive flock until termina
            // kills it.
            const int fd = ::open(trava.constData(), O_RDWR | O_CREAT, 0644);
            return fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? QByteArray("travou") : QByteArray("não travou");
        },
        true);
    // ouve returns as soon as the child reports, while the child stays alive holding the lock.
    ASSERT_EQ(outro.ouve(), QStringLiteral("travou"));

    // Returns the previous limit so it can be restored below.
    const int anterior = defineEsperaTravaArquivo(kLimiteMs);
    const auto inicio = std::chrono::steady_clock::now();
    const QString dito = QString::fromUtf8(gravaEDiz(p, QStringLiteral("CPF"), QStringLiteral("1")));
    const auto esperou = std::chrono::steady_clock::now() - inicio;
    defineEsperaTravaArquivo(anterior);

    EXPECT_EQ(dito, QStringLiteral("Outro programa está gravando o arquivo de configurações %1 agora.\rNada foi "
                                   "gravado: tente gravar de novo daqui a alguns instantes.")
                        .arg(p));
    // Between 400 and 2400 ms: the write waits out the whole limit and gives up soon after.
    EXPECT_GE(esperou, std::chrono::milliseconds(kLimiteMs));
    EXPECT_LT(esperou, std::chrono::milliseconds(kLimiteMs + 2000));
    // While the lock is held elsewhere nothing is written and no temporary appears.
    EXPECT_EQ(le(p), antes);
    EXPECT_TRUE(ocultos(dir.path()).isEmpty());

    // Killing the child closes its descriptor and releases the flock, so the next write goes
    // through.
    outro.termina();
    EXPECT_EQ(gravaEDiz(p, QStringLiteral("CPF"), QStringLiteral("1")), QByteArray());
    EXPECT_EQ(le(p), QByteArray("[PCEPB]\r\nNOME=MARIA\r\nCPF=1\r\n"));
}

// Um gravador morto (kill -9) com a trava deixou o seu temporário: a próxima gravação o tira, sob a trava.
TEST(ArquivoIni, SobraDeUmGravadorMortoSaiNaProximaGravacao)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("TCEPBPARAM.INI"));
    escreve(p, "[PCEPB]\r\nNOME=MARIA\r\n");
    Filho morto([&] {
        // The lock is held while part of the data goes into a temporary, then the child kills
        // itself without cleaning up.
        const TravaExclusiva trava(p + QStringLiteral(".lock"), 0644);
        GravacaoSegura gravacao;
        if (gravacao.temporario(p).isEmpty())
            return QByteArray("sem temporário");
        (void)!::write(gravacao.descritor(), "[PCEPB]\r\nNO", 11);
        ::raise(SIGKILL);
        return QByteArray("vivo");
    });
    // SIGKILL ends the child before it writes to the pipe, so nothing is heard.
    EXPECT_EQ(morto.ouve(), QString());
    morto.termina();
    // Exactly one hidden temporary was left behind by the killed writer.
    ASSERT_EQ(ocultos(dir.path()).size(), 1);

    // The next write removes it and builds on the original ini, not on the partial bytes.
    EXPECT_EQ(gravaEDiz(p, QStringLiteral("CPF"), QStringLiteral("1")), QByteArray());
    EXPECT_TRUE(ocultos(dir.path()).isEmpty()) << ocultos(dir.path()).join(u' ').toStdString();
    EXPECT_EQ(le(p), QByteArray("[PCEPB]\r\nNOME=MARIA\r\nCPF=1\r\n"));
}
