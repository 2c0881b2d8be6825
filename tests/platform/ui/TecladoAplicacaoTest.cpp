#include "platform/ui/TecladoAplicacao.h"

#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EnterProximoControle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// O meio do cursor do edit, nas coordenadas dele.
QPoint posicaoDoCursor(const QLineEdit* edit)
{
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

} // namespace

// Num edit com máscara, o que se digita logo que o foco chega entra nas posições livres da máscara, com o
// foco dado pelo programa, pelo Tab ou por um clique depois do texto (o edit vem com o cursor no fim da
// máscara, onde cada algarismo se perdia).
TEST(TecladoAplicacaoTest, DigitadoLogoQueOFocoChegaEntraNaMascara)
{
    TecladoAplicacao::instala();
    const struct
    {
        const char* nome;
        QString mascara;
        QString inicial;
        QString digitado;
        QString esperado;
    } casos[] = {
        {"número da licitação",
         QStringLiteral("99999/9999;_"),
         {},
         QStringLiteral("000772013"),
         QStringLiteral("00077/2013")},
        {"data", EditaDataNula::kMascara, {}, QStringLiteral("20062013"), QStringLiteral("20/06/2013")},
        {"data começada", EditaDataNula::kMascara, QStringLiteral("20"), QStringLiteral("062013"),
         QStringLiteral("20/06/2013")},
        {"CPF",
         QStringLiteral("999.999.999-99;_"),
         {},
         QStringLiteral("12345678909"),
         QStringLiteral("123.456.789-09")},
        {"código", QStringLiteral("999"), {}, QStringLiteral("12"), QStringLiteral("12 ")},
        {"código do Tribunal",
         QStringLiteral("9.9.99.99.99; "),
         {},
         QStringLiteral("31901100"),
         QStringLiteral("3.1.90.11.00")},
        {"código em maiúsculas",
         QStringLiteral(">AA-999;_"),
         {},
         QStringLiteral("pb123"),
         QStringLiteral("PB-123")},
    };
    enum class Foco
    {
        Programa,
        Tab,
        Clique
    };
    for (const auto& c : casos) {
        for (const Foco foco : {Foco::Programa, Foco::Tab, Foco::Clique}) {
            SCOPED_TRACE(std::string(c.nome) + (foco == Foco::Programa ? " pelo programa"
                                                : foco == Foco::Tab    ? " pelo Tab"
                                                                       : " pelo clique"));
            QWidget janela;
            auto* anterior = new QLineEdit(&janela);
            QLineEdit* edit = nullptr;
            if (c.mascara == EditaDataNula::kMascara) {
                edit = new EditaDataNula(&janela);
            } else {
                edit = new QLineEdit(&janela);
                edit->setInputMask(c.mascara);
            }
            edit->setFixedWidth(240);
            auto* layout = new QVBoxLayout(&janela);
            layout->addWidget(anterior);
            layout->addWidget(edit);
            janela.show();
            QApplication::setActiveWindow(&janela);
            anterior->setFocus();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
            edit->setText(c.inicial); // o cursor fica no fim da máscara
            ASSERT_EQ(edit->cursorPosition(), edit->displayText().size());

            switch (foco) {
            case Foco::Programa:
                edit->setFocus();
                break;
            case Foco::Tab:
                QTest::keyClick(anterior, Qt::Key_Tab);
                break;
            case Foco::Clique: {
                // Logo depois do fim do texto mostrado (antes do botão do calendário, na data).
                const int x = posicaoDoCursor(edit).x() + 8;
                ASSERT_LT(x, edit->width() - 40);
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
                break;
            }
            }
            ASSERT_EQ(QApplication::focusWidget(), edit);
            if (foco == Foco::Tab && !c.inicial.isEmpty()) {
                // Num edit já começado o Tab põe o cursor no início, para digitar por cima.
                EXPECT_EQ(edit->cursorPosition(), 0);
                continue;
            }
            QTest::keyClicks(edit, c.digitado);
            EXPECT_EQ(edit->displayText(), c.esperado);
        }
    }
}

// Um clique no meio do que já foi digitado deixa o cursor onde o usuário clicou (para corrigir um
// algarismo).
TEST(TecladoAplicacaoTest, CliqueNoTextoDigitadoFicaOndeFoi)
{
    TecladoAplicacao::instala();
    QLineEdit edit;
    edit.setInputMask(QStringLiteral("99999/9999;_"));
    edit.setText(QStringLiteral("123"));
    edit.show();
    QApplication::setActiveWindow(&edit);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setCursorPosition(1);
    const QPoint meio = posicaoDoCursor(&edit);
    edit.setCursorPosition(static_cast<int>(edit.displayText().size()));
    QTest::mouseClick(&edit, Qt::LeftButton, {}, meio);
    EXPECT_EQ(edit.cursorPosition(), 1);
    EXPECT_EQ(TecladoAplicacao::primeiraPosicaoLivre(&edit), 3);
}

// Enter (também o do teclado numérico) num botão com o foco, de pressionar ou de ferramenta (o "..." das
// pesquisas), o pressiona uma vez, numa janela comum, num diálogo (onde o botão já reagia ao Enter) e numa
// janela em que o Enter leva ao controle seguinte; nos outros controles o Enter continua levando adiante,
// e segurá-lo não repete a ação.
TEST(TecladoAplicacaoTest, EnterPressionaOBotaoComFoco)
{
    TecladoAplicacao::instala();
    const struct
    {
        const char* nome;
        bool dialogo;
        bool enterAdiante; // o Enter leva ao controle seguinte
    } casos[] = {
        {"janela comum", false, false},
        {"diálogo", true, false},
        {"janela com o Enter adiante", false, true},
    };
    for (const auto& [nome, dialogo, enterAdiante] : casos) {
        for (const bool ferramenta : {false, true}) {
            SCOPED_TRACE(std::string(nome) +
                         (ferramenta ? ", botão de ferramenta" : ", botão de pressionar"));
            std::unique_ptr<QWidget> janela(dialogo ? new QDialog : new QWidget);
            auto* edit = new QLineEdit(janela.get());
            QAbstractButton* botao = nullptr;
            if (ferramenta) {
                botao = new QToolButton(janela.get());
            } else {
                auto* pressionar = new QPushButton(janela.get());
                pressionar->setAutoDefault(dialogo);
                botao = pressionar;
            }
            botao->setText(QStringLiteral("Gerar"));
            auto* layout = new QVBoxLayout(janela.get());
            layout->addWidget(edit);
            layout->addWidget(botao);
            if (enterAdiante)
                EnterProximoControle::instala(janela.get());
            int cliques = 0;
            QObject::connect(botao, &QAbstractButton::clicked, [&] { ++cliques; });
            janela->show();
            QApplication::setActiveWindow(janela.get());
            edit->setFocus();
            ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));

            if (enterAdiante) {
                QTest::keyClick(edit, Qt::Key_Return);
                EXPECT_EQ(QApplication::focusWidget(), botao) << "Enter no edit leva ao botão";
                EXPECT_EQ(cliques, 0);
            }
            botao->setFocus();
            QTest::keyClick(botao, Qt::Key_Return);
            EXPECT_EQ(cliques, 1);
            QTest::keyClick(botao, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(cliques, 2);
            QKeyEvent repetido(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(botao, &repetido);
            EXPECT_EQ(cliques, 2) << "a repetição do Enter seguro";
            EXPECT_EQ(QApplication::focusWidget(), botao);
        }
    }
}

// O Enter num botão com o foco é decidido num só lugar, seja qual for a ordem em que as regras entraram:
// uma janela ganha o Enter adiante antes de o filtro da aplicação existir, a outra depois, com a regra
// posta em cada controle (também nos botões). Nas duas, o Enter no edit leva ao controle seguinte e o
// Enter num botão, de pressionar ou de ferramenta, o pressiona uma vez e deixa o foco nele.
TEST(TecladoAplicacaoTest, EnterNoBotaoNaoDependeDaOrdemDasRegras)
{
    struct Janela
    {
        QDialog dialogo;
        QLineEdit* edit = new QLineEdit(&dialogo);
        QPushButton* pressionar = new QPushButton(QStringLiteral("&Salvar"), &dialogo);
        QToolButton* ferramenta = new QToolButton(&dialogo);
        int cliquesPressionar = 0;
        int cliquesFerramenta = 0;

        Janela()
        {
            pressionar->setAutoDefault(false);
            ferramenta->setText(QStringLiteral("..."));
            auto* layout = new QVBoxLayout(&dialogo);
            layout->addWidget(edit);
            layout->addWidget(pressionar);
            layout->addWidget(ferramenta);
            QObject::connect(pressionar, &QPushButton::clicked, [this] { ++cliquesPressionar; });
            QObject::connect(ferramenta, &QToolButton::clicked, [this] { ++cliquesFerramenta; });
        }
    };
    Janela antes;
    EnterProximoControle::instala(&antes.dialogo);
    TecladoAplicacao::instala();
    Janela depois;
    for (QWidget* w : std::initializer_list<QWidget*>{depois.edit, depois.pressionar, depois.ferramenta})
        EnterProximoControle::instalaNoControle(w, EnterProximoControle::Setas::Sim);

    for (Janela* j : {&antes, &depois}) {
        SCOPED_TRACE(j == &antes ? "regra antes do filtro" : "regra depois do filtro, nos controles");
        j->dialogo.show();
        QApplication::setActiveWindow(&j->dialogo);
        j->edit->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j->dialogo));
        QTest::keyClick(j->edit, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), j->pressionar);
        QTest::keyClick(j->pressionar, Qt::Key_Return);
        EXPECT_EQ(j->cliquesPressionar, 1);
        EXPECT_EQ(QApplication::focusWidget(), j->pressionar);
        j->ferramenta->setFocus();
        QTest::keyClick(j->ferramenta, Qt::Key_Return);
        EXPECT_EQ(j->cliquesFerramenta, 1);
        EXPECT_EQ(QApplication::focusWidget(), j->ferramenta);
        EXPECT_EQ(j->cliquesPressionar, 1);
        j->dialogo.hide();
    }
}
