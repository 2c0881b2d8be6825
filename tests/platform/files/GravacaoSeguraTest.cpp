#include "platform/files/GravacaoSegura.h"

#include "platform/files/ErroSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray le(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

QStringList ocultos(const QString& pasta)
{
    return QDir(pasta).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

} // namespace

// A limpeza apaga o temporário abandonado e deixa o que ainda está sendo gravado: o dono o conclui inteiro.
TEST(GravacaoSegura, LimpezaDeixaOTemporarioDeQuemAindaGrava)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("Pagamentos.txt"));
    const QString abandonado = dir.filePath(QStringLiteral(".Pagamentos.txt.Zz9Yy8"));
    {
        QFile f(abandonado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cortado");
    }
    GravacaoSegura gravacao;
    const QString emCurso = gravacao.temporario(destino);
    ASSERT_FALSE(emCurso.isEmpty());
    ASSERT_EQ(::write(gravacao.descritor(), "inteiro\r\n", 9), 9);

    EXPECT_EQ(GravacaoSegura::removeSobras(destino), 1);
    EXPECT_FALSE(QFile::exists(abandonado));
    EXPECT_TRUE(QFile::exists(emCurso)) << "o temporário travado fica";

    ASSERT_TRUE(gravacao.conclui());
    EXPECT_EQ(le(destino), QByteArray("inteiro\r\n"));
    EXPECT_TRUE(ocultos(dir.path()).isEmpty()) << ocultos(dir.path()).join(u' ').toStdString();
}

// A causa de cada falha é o errno da chamada que falhou, nunca "o sistema não informou a causa".
TEST(GravacaoSegura, FalhaTrazACausaDoSistema)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pasta")));
    const struct
    {
        QString destino;
        int codigo;
    } casos[] = {
        {dir.filePath(QString(250, u'1') + QStringLiteral("032013Orcamento.txt")), ENAMETOOLONG},
        {dir.filePath(QStringLiteral("falta/x.txt")), ENOENT},
        {dir.filePath(QStringLiteral("pasta")), EISDIR},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.destino.toStdString());
        GravacaoSegura gravacao;
        EXPECT_FALSE(gravacao.grava(c.destino, "x"));
        EXPECT_EQ(gravacao.erro(), c.codigo) << errosistema::causa(gravacao.erro()).toStdString();
    }
    EXPECT_TRUE(ocultos(dir.path()).isEmpty());
}

// Cada arquivo vai para o disco pelo descritor que o gravou; a pasta, depois dos nomes, quando pedida.
TEST(GravacaoSegura, SincronizaPeloDescritorQueGravouEAPastaDepois)
{
    QTemporaryDir dir;
    QStringList sincronizados;
    const GravacaoSegura::Observacao observacao([&](int fd) {
        struct stat info = {};
        ASSERT_EQ(::fstat(fd, &info), 0);
        if (S_ISDIR(info.st_mode)) {
            sincronizados << QStringLiteral("pasta");
            return;
        }
        const int modo = ::fcntl(fd, F_GETFL) & O_ACCMODE;
        sincronizados << (modo == O_RDONLY ? QStringLiteral("arquivo só de leitura")
                                           : QStringLiteral("arquivo"));
    });

    GravacaoSegura um;
    ASSERT_TRUE(um.grava(dir.filePath(QStringLiteral("a.xml")), "a"));
    EXPECT_EQ(sincronizados, (QStringList{QStringLiteral("arquivo"), QStringLiteral("pasta")}));

    sincronizados.clear();
    GravacaoSegura dois;
    for (const char* nome : {"b.txt", "c.txt"}) {
        ASSERT_FALSE(dois.temporario(dir.filePath(QString::fromLatin1(nome))).isEmpty());
        ASSERT_EQ(::write(dois.descritor(), "b", 1), 1);
    }
    ASSERT_TRUE(dois.conclui(GravacaoSegura::Pasta::Depois));
    EXPECT_EQ(sincronizados, (QStringList{QStringLiteral("arquivo"), QStringLiteral("arquivo")}));
    EXPECT_EQ(GravacaoSegura::sincronizaPasta(dir.path()), 0);
    EXPECT_EQ(sincronizados.back(), QStringLiteral("pasta"));
}

// Centenas de arquivos numa gravação (uma imagem por página) ficam todos abertos e travados até os nomes,
// também além do limite de descritores com que o processo começou: a limpeza de outra execução não apaga
// nenhum. Concluída a gravação, nenhum descritor fica aberto.
TEST(GravacaoSegura, MuitosTemporariosFicamTravadosAteOsNomes)
{
    constexpr int kArquivos = 300;
    constexpr rlim_t kLimiteBaixo = 128;
    QTemporaryDir dir;
    const auto abertos = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const auto antes = abertos();
    struct rlimit original = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max != RLIM_INFINITY && original.rlim_max < 2 * kArquivos)
        GTEST_SKIP() << "o limite rígido de descritores é baixo demais";
    struct rlimit baixo = original;
    baixo.rlim_cur = kLimiteBaixo;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &baixo), 0);

    GravacaoSegura gravacao;
    for (int i = 0; i < kArquivos; ++i) {
        ASSERT_FALSE(gravacao.temporario(dir.filePath(QStringLiteral("pagina-%1.png").arg(i))).isEmpty()) << i;
        const QByteArray conteudo = QByteArray::number(i);
        ASSERT_EQ(::write(gravacao.descritor(), conteudo.constData(), static_cast<std::size_t>(conteudo.size())),
                  conteudo.size());
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &original), 0);
    EXPECT_EQ(GravacaoSegura::removeSobras(dir.path(), [](const QString&) { return true; }), 0);
    EXPECT_EQ(ocultos(dir.path()).size(), kArquivos);

    ASSERT_TRUE(gravacao.conclui());
    for (int i = 0; i < kArquivos; ++i)
        ASSERT_EQ(le(dir.filePath(QStringLiteral("pagina-%1.png").arg(i))), QByteArray::number(i));
    EXPECT_TRUE(ocultos(dir.path()).isEmpty());
    EXPECT_EQ(abertos(), antes);
}

// Um destino que é link simbólico continua link, também numa cadeia de links e quando o arquivo apontado
// ainda não existe: o arquivo apontado recebe o conteúdo, e o temporário nasce (e some) na pasta dele.
TEST(GravacaoSegura, DestinoQueELinkContinuaLink)
{
    const struct
    {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> links; // nome em a/, destino do link
        const char* alvo;                                        // em b/
        bool alvoExiste;
    } casos[] = {
        {"link para outra pasta", {{"x.xml", "../b/x.xml"}}, "x.xml", true},
        {"cadeia de links", {{"x.xml", "y.xml"}, {"y.xml", "../b/z.xml"}}, "z.xml", true},
        {"arquivo apontado que ainda não existe", {{"x.xml", "../b/novo.xml"}}, "novo.xml", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b")));
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        const QString alvo = b + u'/' + QString::fromLatin1(c.alvo);
        if (c.alvoExiste) {
            QFile f(alvo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("antigo");
        }
        for (const auto& [nome, destino] : c.links)
            ASSERT_EQ(::symlink(destino, QFile::encodeName(a + u'/' + QString::fromLatin1(nome)).constData()), 0);
        // O temporário abandonado de uma gravação anterior pelo link está na pasta do arquivo apontado.
        const QString abandonado = b + QStringLiteral("/.") + QString::fromLatin1(c.alvo) + QStringLiteral(".Zz9Yy8");
        {
            QFile f(abandonado);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString link = a + QStringLiteral("/x.xml");
        EXPECT_EQ(GravacaoSegura::removeSobras(link), 1);

        GravacaoSegura gravacao;
        ASSERT_TRUE(gravacao.grava(link, "novo")) << errosistema::causa(gravacao.erro()).toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(le(link), QByteArray("novo"));
        EXPECT_EQ(le(alvo), QByteArray("novo"));
        EXPECT_TRUE(ocultos(a).isEmpty());
        EXPECT_TRUE(ocultos(b).isEmpty()) << ocultos(b).join(u' ').toStdString();
    }
}
