/*
 * Uses each mapping window the way a user would, leaving the focus in a date edit or an open cell
 * editor, then types, presses the save button's Alt shortcut and reads the saved value back from
 * the database. Helpers activate a window, find its visible grid, open a cell editor with its text
 * selected and read the current row's key for a query with a parameter. Each case supplies a
 * factory, an edit step that returns the widget holding the focus, the keys, the shortcut, the
 * query and the expected text. The single test runs the cases in order, with a new window and a
 * cleared message list for each.
 */
#include "mapping/ui/TFM9.h"
#include "mapping/ui/TFSagreEntidade.h"
#include "mapping/ui/TFSagresUnidade.h"
#include "mapping/ui/TFrmAgPoliticoOrdenador.h"
#include "mapping/ui/TFrmLicitacao.h"
#include "mapping/ui/TFrmParticipantes.h"
#include "mapping/ui/TFrmPropostas.h"
#include "mapping/ui/TFrmRelacionarCATEC.h"
#include "mapping/ui/TFrmRelacionarFonte.h"
#include "mapping/ui/TfrmContaCorrentePI.h"

#include "core/BaseDados.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EditaValor.h"
#include "platform/ui/GradeDataset.h"

#include "AbreLicitacao.h"
#include "Atalho.h"
#include "TesteComModuloDados.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// Gravar pelo atalho do botão (Alt+letra) com o foco ainda no que se digita: a data no seu edit ou o
// texto no editor aberto de uma célula. O atalho não tira o foco de lá; o que foi digitado vai à base.

namespace {

class GravaComEdicaoAbertaTest : public TesteComModuloDados
{
protected:
    // Every case runs on the demonstration database with the TCE tables available.
    GravaComEdicaoAbertaTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

    // Shortcuts and focus tracking need an active window; ASSERT_TRUE only leaves this helper, so
    // a window that never activates fails the test while the case still goes on.
    static void ativa(QWidget& janela)
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    /// A grade à vista (a da aba atual, nas janelas com abas).
    static GradeDataset* grade(QWidget& janela)
    {
        // findChildren also returns grids on hidden tabs, so the first visible one is taken; the
        // result is null when none is shown.
        for (GradeDataset* g : janela.findChildren<GradeDataset*>()) {
            if (g->isVisible())
                return g;
        }
        return nullptr;
    }

    /// Abre o editor da célula, com o texto todo selecionado para ser digitado por cima.
    static QWidget* abreCelula(QWidget& janela, int linha, int coluna)
    {
        auto* grade = GravaComEdicaoAbertaTest::grade(janela);
        // EXPECT is used because the helper returns a pointer; the caller's ASSERT_NE on the
        // returned editor is what stops the case.
        EXPECT_NE(grade, nullptr);
        if (!grade)
            return nullptr;
        // The grid takes the focus first, so the editor that edit opens receives it and
        // focusWidget returns that editor.
        grade->setFocus();
        const QModelIndex celula = grade->model()->index(linha, coluna);
        grade->setCurrentIndex(celula);
        grade->edit(celula);
        QWidget* editor = QApplication::focusWidget();
        // If the focus is still on the grid, no editor was opened.
        EXPECT_NE(editor, grade);
        // For a line edit, Home and then Shift+End select from the start to the end with
        // keystrokes, so the case's keys replace the old value.
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
        }
        return editor;
    }

    /// O campo da linha atual da grade da janela (sem campo: nenhum parâmetro).
    static std::vector<Valor> chaveDaLinha(QDialog& janela, const QString& campo)
    {
        // An empty field name means the case's query has no ? placeholder.
        if (campo.isEmpty())
            return {};
        const GradeDataset* grade = GravaComEdicaoAbertaTest::grade(janela);
        // The key is taken from the grid's current row before anything is typed, so the query
        // after saving reads the same record.
        const Dataset& d = grade->modelo()->dataset();
        return {d.valor(grade->currentIndex().row(), d.indiceCampo(campo))};
    }

    static QString le(const QString& sql, const std::vector<Valor>& parametros)
    {
        // Only the first column of the first row is read.
        const Valor v = dm->Conexao.consulta(sql, parametros).valor(0, 0);
        // Dates are formatted as dd.MM.yyyy so that each case can give its expected value as text;
        // other values are trimmed to drop padding blanks.
        if (std::holds_alternative<QDate>(v.dado()))
            return v.data().toString(QStringLiteral("dd.MM.yyyy"));
        return v.texto().trimmed();
    }

    // Records message boxes instead of showing them; the test fails on any box carrying the
    // out-of-range prompt that begins with "\rDigite".
    GravadorMensagens msgs;
};

// The participants and proposals windows work on one tender: company 1, number 00012/2013, with
// its modality, set before the window is shown and matching the number the queries filter on.
template <class J> std::unique_ptr<J> linhasDaLicitacao()
{
    auto j = std::make_unique<J>();
    j->EMPRESA = 1;
    j->NUMERO = QStringLiteral("00012/2013");
    j->MODALIDADE = QStringLiteral("1 - Concorrência");
    return j;
}

} // namespace

TEST_F(GravaComEdicaoAbertaTest, AtalhoDoBotaoGravaOQueAindaEstaNaEdicao)
{
    // Each case opens one window, edits it into a state where a value is still being typed, and
    // names the query and the text it must return after the save.
    struct Caso
    {
        const char* nome;
        std::function<std::unique_ptr<QDialog>()> cria;
        /// Prepara a janela e devolve o controle com o foco, onde as teclas vão.
        std::function<QWidget*(QDialog&)> edita;
        QString teclas;
        // The letter of the save button, pressed with Alt through acionaAtalho.
        Qt::Key atalho;
        QString consulta;
        QString chave; // campo da linha atual ligado ao "?" da consulta
        QString esperado;
    };
    // Values are typed as a user would and compared as stored; for example, a proposal typed as
    // 117.250,75 is read back as 117250.75, and a date typed as 20062013 comes back from le as
    // 20.06.2013.
    const Caso casos[] = {
        {"licitação nova, a data por último", [] { return std::make_unique<TFrmLicitacao>(); },
         [](QDialog& d) -> QWidget* {
             auto& j = static_cast<TFrmLicitacao&>(d);
             // A new tender: BitBtn1 is clicked, the nine digits 009132013 typed at position 0 are
             // stored as number 00913/2013, and the date edit is focused last with the cursor at
             // its start.
             j.BitBtn1->click();
             j.DBEdit1->setCursorPosition(0);
             QTest::keyClicks(j.DBEdit1, QStringLiteral("009132013"));
             j.DBComboBox1->setCurrentIndex(3);
             emit j.DBComboBox1->activated(3);
             j.DBComboBox2->setCurrentIndex(1);
             emit j.DBComboBox2->activated(1);
             j.DBEdit3->setFocus();
             QTest::keyClicks(j.DBEdit3, QStringLiteral("1"));
             j.EvDBNumEdit1->setFocus();
             QTest::keyClicks(j.EvDBNumEdit1, QStringLiteral("1.500,25"));
             j.DBEdit2->setFocus();
             QTest::keyClicks(j.DBEdit2, QStringLiteral("2"));
             j.DBMemo1->setFocus();
             QTest::keyClicks(j.DBMemo1, QStringLiteral("Compra de carteiras"));
             j.EvDBDateEdit1->setFocus();
             j.EvDBDateEdit1->setCursorPosition(0);
             return j.EvDBDateEdit1;
         },
         QStringLiteral("20062013"), Qt::Key_S,
         QStringLiteral("SELECT DATAHOMO FROM VEZOV_LICIT WHERE NUMERO = '00913/2013'"), QString(),
         QStringLiteral("20.06.2013")},
        {"licitação alterada, a data por cima", [] { return std::make_unique<TFrmLicitacao>(); },
         [](QDialog& d) -> QWidget* {
             auto& j = static_cast<TFrmLicitacao&>(d);
             // An existing tender: it is opened from the list, BitBtn2 is clicked, and the new
             // date is typed from position 0 over the old one.
             EXPECT_TRUE(abreLicitacao(j, QStringLiteral("00012/2013")));
             j.BitBtn2->click();
             j.EvDBDateEdit1->setFocus();
             j.EvDBDateEdit1->setCursorPosition(0);
             return j.EvDBDateEdit1;
         },
         QStringLiteral("15062013"), Qt::Key_S,
         QStringLiteral("SELECT DATAHOMO FROM VEZOV_LICIT WHERE NUMERO = '00012/2013'"), QString(),
         QStringLiteral("15.06.2013")},
        {"ordenador novo, a data por último", [] { return std::make_unique<TFrmAgPoliticoOrdenador>(); },
         [](QDialog& d) -> QWidget* {
             auto& j = static_cast<TFrmAgPoliticoOrdenador&>(d);
             // A new orderer, with 12345678909 typed as the CODIGO that the query filters on; the
             // date is typed last.
             j.BitInsirir->click();
             QTest::keyClicks(j.DBEdit1, QStringLiteral("12345678909"));
             j.DBEdit3->setFocus();
             QTest::keyClicks(j.DBEdit3, QStringLiteral("ANA"));
             j.DBEdit2->setFocus();
             QTest::keyClicks(j.DBEdit2, QStringLiteral("02002"));
             j.EvDBDateEdit1->setFocus();
             j.EvDBDateEdit1->setCursorPosition(0);
             return j.EvDBDateEdit1;
         },
         QStringLiteral("01052013"), Qt::Key_O,
         QStringLiteral("SELECT DTPRESTACAO FROM VORER_ORDENADOR WHERE CODIGO = '12345678909'"), QString(),
         QStringLiteral("01.05.2013")},
        {"participantes, o nome na célula", [] { return linhasDaLicitacao<TFrmParticipantes>(); },
         [](QDialog& d) { return abreCelula(d, 0, 0); }, QStringLiteral("PAPELARIA DO CARIRI"), Qt::Key_S,
         QStringLiteral("SELECT NOME FROM VEZOV_PARTICIPANTES WHERE NUMERO = '00012/2013' AND DOCUMENTO = ?"),
         QStringLiteral("DOCUMENTO"), QStringLiteral("PAPELARIA DO CARIRI")},
        {"propostas, o valor na célula", [] { return linhasDaLicitacao<TFrmPropostas>(); },
         [](QDialog& d) { return abreCelula(d, 0, 2); }, QStringLiteral("117.250,75"), Qt::Key_S,
         QStringLiteral("SELECT VALOR FROM VEZOV_PROPOSTA WHERE NUMERO = '00012/2013' AND DOCUMENTO = ?"),
         QStringLiteral("DOCUMENTO"), QStringLiteral("117250.75")},
        {"contas correntes, a data na célula",
         [] {
             // The entity dataset is opened before the window is built.
             dm->CdsEntidade.abre();
             return std::make_unique<TfrmContaCorrentePI>();
         },
         [](QDialog& d) { return abreCelula(d, 0, 0); }, QStringLiteral("01052013"), Qt::Key_S,
         QStringLiteral("SELECT DT_INSERIR FROM DESCON WHERE CONTA = ?"), QStringLiteral("CONTA"),
         QStringLiteral("01.05.2013")},
        {"entidades, o código na célula", [] { return std::make_unique<TFSagreEntidade>(); },
         [](QDialog& d) { return abreCelula(d, 0, 2); }, QStringLiteral("20199"), Qt::Key_O,
         QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?"), QStringLiteral("EMPRESA"),
         QStringLiteral("20199")},
        {"unidades, o código na célula", [] { return std::make_unique<TFSagresUnidade>(); },
         [](QDialog& d) { return abreCelula(d, 0, 2); }, QStringLiteral("77"), Qt::Key_O,
         QStringLiteral("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = ?"), QStringLiteral("CODLO"),
         QStringLiteral("77")},
        {"vínculos, o código na célula", [] { return std::make_unique<TFrmRelacionarFonte>(); },
         [](QDialog& d) { return abreCelula(d, 2, 0); }, QStringLiteral("12"), Qt::Key_S,
         QStringLiteral("SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINGRUPO = '002' AND VINCODIGO = '002'"),
         QString(), QStringLiteral("12")},
        {"categorias, o código na célula", [] { return std::make_unique<TFrmRelacionarCATEC>(); },
         [](QDialog& d) {
             // The category row is found by its text, not by a fixed index; column 4 holds the TCE
             // code, typed as 33903099 and stored with dots as 3.3.90.30.99.
             const QAbstractItemModel* m = grade(d)->model();
             int linha = 0;
             while (linha < m->rowCount() && m->index(linha, 0).data().toString() != u"3.3.90.30.09")
                 ++linha;
             return abreCelula(d, linha, 4);
         },
         QStringLiteral("33903099"), Qt::Key_S,
         QStringLiteral("SELECT COD_TCE FROM TABCATEC WHERE CATEC = ?"), QStringLiteral("CATEC"),
         QStringLiteral("3.3.90.30.99")},
        {"receita extra, o código na célula",
         [] {
             auto j = std::make_unique<TFM9>();
             // Only the extra revenue tab is shown, so the grid helper finds that tab's grid.
             j->mostraSoAba(AbaRelacionamento::ReceitaExtra);
             return j;
         },
         [](QDialog& d) {
             auto& j = static_cast<TFM9&>(d);
             Dataset& ds = j.logica()->dados();
             // localiza makes ficha 9001 the current record; registro is one-based, hence the
             // minus one for the grid row.
             EXPECT_TRUE(ds.localiza({QStringLiteral("FICHA")}, {9001}));
             return abreCelula(d, ds.registro() - 1, 1);
         },
         QStringLiteral("10000012"), Qt::Key_S,
         QStringLiteral("SELECT COD_TCE FROM RECDIS WHERE FICHA = 9001"), QString(),
         QStringLiteral("10000012")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages from the previous case are dropped so the check at the end sees only this
        // case's boxes.
        msgs.caixas.clear();
        std::unique_ptr<QDialog> janela = c.cria();
        ativa(*janela);
        QWidget* foco = c.edita(*janela);
        ASSERT_NE(foco, nullptr);
        // The focus must still be in the edited widget, because what is tested is saving while the
        // edit is open.
        ASSERT_EQ(QApplication::focusWidget(), foco);
        const std::vector<Valor> chave = chaveDaLinha(*janela, c.chave);
        QTest::keyClicks(foco, c.teclas);
        // The shortcut goes to the focused widget, and processEvents lets queued work from the
        // save finish before the database is read.
        acionaAtalho(foco, c.atalho);
        QApplication::processEvents();
        EXPECT_EQ(le(c.consulta, chave), c.esperado);
        // A box with the out-of-range prompt would mean the typed value was refused instead of
        // saved.
        for (const auto& caixa : msgs.caixas)
            EXPECT_FALSE(caixa.texto.contains(QStringLiteral("\rDigite"))) << caixa.texto.toStdString();
    }
}
