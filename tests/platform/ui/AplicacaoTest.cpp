#include "platform/ui/Aplicacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Aplicacao, TraducaoDoQtEmPortugues)
{
    ASSERT_TRUE(instalaTraducaoQt(QCoreApplication::instance()))
        << "qtbase_pt_BR (pacote qt6-translations-l10n) na pasta de traduções do Qt";
    // Os botões dos diálogos do próprio Qt.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Salvar"));
    // O tipo de pasta da lista de arquivos, que a tradução instalada não tem.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              QStringLiteral("Pasta"));
}

// Numa máquina sem língua definida (LANG=C) ou em inglês, a aplicação do programa fica em português do
// Brasil: o locale padrão e o "do sistema", com que a lista de arquivos dos diálogos escreve o tipo
// ("Pasta", não "Folder") e a data ("05/12/2013", não "5 Dec 2013"); LC_ALL volta a ser o da máquina.
TEST(Aplicacao, PortuguesDoBrasilSejaQualForALinguaDaMaquina)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("SUB")));
    QFile arquivo(dir.filePath(QStringLiteral("A.txt")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        arquivo.setFileTime(QDateTime(QDate(2013, 12, 5), QTime(10, 20)), QFileDevice::FileModificationTime));
    arquivo.close();

    const struct
    {
        const char* lang;
        const char* lcAll;
    } maquinas[] = {{"C", nullptr}, {nullptr, nullptr}, {"en_US.UTF-8", "en_US.UTF-8"}};
    for (const auto& m : maquinas) {
        SCOPED_TRACE(m.lang ? m.lang : "sem LANG");
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"LANG", "LC_ALL", "LANGUAGE", "LC_TIME", "LC_MESSAGES", "LC_NUMERIC"})
            ambiente.remove(QString::fromLatin1(v));
        if (m.lang)
            ambiente.insert(QStringLiteral("LANG"), QString::fromLatin1(m.lang));
        if (m.lcAll)
            ambiente.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(m.lcAll));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess filho;
        filho.setProcessEnvironment(ambiente);
        filho.start(QStringLiteral(APLICACAO_FILHO), {dir.path()});
        ASSERT_TRUE(filho.waitForFinished(30000));
        ASSERT_EQ(filho.exitCode(), 0) << filho.readAllStandardError().toStdString();
        const QStringList linhas =
            QString::fromUtf8(filho.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("padrao=pt_BR"), QStringLiteral("sistema=pt_BR"),
                                       QStringLiteral("tipo=Pasta"), QStringLiteral("data=05/12/2013 10:20"),
                                       QStringLiteral("LC_ALL=") +
                                           QString::fromLatin1(m.lcAll ? m.lcAll : "<ausente>")}));
    }
}
