/*
 * Tests edicao::aoGravar and edicao::aoDescartar, which wire a window's save and discard buttons
 * so that edits still in progress are checked before saving. In a date or value control, or in an
 * open grid cell, refused text shows a warning, keeps focus and blocks the save. Discarding runs
 * without checking and silences that window's pending warnings. The fixture has one record in
 * insertion bound to a date and a value control, and a grid over one posted row. The tests trigger
 * saves through the button's shortcut, clicks and focus changes.
 */
#include "platform/ui/EdicaoPendente.h"

#include "AmbienteTeste.h"
#include "Atalho.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/ControlesDataset.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EditaValor.h"
#include "platform/ui/GradeDataset.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Uma janela de cadastro pequena: data e valor ligados a um registro, uma grade com um inteiro de 4
// bytes e um valor do Tribunal, e os botões que gravam e que descartam.
class EdicaoPendenteTest : public ::testing::Test
{
protected:
    // The members are built in declaration order: ds, then linhas, then modelo. modelo takes
    // linhas, so linhas must be declared before it.
    EdicaoPendenteTest()
        : ds({{QStringLiteral("DATAHOMO"), TipoCampo::Data}, {QStringLiteral("VALOR"), TipoCampo::Real}}),
          linhas(
              {{QStringLiteral("CODIGO"), TipoCampo::Inteiro}, {QStringLiteral("VALOR"), TipoCampo::Real}}),
          modelo(linhas)
    {
        auto* form = new QFormLayout(&janela);
        form->addRow(QStringLiteral("Data de Homologação"), data);
        form->addRow(QStringLiteral("Valor Licitado:"), valor);
        form->addRow(grade);
        form->addRow(salvar);
        form->addRow(cancelar);
        // Limits the value to 13 digits before the comma: 1234567890123,45 passes,
        // 12345678901234,56 is refused.
        valor->defineAlgarismos(13);
        controles.ligaData(data, QStringLiteral("DATAHOMO"));
        controles.ligaValor(valor, QStringLiteral("VALOR"));
        // ds is put into insertion before it is attached, so the controls are bound to a record
        // that can be edited.
        ds.acrescenta();
        controles.defineDataset(&ds);

        // 4 bytes gives CODIGO the range -2147483648 to 2147483647 quoted in the cell warning. The
        // labels are the names the warnings use.
        linhas.definicao(QStringLiteral("CODIGO")).bytes = 4;
        linhas.definicao(QStringLiteral("CODIGO")).rotulo = QStringLiteral("Env. SAGRES");
        // The leading space is not in the warning text, which names the field "VALOR".
        linhas.definicao(QStringLiteral("VALOR")).rotulo = QStringLiteral(" VALOR");
        linhas.acrescenta();
        linhas.defineValor(QStringLiteral("CODIGO"), Valor(7));
        linhas.defineValor(QStringLiteral("VALOR"), Valor(10.5));
        linhas.posta();
        // Posting alone does not update the grid; reloading makes the model see the new row.
        modelo.recarrega();
        modelo.defineEditaveis({QStringLiteral("CODIGO"), QStringLiteral("VALOR")});
        modelo.defineMoeda(QStringLiteral("VALOR"));
        modelo.defineAlgarismos(QStringLiteral("VALOR"), 13);
        grade->defineModelo(&modelo);

        // Counts saves. A save whose pending edit is refused never reaches this callback.
        edicao::aoGravar(salvar, &janela, [this] { ++gravacoes; });
        edicao::aoDescartar(cancelar, &janela, [this] {
            ++cancelamentos;
            data->setEnabled(false); // como o modo de consulta: o foco sai da data recusada
        });
    }

    // The shortcuts and focus checks need the window shown and active.
    void SetUp() override
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    // Opens the editor of row 0 in the given column and selects all its text, so typed keys
    // replace the cell. EXPECT_NE is used instead of ASSERT_NE, because gtest's ASSERT macros only
    // work in functions that return void.
    QLineEdit* abreCelula(int coluna)
    {
        grade->setFocus();
        const QModelIndex celula = modelo.index(0, coluna);
        grade->setCurrentIndex(celula);
        grade->edit(celula);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_NE(editor, nullptr);
        if (editor)
            editor->selectAll();
        return editor;
    }

    // Declared first, so it is created before any widget and outlives all of them.
    GravadorMensagens msgs;
    Dataset ds;
    Dataset linhas;
    DatasetModel modelo;
    QDialog janela;
    EditaDataNula* data = new EditaDataNula;
    EditaValor* valor = new EditaValor;
    GradeDataset* grade = new GradeDataset;
    QPushButton* salvar = new QPushButton(QStringLiteral("&Salvar"));
    QPushButton* cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    ControlesDataset controles;
    int gravacoes = 0;
    int cancelamentos = 0;
};

} // namespace

// O atalho do botão não tira o foco da data: a data digitada vai ao registro antes da gravação, e a
// recusada não deixa gravar.
TEST_F(EdicaoPendenteTest, AtalhoGravaADataAindaEmEdicao)
{
    data->setFocus();
    data->setCursorPosition(0);
    // The eight digits fill dd/mm/aaaa as 20/06/2013.
    QTest::keyClicks(data, QStringLiteral("20062013"));
    EXPECT_TRUE(ds.campo(QStringLiteral("DATAHOMO")).nulo()) << "nada vai ao registro enquanto se digita";
    // The shortcut fires while the date still has focus. The date in progress is written before
    // the save callback runs.
    acionaAtalho(data, Qt::Key_S);
    QApplication::processEvents();
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(ds.campo(QStringLiteral("DATAHOMO")), Valor(QDate(2013, 6, 20)));
    EXPECT_TRUE(msgs.caixas.empty());

    data->setFocus();
    data->setCursorPosition(0);
    QTest::keyClicks(data, QStringLiteral("31022013"));
    // 31/02/2013 does not exist. The click is refused, the record keeps 20/06/2013, and focus
    // returns to the date.
    salvar->click();
    QApplication::processEvents();
    EXPECT_EQ(gravacoes, 1) << "a data inexistente não grava";
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto,
              QStringLiteral("A data 31/02/2013 em \"Data de Homologação\" não existe.\r"
                             "Digite uma data válida (dd/mm/aaaa) ou apague a data."));
    EXPECT_EQ(ds.campo(QStringLiteral("DATAHOMO")), Valor(QDate(2013, 6, 20)));
    EXPECT_EQ(QApplication::focusWidget(), data);
}

// Depois da recusa, o cancelar (pelo atalho ou pelo mouse) descarta sem conferir: nenhuma caixa nova, e
// as teclas seguintes vão à janela.
TEST_F(EdicaoPendenteTest, CancelarDepoisDaRecusaNaoConfere)
{
    // The discard callback disables the date, so each pass enables it again and clears the
    // recorded boxes first.
    for (const bool atalho : {true, false}) {
        SCOPED_TRACE(atalho ? "atalho" : "mouse");
        data->setEnabled(true);
        msgs.caixas.clear();
        data->setFocus();
        data->setCursorPosition(0);
        QTest::keyClicks(data, QStringLiteral("31022013"));
        acionaAtalho(data, Qt::Key_S);
        QApplication::processEvents();
        ASSERT_EQ(msgs.caixas.size(), 1u);
        ASSERT_EQ(QApplication::focusWidget(), data);
        const int antes = cancelamentos;
        if (atalho)
            acionaAtalho(data, Qt::Key_C);
        else
            QTest::mouseClick(cancelar, Qt::LeftButton);
        QApplication::processEvents();
        // Exactly one discard runs, no second warning or modal dialog appears, and focus stays in
        // the window. Nothing is ever saved.
        EXPECT_EQ(cancelamentos, antes + 1);
        EXPECT_EQ(msgs.caixas.size(), 1u) << "nenhuma caixa depois do cancelar";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), &janela) << "as teclas seguintes vão à janela";
        EXPECT_EQ(gravacoes, 0);
    }
}

// Um valor que vai a um campo V(16) do Tribunal, digitado tecla a tecla no edit e na célula: sem sinal,
// com até 13 algarismos antes da vírgula e ponto só de milhar; o recusado deixa o valor como estava, com
// aviso que nomeia o campo, e não deixa gravar.
TEST_F(EdicaoPendenteTest, ValorDoTribunalSemSinalECom13Algarismos)
{
    // %1 is the control's label for the edit and the column label for the cell.
    const QString negativo = QStringLiteral(
        "\"%1\" não aceita valor negativo.\rDigite o valor sem o sinal de menos; o valor ficou como estava.");
    const QString algarismos = QStringLiteral("\"%1\" guarda no máximo 13 algarismos antes da vírgula.\r"
                                              "Digite um valor menor; o valor ficou como estava.");
    // %2: o texto digitado.
    const QString milhar = QStringLiteral(
        "\"%1\" não aceita \"%2\": o ponto só separa os milhares, em grupos de três algarismos.\rDigite o "
        "valor com vírgula antes dos centavos, como 1.500,25; o valor ficou como estava.");
    const struct
    {
        const char* teclas;
        // gravado is the expected stored value. On refusal the edit keeps 77 and the cell keeps
        // 10.5.
        double gravado; // -1: fica o que estava
        const QString& aviso;
    } casos[] = {
        {"-1500,25", -1, negativo},
        {"-500,00", -1, negativo},
        {"1234567890123,45", 1234567890123.45, QString()},
        {"12345678901234,56", -1, algarismos},
        {"0", 0, QString()},
        {"0,00", 0, QString()},
        {"1.500,25", 1500.25, QString()},
        {"9.999.999.999.999,99", 9999999999999.99, QString()},
        {"12.500.000", 12500000, QString()},
        {"1.500", 1500, QString()},
        {"1,5", 1.5, QString()},
        {"12.5", -1, milhar},
        {"1500.25", -1, milhar},
        {"1.50", -1, milhar},
        {"1..500", -1, milhar},
        {".5", -1, milhar},
        {"1.5000", -1, milhar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        const QString teclas = QString::fromLatin1(c.teclas);
        // Only the thousands template has %2, which is filled with the typed text.
        const auto aviso = [&](const QString& campo) {
            return c.aviso.contains(QStringLiteral("%2")) ? c.aviso.arg(campo, teclas) : c.aviso.arg(campo);
        };

        // The field is reset to 77 and reloaded before each case, and selectAll makes the typed
        // keys replace that text.
        ds.defineValor(QStringLiteral("VALOR"), Valor(77.0));
        controles.atualiza();
        msgs.caixas.clear();
        const int antesDoEdit = gravacoes;
        valor->setFocus();
        valor->selectAll();
        QTest::keyClicks(valor, teclas);
        acionaAtalho(valor, Qt::Key_S);
        QApplication::processEvents();
        EXPECT_EQ(ds.campo(QStringLiteral("VALOR")).real(), c.gravado < 0 ? 77.0 : c.gravado) << "edit";
        EXPECT_EQ(gravacoes, antesDoEdit + (c.aviso.isEmpty() ? 1 : 0)) << "edit";
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(msgs.caixas.empty());
        } else {
            ASSERT_EQ(msgs.caixas.size(), 1u);
            EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(msgs.caixas[0].texto, aviso(QStringLiteral("Valor Licitado")));
            EXPECT_EQ(valor->text(), teclas) << "o texto recusado fica para ser corrigido";
            EXPECT_EQ(QApplication::focusWidget(), valor);
            // Clearing keeps the refused text from being checked again when focus moves to the
            // grid below.
            valor->clear();
        }

        // The cell's row goes back to 10.5 and is posted, so each case starts from the same value.
        linhas.defineValor(QStringLiteral("VALOR"), Valor(10.5));
        linhas.posta();
        msgs.caixas.clear();
        const int antes = gravacoes;
        QLineEdit* editor = abreCelula(1);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, teclas);
        acionaAtalho(editor, Qt::Key_S);
        QApplication::processEvents();
        // The same keys typed into the cell follow the same rules as the edit, and give the same
        // result.
        EXPECT_EQ(linhas.campo(QStringLiteral("VALOR")).real(), c.gravado < 0 ? 10.5 : c.gravado) << "célula";
        EXPECT_EQ(gravacoes, antes + (c.aviso.isEmpty() ? 1 : 0));
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(msgs.caixas.empty());
        } else {
            ASSERT_EQ(msgs.caixas.size(), 1u);
            EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(msgs.caixas[0].texto, aviso(QStringLiteral("VALOR")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // a célula reaberta: desiste
        }
    }
}

// O valor ou a data recusados voltam ao campo selecionados, pelo atalho que grava ou ao sair do campo: o
// que se digita depois do aviso toma o lugar do recusado, e a gravação seguinte leva só isso.
TEST_F(EdicaoPendenteTest, RecusadoVoltaSelecionadoParaSerDigitadoPorCima)
{
    const struct
    {
        const char* nome;
        QLineEdit* edit;
        const char* recusado;
        const char* digitado;
        Valor gravado;
    } casos[] = {
        {"valor", valor, "-5", "7", Valor(7.0)},
        {"data", data, "31022013", "28022013", Valor(QDate(2013, 2, 28))},
    };
    for (const bool saindoDoCampo : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (saindoDoCampo ? ", saindo do campo" : ", pelo atalho"));
            msgs.caixas.clear();
            const int antes = gravacoes;
            c.edit->setFocus();
            c.edit->selectAll();
            QTest::keyClicks(c.edit, QString::fromLatin1(c.recusado));
            if (saindoDoCampo)
                QTest::keyClick(c.edit, Qt::Key_Tab);
            else
                acionaAtalho(c.edit, Qt::Key_S);
            // A warning raised on Tab may arrive after the key click returns, so the test waits
            // for it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !msgs.caixas.empty(); }));
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), c.edit);
            // The whole refused text comes back selected, so the next keys replace it rather than
            // being added to it.
            EXPECT_EQ(c.edit->selectedText(), c.edit->text());

            QTest::keyClicks(c.edit, QString::fromLatin1(c.digitado));
            acionaAtalho(c.edit, Qt::Key_S);
            QApplication::processEvents();
            // Only the first warning was recorded; the corrected text saves once and stores only
            // what was typed after the warning.
            EXPECT_EQ(msgs.caixas.size(), 1u) << "nenhuma outra recusa";
            EXPECT_EQ(gravacoes, antes + 1);
            EXPECT_EQ(ds.campo(c.edit == data ? QStringLiteral("DATAHOMO") : QStringLiteral("VALOR")),
                      c.gravado);
        }
    }
}

// Um inteiro que a coluna não guarda é recusado na célula, com a faixa da coluna, e não na gravação.
TEST_F(EdicaoPendenteTest, InteiroForaDaFaixaDaColuna)
{
    // Cases: one above the 4-byte maximum, one just below the minimum, and one past even the
    // 64-bit range.
    for (const char* teclas : {"99999999999", "-2147483649", "99999999999999999999"}) {
        SCOPED_TRACE(teclas);
        msgs.caixas.clear();
        QLineEdit* editor = abreCelula(0);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(teclas));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(50); // o Enter grava a célula na fila, e o aviso vem depois
        // The refused number leaves CODIGO at 7. The warning comes on Enter, not when saving.
        EXPECT_EQ(linhas.campo(QStringLiteral("CODIGO")), Valor(7));
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto,
                  QStringLiteral("O valor \"%1\" não cabe em \"Env. SAGRES\".\rDigite um "
                                 "número de -2147483648 a 2147483647.")
                      .arg(QString::fromLatin1(teclas)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QLineEdit* editor = abreCelula(0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("2147483647"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(50);
    // The maximum 4-byte value fits and is stored.
    EXPECT_EQ(linhas.campo(QStringLiteral("CODIGO")), Valor(qint64{2147483647}));
}

// Os avisos de digitação são de cada janela: "&Cancelar" numa janela cala os avisos ainda pendentes nela,
// mas não o de outra janela aberta (a data inexistente deixada no edit, o número que não cabe na célula).
TEST(EdicaoPendenteJanelas, CancelarCalaSoOsAvisosDaPropriaJanela)
{
    // Each instance is a separate window with its own one-column grid over one posted row holding
    // 7.
    struct Janela
    {
        Dataset linhas{{{QStringLiteral("CODIGO"), TipoCampo::Inteiro}}};
        DatasetModel modelo{linhas};
        QDialog janela;
        EditaDataNula* data = new EditaDataNula;
        QLineEdit* outro = new QLineEdit;
        GradeDataset* grade = new GradeDataset;
        QPushButton* cancelar = new QPushButton(QStringLiteral("&Cancelar"));
        int cancelamentos = 0;

        Janela()
        {
            auto* form = new QFormLayout(&janela);
            form->addRow(QStringLiteral("Data de Homologação"), data);
            form->addRow(QStringLiteral("Outro:"), outro);
            form->addRow(grade);
            form->addRow(cancelar);
            linhas.definicao(QStringLiteral("CODIGO")).bytes = 4;
            linhas.definicao(QStringLiteral("CODIGO")).rotulo = QStringLiteral("Env. SAGRES");
            linhas.acrescenta();
            linhas.defineValor(QStringLiteral("CODIGO"), Valor(7));
            linhas.posta();
            modelo.recarrega();
            modelo.defineEditaveis({QStringLiteral("CODIGO")});
            grade->defineModelo(&modelo);
            edicao::aoDescartar(cancelar, &janela, [this] { ++cancelamentos; });
        }

        void ativa()
        {
            janela.show();
            QApplication::setActiveWindow(&janela);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        }
    };
    const struct
    {
        const char* nome;
        // Deixa o aviso pendente: o que foi digitado sai do controle para outro da mesma janela.
        void (*digita)(Janela&);
        const char* aviso;
    } casos[] = {
        {"data",
         [](Janela& j) {
             j.data->setFocus();
             j.data->setCursorPosition(0);
             QTest::keyClicks(j.data, QStringLiteral("31022013"));
             j.outro->setFocus();
         },
         "A data 31/02/2013 em \"Data de Homologação\" não existe.\rDigite uma data válida (dd/mm/aaaa) ou "
         "apague a data."},
        {"célula",
         [](Janela& j) {
             j.grade->setFocus();
             const QModelIndex celula = j.modelo.index(0, 0);
             j.grade->setCurrentIndex(celula);
             j.grade->edit(celula);
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             ASSERT_NE(editor, nullptr);
             editor->selectAll();
             QTest::keyClicks(editor, QStringLiteral("99999999999"));
             j.outro->setFocus();
         },
         "O valor \"99999999999\" não cabe em \"Env. SAGRES\".\rDigite um número de -2147483648 a "
         "2147483647."},
    };
    // A new recorder and two fresh windows for each case keep warnings from one case out of the
    // next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        GravadorMensagens msgs;
        Janela a;
        Janela b;
        a.ativa();
        b.ativa();
        c.digita(b);
        // b's own discard drops the warning pending in b, so no box appears.
        b.cancelar->click();
        QApplication::processEvents();
        EXPECT_EQ(b.cancelamentos, 1);
        EXPECT_TRUE(msgs.caixas.empty()) << "o aviso da janela que cancelou cai";

        a.ativa();
        c.digita(a);
        // Discarding in b does not touch the warning pending in a, which still appears exactly
        // once.
        b.cancelar->click();
        QApplication::processEvents();
        EXPECT_EQ(b.cancelamentos, 2);
        ASSERT_EQ(msgs.caixas.size(), 1u) << "o aviso da outra janela continua";
        EXPECT_EQ(msgs.caixas[0].texto, QString::fromUtf8(c.aviso));
    }
}
