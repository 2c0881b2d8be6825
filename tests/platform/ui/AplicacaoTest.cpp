#include "platform/ui/Aplicacao.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(Aplicacao, TraducaoDoQtEmPortugues)
{
    ASSERT_TRUE(instalaTraducaoQt(QCoreApplication::instance()))
        << "qtbase_pt_BR (pacote qt6-translations-l10n) na pasta de traduções do Qt";
    // Os botões dos diálogos do próprio Qt.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Salvar"));
}
