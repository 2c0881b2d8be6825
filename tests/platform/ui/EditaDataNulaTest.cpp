#include "platform/ui/EditaDataNula.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// O campo de data aceita ficar vazio, lê "dd/mm/aaaa" e distingue o vazio de um texto que não é data.
TEST(EditaDataNulaTest, VazioDataEDataInvalida)
{
    EditaDataNula e;
    EXPECT_TRUE(e.vazia());
    EXPECT_TRUE(e.texto().isEmpty());
    EXPECT_FALSE(e.dataOpcional().has_value());
    EXPECT_FALSE(e.data().isValid());
    EXPECT_TRUE(e.valida());

    e.defineData(QDate(2013, 6, 5));
    EXPECT_EQ(e.texto(), QStringLiteral("05/06/2013"));
    EXPECT_EQ(e.dataOpcional(), QDate(2013, 6, 5));
    EXPECT_EQ(e.data(), QDate(2013, 6, 5));

    e.setText(QStringLiteral("31/02/2013"));
    ASSERT_TRUE(e.dataOpcional().has_value());
    EXPECT_FALSE(e.dataOpcional()->isValid());
    EXPECT_FALSE(e.valida());

    e.setText(QStringLiteral("12/0"));
    EXPECT_FALSE(e.vazia());
    EXPECT_FALSE(e.valida());

    e.defineData(QDate());
    EXPECT_TRUE(e.vazia());
    EXPECT_TRUE(e.texto().isEmpty());
    EXPECT_TRUE(e.valida());
    // O botão do calendário não entra na ordem de tabulação.
    auto* calendario = e.findChild<QAction*>(QStringLiteral("calendario"));
    ASSERT_NE(calendario, nullptr);
    const QList<QObject*> botoes = calendario->associatedObjects();
    ASSERT_FALSE(botoes.isEmpty());
    for (QObject* b : botoes) {
        if (auto* w = qobject_cast<QWidget*>(b); w && w != &e) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
        }
    }
}

// A digitação avisa que o texto mudou; defineData não.
TEST(EditaDataNulaTest, EditadaSoPeloUsuario)
{
    EditaDataNula e;
    e.show();
    QSignalSpy editada(&e, &QLineEdit::textEdited);
    e.defineData(QDate(2013, 1, 2));
    EXPECT_EQ(editada.count(), 0);
    e.setFocus();
    e.selectAll();
    QTest::keyClicks(&e, QStringLiteral("03042013"));
    EXPECT_GT(editada.count(), 0);
    EXPECT_EQ(e.data(), QDate(2013, 4, 3));
}
