/*
 * Tests caminho::local, which turns a backslash path in any letter case into the real on-disk path
 * by matching each existing component without regard to case. Components that don't exist keep
 * their spelling. Also covers arquivoExiste and junta.
 */
#include "platform/files/CaminhoLocal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CaminhoLocal, BarrasECaixaDosComponentes)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    QDir().mkpath(base + QStringLiteral("/TOLV_8/Plenko"));
    QFile f(base + QStringLiteral("/TOLV_8/Plenko/tce_pcasp.fdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // The temporary base keeps its own spelling, and tolv_8 and PLENKO resolve to the TOLV_8 and
    // Plenko found on disk.
    EXPECT_EQ(caminho::local(base + QStringLiteral("\\tolv_8\\PLENKO\\TCE_PCASP.FDB")),
              base + QStringLiteral("/TOLV_8/Plenko/tce_pcasp.fdb"));
    EXPECT_TRUE(caminho::arquivoExiste(base + QStringLiteral("\\TOLV_8\\PLENKO\\TCE_PCASP.FDB")));
    // A pasta termina com separador e um componente que não existe fica como está.
    EXPECT_EQ(caminho::local(base + QStringLiteral("\\tolv_8\\plenko\\")), base + QStringLiteral("/TOLV_8/Plenko/"));
    EXPECT_EQ(caminho::local(base + QStringLiteral("\\TOLV_8\\NOVA\\x.txt")), base + QStringLiteral("/TOLV_8/NOVA/x.txt"));
    // arquivoExiste is false for a folder, even one whose name resolves.
    EXPECT_FALSE(caminho::arquivoExiste(base + QStringLiteral("\\TOLV_8\\PLENKO")));
}

TEST(CaminhoLocal, Junta)
{
    EXPECT_EQ(caminho::junta(QStringLiteral("C:\\A\\"), QStringLiteral("x")), QStringLiteral("C:\\A\\x"));
    // junta adds a backslash only when the first part lacks one. With an empty first part it
    // returns the second part alone.
    EXPECT_EQ(caminho::junta(QStringLiteral("C:\\A"), QStringLiteral("x")), QStringLiteral("C:\\A\\x"));
    EXPECT_EQ(caminho::junta(QString(), QStringLiteral("x")), QStringLiteral("x"));
}
