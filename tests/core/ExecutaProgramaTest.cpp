/*
 * Tests for ExecutaPrograma. A missing program or an empty path returns false and does nothing. An
 * existing program is started without waiting and gets each argument exactly as given, without a
 * shell.
 */
#include "core/ExecutaPrograma.h"

#include "AmbienteTeste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

TEST(ExecutaPrograma, ProgramaAusenteDevolveFalsoSemMudarNada)
{
    AmbienteTeste amb;
    const QString alvo = amb.raiz() + QStringLiteral("criado");
    // The program is not in the test folder, so the call must fail and the target file must never
    // be created.
    EXPECT_FALSE(ExecutaPrograma(amb.pastaPrograma() + QStringLiteral("Norvik.exe"), {alvo}));
    EXPECT_FALSE(ExecutaPrograma(QString()));
    EXPECT_FALSE(QFileInfo::exists(alvo));
}

TEST(ExecutaPrograma, IniciaSemEsperarComOsArgumentosComoEstao)
{
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        GTEST_SKIP() << "sem o programa touch";
    AmbienteTeste amb;
    // Um argumento com brancos e caracteres de shell chega inteiro, sem passar por um shell.
    const QString alvo = amb.raiz() + QStringLiteral("um nome; com $HOME");
    ASSERT_TRUE(ExecutaPrograma(touch, {alvo}));
    // ExecutaPrograma does not wait for the child, so the test polls every 20 ms for up to 10
    // seconds before checking for the file.
    QDeadlineTimer prazo(10000);
    while (!QFileInfo::exists(alvo) && !prazo.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(alvo));
    EXPECT_EQ(QDir(amb.raiz()).entryList(QDir::Files), QStringList{QStringLiteral("um nome; com $HOME")});
}
