#include "platform/ui/EditaDataNula.h"
#include "platform/ui/SetasEntreControles.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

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

// Enter e seta para baixo vão ao próximo controle da ordem de tabulação, seta para cima ao anterior; o
// Enter não chega ao controle (nem ao botão padrão do diálogo).
TEST(SetasEntreControlesTest, EnterEBaixoAvancamCimaVolta)
{
    QDialog janela;
    auto* a = new QLineEdit(&janela);
    auto* data = new EditaDataNula(&janela);
    auto* b = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(a);
    layout->addWidget(data);
    layout->addWidget(b);
    QDialog::setTabOrder(a, data);
    QDialog::setTabOrder(data, b);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(data), static_cast<QWidget*>(b)})
        SetasEntreControles::instala(w);
    bool aceito = false;
    QObject::connect(&janela, &QDialog::accepted, [&] { aceito = true; });
    QSignalSpy enter(a, &QLineEdit::returnPressed);
    janela.show();
    QApplication::setActiveWindow(&janela);
    a->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), data);
    EXPECT_EQ(enter.count(), 0);
    QTest::keyClick(data, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), data);
    QTest::keyClick(data, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_FALSE(aceito);
    // Outras teclas seguem para o controle.
    QTest::keyClicks(a, QStringLiteral("x"));
    EXPECT_EQ(a->text(), QStringLiteral("x"));
}
