#include "platform/ui/EditaDataOpcional.h"
#include "platform/ui/SetasEntreControles.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// O campo de data aceita ficar vazio, lê "dd/mm/aaaa" e distingue o vazio de um texto que não é data.
TEST(EditaDataOpcionalTest, VazioDataEDataInvalida)
{
    EditaDataOpcional e;
    EXPECT_TRUE(e.texto().isEmpty());
    EXPECT_FALSE(e.data().has_value());
    EXPECT_TRUE(e.valida());

    e.defineData(QDate(2013, 6, 5));
    EXPECT_EQ(e.texto(), QStringLiteral("05/06/2013"));
    EXPECT_EQ(e.data(), QDate(2013, 6, 5));

    e.edit()->setText(QStringLiteral("31/02/2013"));
    ASSERT_TRUE(e.data().has_value());
    EXPECT_FALSE(e.data()->isValid());
    EXPECT_FALSE(e.valida());

    e.edit()->setText(QStringLiteral("12/0"));
    EXPECT_FALSE(e.valida());

    e.defineData(QDate());
    EXPECT_TRUE(e.texto().isEmpty());
    EXPECT_TRUE(e.valida());
    EXPECT_EQ(e.botao()->focusPolicy(), Qt::NoFocus);
}

// Só a digitação avisa que a data mudou; defineData não.
TEST(EditaDataOpcionalTest, EditadaSoPeloUsuario)
{
    EditaDataOpcional e;
    e.show();
    QSignalSpy editada(&e, &EditaDataOpcional::editada);
    e.defineData(QDate(2013, 1, 2));
    EXPECT_EQ(editada.count(), 0);
    e.edit()->setFocus();
    e.edit()->selectAll();
    QTest::keyClicks(e.edit(), QStringLiteral("03042013"));
    EXPECT_GT(editada.count(), 0);
    EXPECT_EQ(e.data(), QDate(2013, 4, 3));
}

// Enter e seta para baixo vão ao próximo controle da ordem de tabulação, seta para cima ao anterior; o
// Enter não chega ao controle (nem ao botão padrão do diálogo).
TEST(SetasEntreControlesTest, EnterEBaixoAvancamCimaVolta)
{
    QDialog janela;
    auto* a = new QLineEdit(&janela);
    auto* data = new EditaDataOpcional(&janela);
    auto* b = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(a);
    layout->addWidget(data);
    layout->addWidget(b);
    QDialog::setTabOrder(a, data->edit());
    QDialog::setTabOrder(data->edit(), b);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(data->edit()), static_cast<QWidget*>(b)})
        SetasEntreControles::instala(w);
    bool aceito = false;
    QObject::connect(&janela, &QDialog::accepted, [&] { aceito = true; });
    QSignalSpy enter(a, &QLineEdit::returnPressed);
    janela.show();
    QApplication::setActiveWindow(&janela);
    a->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), data->edit());
    EXPECT_EQ(enter.count(), 0);
    QTest::keyClick(data->edit(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), data->edit());
    QTest::keyClick(data->edit(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_FALSE(aceito);
    // Outras teclas seguem para o controle.
    QTest::keyClicks(a, QStringLiteral("x"));
    EXPECT_EQ(a->text(), QStringLiteral("x"));
}
