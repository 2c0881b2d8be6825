#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EnterProximoControle.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// Enter e seta para baixo vão ao próximo controle da ordem de tabulação, seta para cima ao anterior; o
// Enter não chega ao controle (nem ao botão padrão do diálogo).
TEST(EnterProximoControleTest, EnterEBaixoAvancamCimaVoltaNosControles)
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
        EnterProximoControle::instalaNoControle(w, EnterProximoControle::Setas::Sim);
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

// Instalado na janela, só o Enter avança (as setas ficam com o controle, como numa grade); instalado num
// controle com setas, a seta com Shift segue para o controle.
TEST(EnterProximoControleTest, SetasSoQuandoPedidasESemModificador)
{
    QDialog janela;
    auto* a = new QLineEdit(&janela);
    auto* b = new QLineEdit(&janela);
    auto* c = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(c);
    EnterProximoControle::instala(&janela);
    EnterProximoControle::instalaNoControle(c, EnterProximoControle::Setas::Sim);
    janela.show();
    QApplication::setActiveWindow(&janela);
    a->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    QTest::keyClick(a, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), a);
    QTest::keyClick(a, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), b);
}
