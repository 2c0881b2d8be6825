/*
 * Exercises the mapping windows on the demonstration database: linking vínculos and economic
 * categories to TCE codes, including through the F2 pickers, the sub-element picker's search,
 * sorting and help, the editable columns and editors of the entity and unit grids, and the refusal
 * of codes that do not fit their column or are not digits only. Pickers run as modals on top of
 * the window, so quandoAparecer polls the top-level widgets with a timer and acts on the picker
 * while the modal loop started by F2 is running. Message boxes go to a recorder, and the tests
 * check each box's title and text.
 */
#include "mapping/ui/TFListaCATEC.h"
#include "mapping/ui/TFLista.h"
#include "mapping/ui/TFSagreEntidade.h"
#include "mapping/ui/TFSagresUnidade.h"
#include "mapping/ui/TFrmRelacionarCATEC.h"
#include "mapping/ui/TFrmRelacionarFonte.h"

#include "core/BaseDados.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/TabelaTce.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"

#include "Atalho.h"
#include "TesteComModuloDados.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

class JanelasMapeamentoTest : public TesteComModuloDados
{
protected:
    JanelasMapeamentoTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

    // Age sobre a primeira janela do tipo T que aparecer (os seletores abrem modais sobre o fundo).
    template <typename T>
    static void quandoAparecer(std::function<void(T&)> acao)
    {
        // The timer lives on the heap because this function returns before the modal appears; it
        // fires every 10 ms until a visible T shows up, then stops and deletes itself with
        // deleteLater.
        auto* espera = new QTimer;
        // acao is captured by value, so the caller's function object can go out of scope before
        // the timer fires.
        QObject::connect(espera, &QTimer::timeout, [espera, acao] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* j = qobject_cast<T*>(w); j && j->isVisible()) {
                    // Stopping before acao runs keeps another tick from calling it again while it
                    // is still running inside a nested event loop.
                    espera->stop();
                    espera->deleteLater();
                    acao(*j);
                    return;
                }
            }
        });
        espera->start(10);
    }

    // Linha da grade cujo texto na coluna é o dado.
    static int linha(QTableView* grade, int coluna, const QString& texto)
    {
        for (int r = 0; r < grade->model()->rowCount(); ++r) {
            if (grade->model()->index(r, coluna).data().toString() == texto)
                return r;
        }
        return -1;
    }

    static QLineEdit* editaCelula(GradeDataset* grade, const QModelIndex& indice)
    {
        grade->setCurrentIndex(indice);
        grade->edit(indice);
        // The editor is looked up among the viewport's children after edit opens it; the result is
        // null if no QLineEdit editor opened.
        return grade->viewport()->findChild<QLineEdit*>();
    }

    GravadorMensagens gravador;
};

} // namespace

TEST_F(JanelasMapeamentoTest, VinculosF2EscolheNaListaEGrava)
{
    TFrmRelacionarFonte j;
    // The window is built without the database connection being open.
    EXPECT_FALSE(dm->Conexao.conectada());
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Relacionamento dos Vinculos de Aplicação com a Tabelas do SAGRES"));
    EXPECT_EQ(j.size(), QSize(614, 399));
    j.show();
    QAbstractItemModel* m = j.DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" SAGRES "));
    EXPECT_TRUE(m->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().underline());
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Código"));
    // Column 1 shows group and code joined by a blank, for example 001 001.
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("001 001"));

    // The model exposes the column's length limit through tamanho.
    EXPECT_EQ(static_cast<DatasetModel*>(m)->tamanho(0), 4) << "o editor aceita no máximo quatro caracteres";

    // F2 works on the current row, so the third row, 002 002, is made current first.
    j.DBGrid1->setCurrentIndex(m->index(2, 0));
    // This is registered before F2 is pressed, because the picker runs modally inside keyClick;
    // the action picks code 12 and confirms with OK.
    quandoAparecer<TFLista>([](TFLista& lista) {
        EXPECT_EQ(lista.LISTA, QStringLiteral("01"));
        EXPECT_EQ(lista.pNome->text(), QStringLiteral("01 - Relação de Vinculos de Aplicação"));
        EXPECT_EQ(lista.lblStatus->text(), QStringLiteral("002 002 - SUS - ATENÇÃO BÁSICA"));
        lista.DBGrid1->selectRow(linha(lista.DBGrid1, 0, QStringLiteral("12")));
        lista.btnOK->click();
    });
    QTest::keyClick(j.DBGrid1, Qt::Key_F2);
    // The chosen code is now in the cell, and the label shows its description after 17 blanks.
    EXPECT_EQ(m->index(2, 0).data().toString(), QStringLiteral("12"));
    EXPECT_EQ(j.lblTitulo2->text(), QString(17, u' ') + QStringLiteral("Serviços de Saúde"));
    EXPECT_TRUE(tabelatce::existe(tabelatce::kFonteRecurso));

    // OK saves and reports one message; group 002 code 002 then holds 12 in the database.
    j.btnOK->click();
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINGRUPO = '002' "
                                                  "AND VINCODIGO = '002'"))
                  .valor(0, 0)
                  .texto(),
              QStringLiteral("12"));
    j.btncancelar->click();
    EXPECT_FALSE(j.isVisible());
}

TEST_F(JanelasMapeamentoTest, CategoriasCodigoDigitadoEEscolhaNoSeletor)
{
    TFrmRelacionarCATEC j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Relacionamento das Categorias Econômicas - SAGRES"));
    j.show();
    QAbstractItemModel* m = j.DBGrid1->model();
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Categoria TCE"));
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Descrição da Categoria TCE"));
    // The test row is found by its category text; it must exist for the rest of the test.
    const int r = linha(j.DBGrid1, 0, QStringLiteral("3.3.90.30.09"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(m->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 220, 192));

    // Código digitado fora da tabela: o aviso depois que o editor fechou; o código fica.
    QLineEdit* editor = editaCelula(j.DBGrid1, m->index(r, 4));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->inputMask(), QStringLiteral("9.9.99.99.99"));
    editor->setText(QStringLiteral("3.3.90.30.55"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The warning comes only after the editor has closed, so the test waits up to two seconds for
    // it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !gravador.caixas.empty(); }, 2000)) << "o aviso não apareceu";
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Categorias Econômicas não encontrada na tabela do VOR-ER!"));
    // The unknown code stays in the cell and the cell's background changes.
    EXPECT_EQ(m->index(r, 4).data().toString(), QStringLiteral("3.3.90.30.55"));
    EXPECT_EQ(m->index(r, 4).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 128, 128));

    // F2: o seletor do elemento 30 com a categoria na faixa; escolhe o 99.
    j.DBGrid1->setCurrentIndex(m->index(r, 0));
    // F2 takes the element from the current row: 3.3.90.30.09 gives element 30, and the picker
    // lists its five sub-elements and has 99 confirmed with Return.
    quandoAparecer<TFListaCATEC>([](TFListaCATEC& lista) {
        EXPECT_EQ(lista.ELEMENTO, QStringLiteral("30"));
        EXPECT_EQ(lista.pNome->text(), QStringLiteral(" Relação de Categorias Econômicas"));
        EXPECT_EQ(lista.lblStatus->text(), QStringLiteral("3.3.90.30.09 - ELEMENTO (30)  MATERIAL FARMACOLÓGICO"));
        EXPECT_EQ(lista.DBGrid1->model()->rowCount(), 5);
        lista.DBGrid1->selectRow(linha(lista.DBGrid1, 1, QStringLiteral("99")));
        QTest::keyClick(lista.DBGrid1, Qt::Key_Return);
    });
    QTest::keyClick(j.DBGrid1, Qt::Key_F2);
    // Choosing sub-element 99 turns 3.3.90.30.09 into 3.3.90.30.99 and fills the description
    // column from the table.
    EXPECT_EQ(m->index(r, 4).data().toString(), QStringLiteral("3.3.90.30.99"));
    EXPECT_EQ(m->index(r, 5).data().toString(), QStringLiteral("Outros Materiais de Consumo"));

    // The popup's only action clears the code; after saving, COD_TCE for this category is null.
    j.LimparaCategoriaTCE1->trigger();
    EXPECT_EQ(m->index(r, 4).data().toString(), QString());
    EXPECT_EQ(j.PopupMenu1->actions().size(), 1);
    EXPECT_EQ(j.LimparaCategoriaTCE1->text(), QStringLiteral("Limpara Categoria TCE"));

    j.btnOK->click();
    EXPECT_EQ(gravador.caixas.back().texto, QStringLiteral("Arquivos alterados com sucesso!"));
    EXPECT_TRUE(dm->Conexao.consulta(QStringLiteral("SELECT COD_TCE FROM TABCATEC WHERE CATEC = '3.3.90.30.09'"))
                    .valor(0, 0)
                    .nulo());
    j.btncancelar->click();
    EXPECT_FALSE(j.isVisible());
}

TEST_F(JanelasMapeamentoTest, SeletorDeSubelementosPesquisaOrdenaEAjuda)
{
    TFListaCATEC lista;
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("LISTA"));
    EXPECT_EQ(lista.size(), QSize(643, 448));
    // ELEMENTO and DESDOBRO are set before show, and the grid then holds five rows.
    lista.ELEMENTO = QStringLiteral("30");
    lista.DESDOBRO = QStringLiteral("09");
    lista.show();
    QAbstractItemModel* m = lista.DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 5);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Desdobro"));

    lista.edCodigo->setText(QStringLiteral("0")); // cada mudança do código pesquisa
    // The code 0 narrows the list to three rows, and clearing the box brings back all five.
    EXPECT_EQ(m->rowCount(), 3);
    lista.edCodigo->clear();
    EXPECT_EQ(m->rowCount(), 5);

    // Two clicks on the description header sort it ascending and then descending, as the first row
    // shows.
    lista.DBGrid1->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Combustíveis e Lubrificantes Automotivos"));
    lista.DBGrid1->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Outros Materiais de Consumo"));

    // Help reports one message; its title and text are compared exactly.
    lista.spHelp->click();
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\r\r"
                                                       "Arquivos Auxiliares (Plenko)\r\rInstale o Aplicativo "));
    // Escape closes the picker.
    QTest::keyClick(&lista, Qt::Key_Escape);
    EXPECT_FALSE(lista.isVisible());
}

TEST_F(JanelasMapeamentoTest, EntidadesEUnidadesColunasEditaveis)
{
    TFSagreEntidade ent;
    EXPECT_FALSE(dm->Conexao.conectada());
    ent.show();
    QAbstractItemModel* e = ent.DBGrid1->model();
    ASSERT_EQ(e->rowCount(), 2);
    EXPECT_EQ(e->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Código SAGRES"));
    // Column 1 is read-only and column 2, the SAGRES code, can be edited.
    EXPECT_FALSE(e->flags(e->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(e->flags(e->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(e->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(239, 239, 230));
    // OK saves and reports a single success message.
    ent.btnOK->click();
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Alteração Salva Com Sucesso!"));

    // A unit type that is not in the editor's list is written first, so the test can check that
    // the combo still shows it.
    dm->Conexao.executa(QStringLiteral("UPDATE TABUNIDADE SET CODTCE = 'X Outra' WHERE CODLO = '02004'"));
    TFSagresUnidade uni;
    uni.show();
    EXPECT_TRUE(dm->Conexao.conectada());
    QAbstractItemModel* u = uni.DBGrid1->model();
    EXPECT_EQ(u->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Unidade"));
    EXPECT_EQ(u->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Tipo"));
    EXPECT_EQ(u->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_TRUE(u->headerData(3, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    const int r = linha(uni.DBGrid1, 0, QStringLiteral("02004"));
    ASSERT_GE(r, 0);
    EXPECT_FALSE(u->flags(u->index(r, 0)) & Qt::ItemIsEditable) << "CODLO só se lê";
    EXPECT_TRUE(u->flags(u->index(r, 1)) & Qt::ItemIsEditable);
    uni.DBGrid1->setCurrentIndex(u->index(r, 3));
    uni.DBGrid1->edit(u->index(r, 3));
    auto* combo = uni.DBGrid1->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    // The type editor is a combo with ten entries; its third entry is checked by text.
    EXPECT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("2 Prefeitura Municipal/Secretarias"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("X Outra")) << "valor gravado fora da lista continua aparecendo";
}

// Um código que a coluna inteira não guarda é recusado na célula, em português e com o título da coluna,
// em vez de chegar à base e voltar como "numeric value is out of range".
TEST_F(JanelasMapeamentoTest, CodigoForaDaFaixaDaColunaRecusadoNaCelula)
{
    TFSagreEntidade entidades;
    TFSagresUnidade unidades;
    // The typed digits are too large for the CODAUDESP column in each window; the message must use
    // that window's column title.
    const struct
    {
        QDialog* janela;
        GradeDataset* grade;
        const char* teclas;
        const char* coluna;
    } casos[] = {
        {&entidades, entidades.findChild<GradeDataset*>(), "99999999999999", "Código SAGRES"},
        {&unidades, unidades.findChild<GradeDataset*>(), "99999999999", "Env. SAGRES"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        gravador.caixas.clear();
        c.janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.janela));
        auto* modelo = c.grade->modelo();
        // The column is found by its field name, since its title and position differ between the
        // two windows.
        const int coluna = modelo->colunaDoCampo(QStringLiteral("CODAUDESP"));
        // The cell's text is kept so the test can show the refused value never reaches the model.
        const QString antes = modelo->index(0, coluna).data().toString();
        c.grade->setFocus();
        QLineEdit* editor = editaCelula(c.grade, modelo->index(0, coluna));
        ASSERT_NE(editor, nullptr);
        // All of the cell's text is selected, so the typed digits replace it.
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.teclas));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(50); // o Enter grava a célula na fila, e o aviso vem depois
        // The model still holds the old value, and the single message quotes both the typed text
        // and the column title.
        EXPECT_EQ(modelo->index(0, coluna).data().toString(), antes);
        ASSERT_EQ(gravador.caixas.size(), 1u);
        EXPECT_EQ(gravador.caixas[0].texto,
                  QStringLiteral("O valor \"%1\" não cabe em \"%2\".\rDigite um número de 0 a 2147483647.")
                      .arg(QString::fromLatin1(c.teclas), QString::fromUtf8(c.coluna)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // a célula reaberta: desiste
        // The window is hidden before the next case shows the other one.
        c.janela->hide();
    }
}

// Os números do Tribunal das entidades e das unidades são códigos: digitados na célula por cima do que
// havia e gravados pelo atalho de "&OK" sem sair dela, só algarismos chegam à base; o sinal ou outro
// caractere é recusado com o título da coluna, e a base fica com o código que tinha.
TEST_F(JanelasMapeamentoTest, CodigoDoTribunalSoComAlgarismos)
{
    // %1 takes the column title and %2 the typed text.
    const QString recusa =
        QStringLiteral("\"%1\" é um código e leva só algarismos, sem sinal: \"%2\" não foi aceito.\rO valor "
                       "ficou como estava.");
    // Each case types over the first row's CODAUDESP; -1 means the value must be refused, any
    // other number is what must be stored, such as 20102 for an entity or 301 for a unit.
    const struct
    {
        bool unidade; // falso: entidades
        const char* teclas;
        qint64 gravado; // -1: recusado
    } casos[] = {
        {false, "-5", -1},       {false, "+5", -1},  {false, "5a", -1}, {false, "20.102", -1},
        {false, "20102", 20102}, {true, "-5", -1},   {true, "+5", -1},  {true, "5-", -1},
        {true, "1,5", -1},       {true, "301", 301},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.unidade ? "unidade " : "entidade ") + c.teclas);
        const QString teclas = QString::fromLatin1(c.teclas);
        std::unique_ptr<QDialog> janela;
        if (c.unidade)
            janela = std::make_unique<TFSagresUnidade>();
        else
            janela = std::make_unique<TFSagreEntidade>();
        const QString coluna = c.unidade ? QStringLiteral("Env. SAGRES") : QStringLiteral("Código SAGRES");
        const QString sql = c.unidade ? QStringLiteral("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = ?")
                                      : QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?");
        janela->show();
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        auto* grade = janela->findChild<GradeDataset*>();
        ASSERT_NE(grade, nullptr);
        auto* modelo = grade->modelo();
        ASSERT_GT(modelo->rowCount(), 0);
        // The record key comes from the first row of the grid's dataset and selects the same row
        // in the database before and after the edit.
        const Valor chave =
            modelo->dataset().valor(0, modelo->dataset().indiceCampo(c.unidade ? QStringLiteral("CODLO")
                                                                               : QStringLiteral("EMPRESA")));
        const Valor antes = dm->Conexao.consulta(sql, {chave}).valor(0, 0);
        // The code must already exist, so that a refused edit can be shown to leave it unchanged.
        ASSERT_FALSE(antes.nulo());

        gravador.caixas.clear();
        grade->setFocus();
        QLineEdit* editor =
            editaCelula(grade, modelo->index(0, modelo->colunaDoCampo(QStringLiteral("CODAUDESP"))));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // Ctrl+A selects the editor's text, so the typed keys replace the code.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, teclas);
        // Alt+O triggers OK while the editor is still open, and processEvents lets the save and
        // its message finish.
        acionaAtalho(editor, Qt::Key_O);
        QApplication::processEvents();

        const Valor depois = dm->Conexao.consulta(sql, {chave}).valor(0, 0);
        ASSERT_EQ(gravador.caixas.size(), 1u);
        EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
        // If refused, the stored text is unchanged and the message names the column and the keys,
        // for example "Código SAGRES" and "-5"; the reopened cell is then abandoned with Escape.
        if (c.gravado < 0) {
            EXPECT_EQ(depois.texto(), antes.texto());
            EXPECT_EQ(gravador.caixas[0].texto, recusa.arg(coluna, teclas));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // a célula reaberta: desiste
        } else {
            // If accepted, the stored text is the plain number and the single box reports the
            // save.
            EXPECT_EQ(depois.texto(), QString::number(c.gravado));
            EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Alteração Salva Com Sucesso!"));
        }
        janela->hide();
    }
}
