#include "platform/files/GravacaoSegura.h"

#include "platform/files/ErroSistema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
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

// Centenas de arquivos numa gravação (uma imagem por página, gravada pelo nome) não prendem um descritor
// cada: os temporários anteriores soltam os seus e vão para o disco reabertos pelo nome.
TEST(GravacaoSegura, MuitosArquivosNaoEsgotamOsDescritores)
{
    constexpr int kArquivos = 300;
    QTemporaryDir dir;
    const auto abertos = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const auto antes = abertos();
    GravacaoSegura gravacao;
    for (int i = 0; i < kArquivos; ++i) {
        QFile pagina(gravacao.temporario(dir.filePath(QStringLiteral("pagina-%1.png").arg(i))));
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly)) << i;
        pagina.write(QByteArray::number(i));
    }
    EXPECT_LE(abertos() - antes, 16u);
    ASSERT_TRUE(gravacao.conclui());
    for (int i = 0; i < kArquivos; ++i)
        ASSERT_EQ(le(dir.filePath(QStringLiteral("pagina-%1.png").arg(i))), QByteArray::number(i));
    EXPECT_TRUE(ocultos(dir.path()).isEmpty());
    EXPECT_EQ(abertos(), antes);
}
