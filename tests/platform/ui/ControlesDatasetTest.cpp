/*
 * Tests ControlesDataset, which binds ordinary Qt widgets to named fields of a Dataset and keeps
 * the two in step. Each fixture builds one window whose six controls are bound field by field with
 * the liga* calls, then defineDataset attaches the record source. atualiza copies the current
 * record into the controls. Typing, as the tests show, writes into the record straight away. The
 * tests cover insertion, masks, truncated list items, null dates and values, Enter moving focus,
 * the currency grid with its delete prompt, and the memo's composition and length limits.
 */
#include "platform/ui/ControlesDataset.h"

#include "AmbienteTeste.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EditaValor.h"
#include "platform/ui/EnterProximoControle.h"
#include "platform/ui/GradeDataset.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The first item is longer than MODALIDADE's 30 characters, so choosing it must store a truncated
// value, and reading that value back must still select this item.
const QStringList kItens{QStringLiteral("0 - Pregão (Eletrônico e Pressencial)"),
                         QStringLiteral("1 - Concorrência")};

class ControlesDatasetTest : public ::testing::Test
{
protected:
    // Each field is given as name, type and size first. NUMERO has size 10, which matches the ten
    // positions of the mask "99999/9999" set below.
    ControlesDatasetTest()
        : ds({{QStringLiteral("EMPRESA"), TipoCampo::Inteiro, 0, 0, true},
              {QStringLiteral("NUMERO"), TipoCampo::Texto, 10, 0, true},
              {QStringLiteral("MODALIDADE"), TipoCampo::Texto, 30, 0, true},
              {QStringLiteral("DATAHOMO"), TipoCampo::Data},
              {QStringLiteral("VALOR"), TipoCampo::Real},
              {QStringLiteral("DESCRICAO"), TipoCampo::Texto, 250}})
    {
        // The layout parents every widget to janela, so the window deletes them. The raw pointers
        // below are never deleted by the fixture.
        auto* layout = new QVBoxLayout(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{empresa, numero, modalidade, data, valor, memo})
            layout->addWidget(w);
        // 9 marks a digit slot and _ is the blank shown for an empty slot. The slash is a literal
        // the mask keeps.
        numero->setInputMask(QStringLiteral("99999/9999;_"));
        controles.ligaTexto(empresa, QStringLiteral("EMPRESA"));
        controles.ligaTexto(numero, QStringLiteral("NUMERO"));
        controles.ligaLista(modalidade, QStringLiteral("MODALIDADE"), kItens);
        controles.ligaData(data, QStringLiteral("DATAHOMO"));
        controles.ligaValor(valor, QStringLiteral("VALOR"));
        controles.ligaMemo(memo, QStringLiteral("DESCRICAO"));
        // The dataset is attached only after every control is bound.
        controles.defineDataset(&ds);
    }

    Dataset ds;
    QDialog janela;
    QLineEdit* empresa = new QLineEdit;
    QLineEdit* numero = new QLineEdit;
    QComboBox* modalidade = new QComboBox;
    EditaDataNula* data = new EditaDataNula;
    EditaValor* valor = new EditaValor;
    QPlainTextEdit* memo = new QPlainTextEdit;
    // Declared last, so it is destroyed first: before janela deletes the bound widgets and before
    // ds goes away.
    ControlesDataset controles;
};

} // namespace

// While the record is in insertion, each control writes its field as the user types, with no
// explicit post per control.
TEST_F(ControlesDatasetTest, DigitadoVaiAoRegistroEmInsercao)
{
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    ASSERT_TRUE(ds.acrescenta());
    controles.atualiza();
    EXPECT_TRUE(empresa->text().isEmpty());
    EXPECT_EQ(modalidade->currentIndex(), -1);

    empresa->setFocus();
    QTest::keyClicks(empresa, QStringLiteral("12"));
    numero->setFocus();
    numero->setCursorPosition(0);
    // With the cursor at the first slot, the nine digits fill 00012 and 2013, and the mask steps
    // over the slash.
    QTest::keyClicks(numero, QStringLiteral("000122013"));
    modalidade->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, because Qt emits that signal only for user
    // choices. The test emits it by hand, as a click would.
    emit modalidade->activated(0);
    data->setFocus();
    data->setCursorPosition(0);
    QTest::keyClicks(data, QStringLiteral("15032013"));
    valor->setFocus();
    // The value is typed in Brazilian format, with a dot for thousands and a comma for decimals,
    // so this text becomes 1234.5.
    QTest::keyClicks(valor, QStringLiteral("1.234,5"));
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Objeto"));

    EXPECT_EQ(ds.estado(), EstadoDataset::Insercao);
    EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")), Valor(12));
    EXPECT_EQ(ds.campo(QStringLiteral("NUMERO")), Valor(QStringLiteral("00012/2013"))) << "a barra é gravada";
    EXPECT_EQ(ds.campo(QStringLiteral("MODALIDADE")), Valor(QStringLiteral("0 - Pregão (Eletrônico e Press")))
        << "o item é cortado no tamanho do campo";
    EXPECT_EQ(ds.campo(QStringLiteral("DATAHOMO")), Valor(QDate(2013, 3, 15)));
    EXPECT_EQ(ds.campo(QStringLiteral("VALOR")), Valor(1234.5));
    EXPECT_EQ(ds.campo(QStringLiteral("DESCRICAO")), Valor(QStringLiteral("Objeto")));
    // Posting turns the inserted record into one pending change.
    ds.posta();
    EXPECT_EQ(ds.pendentes(), 1);

    // Os valores gravados voltam aos controles; o valor cortado mostra o seu item, sem item a mais.
    controles.atualiza();
    // The stored 30-character prefix is matched back to the full item, and no extra item is added
    // for it.
    EXPECT_EQ(modalidade->currentText(), QStringLiteral("0 - Pregão (Eletrônico e Pressencial)"));
    EXPECT_EQ(modalidade->count(), kItens.size());
    EXPECT_EQ(valor->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(data->text(), QStringLiteral("15/03/2013"));
}

TEST_F(ControlesDatasetTest, MascaraIncompletaDataVaziaEValorApagado)
{
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // Valor() is a null DESCRICAO. The list field gets the second item, which fits.
    ds.adicionaLinha({1, QStringLiteral("00001/2013"), kItens[1], QDate(2013, 1, 8), 8000.0, Valor()});
    controles.atualiza();
    EXPECT_EQ(numero->displayText(), QStringLiteral("00001/2013"));
    EXPECT_EQ(data->data(), QDate(2013, 1, 8));

    // Brancos da máscara não são algarismos: 12/2013 grava "12" e a barra, sem sublinhados.
    numero->setFocus();
    numero->selectAll();
    QTest::keyClick(numero, Qt::Key_Delete);
    numero->setCursorPosition(0);
    QTest::keyClicks(numero, QStringLiteral("12/2013"));
    // Only the leading "12", the "/2013" part and the absence of blanks are checked. Where exactly
    // the slash lands is left open.
    const QString gravado = ds.texto(QStringLiteral("NUMERO"));
    EXPECT_FALSE(gravado.contains(u'_')) << gravado.toStdString();
    EXPECT_TRUE(gravado.startsWith(QStringLiteral("12"))) << gravado.toStdString();
    EXPECT_TRUE(gravado.contains(QStringLiteral("/2013"))) << gravado.toStdString();

    // Data apagada (vai ao registro quando a edição termina) e valor apagado ficam nulos.
    data->setFocus();
    data->selectAll();
    QTest::keyClick(data, Qt::Key_Delete);
    // The cleared date is not written while the date control still has focus.
    EXPECT_EQ(ds.campo(QStringLiteral("DATAHOMO")), Valor(QDate(2013, 1, 8)));
    valor->setFocus();
    // Moving focus to valor ends the date edit, and only then does the date field become null.
    EXPECT_TRUE(ds.campo(QStringLiteral("DATAHOMO")).nulo());
    valor->selectAll();
    QTest::keyClick(valor, Qt::Key_Delete);
    // Unlike the date, the cleared value becomes null at once.
    EXPECT_TRUE(ds.campo(QStringLiteral("VALOR")).nulo());

    // Sem registro, os controles ficam vazios e nada é gravado.
    ds.cancela();
    controles.defineDataset(nullptr);
    // The mask keeps its literal slash even when empty, so the slash is removed before checking.
    EXPECT_TRUE(numero->text().remove(u'/').trimmed().isEmpty());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(ControlesDatasetTest, EnterLevaAoControleSeguinte)
{
    // Enter is handled window-wide: it moves focus on instead of reaching the control. Without
    // that, the memo would insert a newline.
    EnterProximoControle::instala(&janela);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // The window is made active so that setFocus and the key clicks reach the widgets.
    janela.activateWindow();
    empresa->setFocus();
    QTest::keyClick(empresa, Qt::Key_Return);
    EXPECT_TRUE(numero->hasFocus());
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_FALSE(memo->toPlainText().contains(u'\n')) << "a tecla não chega ao controle";
    EXPECT_FALSE(memo->hasFocus());
}

// In the currency grid, 1234.5 is shown as "R$ 1.234,50" and a null is shown as empty. Currency
// text typed back into a cell is parsed into a real.
TEST(GradeMoeda, MoedaEValorRealDigitadoEExclusaoComPergunta)
{
    // Records every message box shown during the test and answers it with resposta, so no real
    // dialog blocks the test.
    GravadorMensagens gravador;
    Dataset ds({{QStringLiteral("NOME"), TipoCampo::Texto, 20}, {QStringLiteral("VALOR"), TipoCampo::Real}});
    ds.adicionaLinha({QStringLiteral("um"), 1234.5});
    ds.adicionaLinha({QStringLiteral("dois"), Valor()});
    DatasetModel modelo(ds);
    modelo.defineMoeda(QStringLiteral("VALOR"));
    modelo.defineEditaveis({QStringLiteral("VALOR")});
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(modelo.data(modelo.index(1, 1)).toString(), QString());
    ASSERT_TRUE(modelo.setData(modelo.index(1, 1), QStringLiteral("R$ 2.000,25")));
    EXPECT_EQ(ds.valor(1, 1), Valor(2000.25));

    GradeDataset grade;
    grade.defineModelo(&modelo);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    grade.setCurrentIndex(modelo.index(0, 0));
    gravador.resposta = mensagem::Nao;
    // Ctrl+Delete asks before deleting. With the answer No, the row stays.
    QTest::keyClick(&grade, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto, kPerguntaExclusao);
    EXPECT_EQ(modelo.rowCount(), 2) << "Não mantém o registro";
    gravador.resposta = mensagem::Sim;
    QTest::keyClick(&grade, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(modelo.rowCount(), 1);
    // After deleting row 0, the current record is the remaining "dois".
    EXPECT_EQ(ds.texto(QStringLiteral("NOME")), QStringLiteral("dois"));
}

// O memo ligado compõe o que recebe e recusa o caractere que a base não guarda, como os edits.
TEST_F(ControlesDatasetTest, MemoCompostoERecusaCaractere)
{
    GravadorMensagens gravador;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    ASSERT_TRUE(ds.acrescenta());
    controles.atualiza();
    memo->setFocus();
    // Sends a key event with key code 0 and only text, as an input method delivers a single
    // character that has no key of its own.
    const auto tecla = [this](const QString& texto) {
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, texto);
        QApplication::sendEvent(memo, &aperta);
    };
    QTest::keyClicks(memo, QStringLiteral("PONTE"));
    // A combining acute accent typed after E is composed into É inside the memo.
    tecla(QStringLiteral("\u0301"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("PONTÉ"));
    // This character has no byte in the database's encoding, so it is dropped. The next letter is
    // still accepted.
    tecla(QStringLiteral("\u4E2D"));
    QTest::keyClicks(memo, QStringLiteral("S"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("PONTÉS"));
    EXPECT_EQ(ds.campo(QStringLiteral("DESCRICAO")), Valor(QStringLiteral("PONTÉS")));
    // The warning is shown later, not during the key event, so pending events must run before the
    // recorder sees it.
    QApplication::processEvents();
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_TRUE(
        gravador.caixas[0].texto.startsWith(QStringLiteral("O caractere \"\u4E2D\" não pode ser gravado")))
        << gravador.caixas[0].texto.toStdString();
}

// O memo ligado a um campo de 250 caracteres não aceita o 251º, nem digitado nem colado: o que o usuário
// vê é o que vai à base, sem corte na gravação, e o aviso nomeia o campo e o tamanho.
TEST_F(ControlesDatasetTest, MemoRecusaTextoMaiorQueOCampo)
{
    GravadorMensagens gravador;
    memo->setProperty("rotulo", QStringLiteral("Descrição do Objeto"));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    ASSERT_TRUE(ds.acrescenta());
    controles.atualiza();
    memo->setFocus();
    // 248 letters plus "\n" and "b" make exactly 250 characters, the field's size.
    const QString cheio = QString(248, u'a') + QStringLiteral("\nb");
    memo->insertPlainText(cheio);
    QTest::keyClicks(memo, QStringLiteral("XYZ"));
    EXPECT_EQ(memo->toPlainText(), cheio);
    // Each of X, Y and Z is refused, so the cursor stays at 250.
    EXPECT_EQ(memo->textCursor().position(), 250);
    memo->insertPlainText(QStringLiteral("colado"));
    EXPECT_EQ(memo->toPlainText(), cheio);
    EXPECT_EQ(ds.campo(QStringLiteral("DESCRICAO")), Valor(cheio));
    // Three refused keystrokes and one refused paste produce a single warning box, which names the
    // control's rotulo property and the size 250.
    QApplication::processEvents();
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto,
              QStringLiteral(
                  "\"Descrição do Objeto\" guarda no máximo 250 caracteres.\rO texto ficou como estava."));

    // Apagar e digitar de novo dentro do tamanho continua valendo.
    QTest::keyClick(memo, Qt::Key_Backspace);
    // Backspace leaves 249 characters, so one more fits and is written to the field.
    QTest::keyClicks(memo, QStringLiteral("c"));
    EXPECT_EQ(ds.campo(QStringLiteral("DESCRICAO")), Valor(cheio.chopped(1) + u'c'));
}
