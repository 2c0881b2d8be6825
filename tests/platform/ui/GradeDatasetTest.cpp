/*
 * Exercises the dataset-backed grid through its model and the grid widget. A fixture builds a
 * five-field Dataset, maps it to model columns in a different order, and attaches the model to a
 * GradeDataset, so tests can check flags, check marks, colors, editors, key and mouse routing, and
 * deferred error messages. Model column numbers and dataset field numbers differ, so each test
 * writes through modelo or grade and reads back through ds.valor with the field index.
 * ListaNaGradeTest reuses that setup, shows the grid and works on the combo editor of one cell.
 * Two standalone tests build their own Dataset and model to check rejected typing with its message
 * text, and currency display of large reals.
 */
#include "platform/ui/GradeDataset.h"

#include "platform/ui/DatasetModel.h"

#include "AmbienteTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Member order matters here: modelo is built from ds, and grade receives modelo in the constructor
// body.
class GradeDatasetTest : public ::testing::Test
{
protected:
    // Dataset field indices are ID=0, COD=1, EXP=2, TIPO=3 and NOME=4. COD's size of 6 later
    // becomes the editor's maxLength, and the posting-error test treats NOME as required.
    GradeDatasetTest()
        : ds({{QStringLiteral("ID"), TipoCampo::Inteiro},
              {QStringLiteral("COD"), TipoCampo::Texto, 6},
              {QStringLiteral("EXP"), TipoCampo::Texto, 1},
              {QStringLiteral("TIPO"), TipoCampo::Texto, 10},
              {QStringLiteral("NOME"), TipoCampo::Texto, 20, 0, true}})
    {
        ds.adicionaLinha({1, QStringLiteral("111"), QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("um")});
        ds.adicionaLinha({2, QStringLiteral("222"), QStringLiteral("N"), QStringLiteral("Z"), QStringLiteral("dois")});
        // The third row leaves COD, EXP and TIPO null, which drives both the red COD color and the
        // unchecked mark in column 0 for that row.
        ds.adicionaLinha({3, Valor(), Valor(), Valor(), QStringLiteral("três")});
        // With insertion and deletion refused, keyboard attempts to add or remove rows leave the
        // row count at 3.
        ds.recusaInsercao(true);
        ds.recusaExclusao(true);
        // Model columns become EXP=0, COD=1, TIPO=2, NOME=3 and ID=4, so, for example, model
        // column 2 reads and writes dataset field 3.
        modelo.defineColunas({QStringLiteral("EXP"), QStringLiteral("COD"), QStringLiteral("TIPO"),
                              QStringLiteral("NOME"), QStringLiteral("ID")});
        // ID is left out, so model column 4 is read-only and setData on it returns false.
        modelo.defineEditaveis({QStringLiteral("EXP"), QStringLiteral("COD"), QStringLiteral("TIPO"),
                                QStringLiteral("NOME")});
        // Column 0 shows EXP as a check box; the tests expect "S" to read as checked, "N" and null
        // as unchecked, and toggling to write "S" or "N".
        modelo.defineMarcacao(QStringLiteral("EXP"));
        // TIPO gets a list editor with items A and B, while row 1 holds "Z", a value outside the
        // list.
        modelo.defineItens(QStringLiteral("TIPO"), {QStringLiteral("A"), QStringLiteral("B")});
        // Rows alternate between these two colors starting with the first on row 0, so row 2 uses
        // the first color again.
        modelo.defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
        // The rule reads dataset field 1 (COD) and returns red only for the COD column when that
        // value is null; nullopt keeps the alternating color, so row 2 COD is red while row 2 NOME
        // is not.
        modelo.defineRegraCor([this](int linha, const QString& campo) -> std::optional<QColor> {
            if (campo == u"COD" && ds.valor(linha, 1).nulo())
                return QColor(255, 128, 128);
            return std::nullopt;
        });
        grade.defineModelo(&modelo);
        grade.resize(600, 300);
    }

    // Reads the background the model reports for a cell, so the color checks need no painting.
    QColor fundo(int linha, int coluna) const
    {
        return modelo.index(linha, coluna).data(Qt::BackgroundRole).value<QBrush>().color();
    }

    Dataset ds;
    DatasetModel modelo{ds};
    GradeDataset grade;
};

// Any visible QLineEdit or QComboBox under the grid counts as an open editor, which covers both
// text cells and list cells.
bool editorAberto(const QWidget& grade)
{
    for (const QWidget* w : grade.findChildren<QWidget*>()) {
        if ((qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)) && w->isVisible())
            return true;
    }
    return false;
}

} // namespace

TEST_F(GradeDatasetTest, ColunasMarcacaoECores)
{
    // Header 1 is COD because headers follow the defineColunas order, not the dataset order.
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("COD"));
    EXPECT_TRUE(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(modelo.flags(modelo.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo.flags(modelo.index(0, 4)) & Qt::ItemIsEditable) << "ID não é editável nesta grade";
    EXPECT_FALSE(modelo.setData(modelo.index(0, 4), 9));

    // Row 0 holds EXP "S", row 1 holds "N" and row 2 holds null.
    EXPECT_EQ(modelo.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(modelo.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(modelo.index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Checking row 1 writes "S" into dataset field 2; unchecking row 0 writes "N".
    ASSERT_TRUE(modelo.setData(modelo.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds.valor(1, 2), Valor(QStringLiteral("S")));
    ASSERT_TRUE(modelo.setData(modelo.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(ds.valor(0, 2), Valor(QStringLiteral("N")));
    ds.posta();
    // After posta the dataset still counts 2 pending rows, one for each row whose mark was
    // toggled.
    EXPECT_EQ(ds.pendentes(), 2);

    struct Caso
    {
        int linha, coluna;
        QColor cor;
    } casos[] = {
        {0, 1, QColor(218, 218, 197)}, {1, 1, QColor(249, 249, 247)}, {2, 1, QColor(255, 128, 128)},
        {2, 3, QColor(218, 218, 197)},
    };
    for (const Caso& c : casos) {
        // The trace number is row*10+column, so the red case shows as 21.
        SCOPED_TRACE(c.linha * 10 + c.coluna);
        EXPECT_EQ(fundo(c.linha, c.coluna), c.cor);
    }
}

TEST_F(GradeDatasetTest, EditorNoTamanhoDoCampoEListaComValorDeFora)
{
    QStyleOptionViewItem opcao;
    auto* delegate = grade.itemDelegate();
    // The editor comes straight from the delegate and is not installed in the grid, so unique_ptr
    // owns and deletes it.
    std::unique_ptr<QWidget> editor(delegate->createEditor(&grade, opcao, modelo.index(0, 1)));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    // The limit of 6 comes from the COD field size.
    EXPECT_EQ(edit->maxLength(), 6);
    // A mask set on NOME appears as the inputMask of the editor for model column 3.
    modelo.defineMascara(QStringLiteral("NOME"), QStringLiteral("99.99;_"));
    std::unique_ptr<QWidget> comMascara(delegate->createEditor(&grade, opcao, modelo.index(0, 3)));
    EXPECT_EQ(qobject_cast<QLineEdit*>(comMascara.get())->inputMask(), QStringLiteral("99.99;_"));

    // Cell (1,2) is TIPO on the row that holds the out-of-list "Z".
    std::unique_ptr<QWidget> lista(delegate->createEditor(&grade, opcao, modelo.index(1, 2)));
    auto* combo = qobject_cast<QComboBox*>(lista.get());
    ASSERT_NE(combo, nullptr);
    delegate->setEditorData(combo, modelo.index(1, 2));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Z")) << "o valor gravado fora da lista continua visível";
    combo->setCurrentText(QStringLiteral("B"));
    // setModelData writes the chosen text into dataset field 3.
    delegate->setModelData(combo, &modelo, modelo.index(1, 2));
    EXPECT_EQ(ds.valor(1, 3), Valor(QStringLiteral("B")));

    // Texto vazio grava nulo.
    ASSERT_TRUE(modelo.setData(modelo.index(0, 1), QString()));
    // An empty QString on COD row 0 is stored as null, not as an empty text.
    EXPECT_TRUE(ds.valor(0, 1).nulo());
}

TEST_F(GradeDatasetTest, F2EDuploCliqueVaoAJanelaENaoAoEditor)
{
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    QSignalSpy teclas(&grade, &GradeDataset::teclaPressionada);
    QSignalSpy duplo(&grade, &QAbstractItemView::doubleClicked);
    QSignalSpy celula(&grade, &GradeDataset::celulaMudou);
    // Selecting row 1 moves the dataset cursor; record numbers are one-based here, so row 1 gives
    // 2.
    grade.setCurrentIndex(modelo.index(1, 1));
    EXPECT_EQ(ds.registro(), 2) << "a linha atual acompanha o cursor do dataset";
    EXPECT_GE(celula.count(), 1);

    // F2 is reported through teclaPressionada with its key code and does not open an editor.
    QTest::keyClick(&grade, Qt::Key_F2);
    ASSERT_EQ(teclas.count(), 1);
    EXPECT_EQ(teclas[0][0].toInt(), int(Qt::Key_F2));
    EXPECT_FALSE(editorAberto(grade));

    const QRect celulaRet = grade.visualRect(modelo.index(2, 3));
    // A press and release precede mouseDClick as in a real double click; doubleClicked fires once
    // and still no editor opens.
    QTest::mousePress(grade.viewport(), Qt::LeftButton, {}, celulaRet.center());
    QTest::mouseRelease(grade.viewport(), Qt::LeftButton, {}, celulaRet.center());
    QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, celulaRet.center());
    EXPECT_EQ(duplo.count(), 1);
    EXPECT_FALSE(editorAberto(grade));

    // F2 com o editor aberto: o texto digitado fica na linha e a tecla chega à janela.
    grade.edit(modelo.index(1, 1));
    ASSERT_TRUE(editorAberto(grade));
    QLineEdit* edit = nullptr;
    // The only visible line edit is the editor that grade.edit just opened.
    for (QLineEdit* e : grade.findChildren<QLineEdit*>())
        if (e->isVisible())
            edit = e;
    ASSERT_NE(edit, nullptr);
    // Ten nines are cut to 999999 by the maxLength of 6.
    edit->setText(QStringLiteral("9999999999"));
    EXPECT_EQ(edit->text(), QStringLiteral("999999"));
    // F2 inside the editor reaches the grid as the second teclaPressionada and commits the typed
    // text to dataset field 1.
    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(teclas.count(), 2);
    EXPECT_EQ(ds.valor(1, 1), Valor(QStringLiteral("999999")));

    // Linhas novas e exclusões recusadas pelo dataset.
    grade.setCurrentIndex(modelo.index(2, 1));
    // Insert, Down on the last row and Ctrl+Delete are each refused by the dataset, leaving 3
    // rows.
    QTest::keyClick(&grade, Qt::Key_Insert);
    QTest::keyClick(&grade, Qt::Key_Down);
    QTest::keyClick(&grade, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(modelo.rowCount(), 3);
}

// A célula de lista: o item escolhido na lista aberta (Enter ou clique) vai ao registro e fecha o editor;
// com a lista fechada, as teclas de navegação fecham o editor sem mudar o item e mudam de célula, e a roda
// do mouse não muda o item; Alt+seta para baixo abre a lista.
class ListaNaGradeTest : public GradeDatasetTest
{
protected:
    // Items grow to A, B and C; with one-based record numbers, vaiPara(2) selects row 1, whose
    // TIPO is set to B and posted.
    ListaNaGradeTest()
    {
        modelo.defineItens(QStringLiteral("TIPO"),
                           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        ds.vaiPara(2);
        ds.defineValor(QStringLiteral("TIPO"), QStringLiteral("B"));
        ds.posta();
        // The window must be active and the grid focused so that key clicks reach the editor
        // through the focus widget.
        grade.show();
        QApplication::setActiveWindow(&grade);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grade));
        grade.setFocus();
        grade.setCurrentIndex(celula);
    }

    // The combo editor is found as the cell's index widget, and null means no editor is open.
    QComboBox* lista() const { return qobject_cast<QComboBox*>(grade.indexWidget(celula)); }

    // Row 1, model column 2 (TIPO); initialized before the constructor body runs, after the base
    // fixture has built modelo.
    const QModelIndex celula = modelo.index(1, 2);
};

TEST_F(ListaNaGradeTest, TeclasDeNavegacaoComAListaFechadaMudamDeCelula)
{
    // With 3 rows, PageDown and PageUp stop at rows 2 and 0; Home and End move to columns 0 and 4
    // on the same row; Ctrl+End goes to the last cell; Alt+Up with the list closed moves up
    // instead of opening the list.
    const struct
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int linha, coluna; // a célula atual depois da tecla
    } casos[] = {
        {Qt::Key_Down, {}, 2, 2},
        {Qt::Key_Up, {}, 0, 2},
        {Qt::Key_PageDown, {}, 2, 2},
        {Qt::Key_PageUp, {}, 0, 2},
        {Qt::Key_Home, {}, 1, 0},
        {Qt::Key_End, {}, 1, 4},
        {Qt::Key_End, Qt::ControlModifier, 2, 4},
        {Qt::Key_Up, Qt::AltModifier, 0, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QKeySequence(c.tecla | c.modificadores).toString().toStdString());
        // Each case restarts from the same cell, with a newly opened editor that holds B and has
        // its list closed.
        grade.setCurrentIndex(celula);
        grade.edit(celula);
        QComboBox* editor = lista();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->currentText(), QStringLiteral("B"));
        ASSERT_FALSE(editor->view()->isVisible());
        // The key goes to whichever widget holds focus, as it would for a user typing in the
        // editor.
        QTest::keyClick(QApplication::focusWidget(), c.tecla, c.modificadores);
        EXPECT_EQ(grade.indexWidget(celula), nullptr) << "o editor fechou";
        EXPECT_EQ(grade.currentIndex(), modelo.index(c.linha, c.coluna));
        EXPECT_EQ(ds.valor(1, 3), Valor(QStringLiteral("B")));
        // Drains pending events before the next case opens a new editor.
        QApplication::processEvents();
    }
}

TEST_F(ListaNaGradeTest, RodaDoMouseNaoMudaOItem)
{
    grade.edit(celula);
    QComboBox* editor = lista();
    ASSERT_NE(editor, nullptr);
    // Each step is one wheel notch of 120 in alternating directions, sent directly to the combo.
    for (const int passo : {-120, 120, -120}) {
        const QPointF ponto(editor->rect().center());
        QWheelEvent roda(ponto, editor->mapToGlobal(ponto), {}, QPoint(0, passo), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor, &roda);
        EXPECT_EQ(editor->currentText(), QStringLiteral("B"));
    }
    // Return commits the unchanged item, and processEvents lets that commit reach the dataset.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ds.valor(1, 3), Valor(QStringLiteral("B")));
}

TEST_F(ListaNaGradeTest, EscolhaNaListaAbertaGravaEFecha)
{
    // The Enter pass writes C and the click pass then writes A, so each pass changes the stored
    // value.
    for (const bool clique : {false, true}) {
        SCOPED_TRACE(clique ? "clique" : "Enter");
        grade.setCurrentIndex(celula);
        // Alt+Down on the grid both opens the editor and shows its popup list.
        QTest::keyClick(&grade, Qt::Key_Down, Qt::AltModifier);
        QComboBox* editor = lista();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->view()->isVisible()) << "Alt+seta para baixo abre a lista";
        const QString escolhido = clique ? QStringLiteral("A") : QStringLiteral("C");
        const QModelIndex item = editor->model()->index(editor->findText(escolhido), 0);
        if (clique) {
            // Clipping the item's rect to the viewport keeps the click point inside the visible
            // part of the popup.
            const QPoint ponto =
                (editor->view()->visualRect(item) & editor->view()->viewport()->rect()).center();
            QTest::mouseClick(editor->view()->viewport(), Qt::LeftButton, {}, ponto);
        } else {
            // Makes the item current in the view so that Return picks it.
            editor->view()->setCurrentIndex(item);
            QTest::keyClick(editor->view(), Qt::Key_Return);
        }
        EXPECT_EQ(grade.indexWidget(celula), nullptr) << "o editor fechou";
        EXPECT_EQ(ds.valor(1, 3), Valor(escolhido));
        // O foco volta quando a janela volta a ser a ativa, depois que a lista fechou.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == &grade; }));
    }
}

TEST_F(GradeDatasetTest, ErroDaEdicaoChegaDepoisQueOEditorFecha)
{
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    QStringList erros;
    // Collects every erroEdicao message in order.
    QObject::connect(&modelo, &DatasetModel::erroEdicao, [&](const QString& m) { erros << m; });
    grade.setCurrentIndex(modelo.index(0, 3));
    // setData accepts an empty NOME; the required-value check fails only when the row is posted.
    ASSERT_TRUE(modelo.setData(modelo.index(0, 3), QString())); // NOME obrigatório vazio
    // Moving the current index to row 1 posts row 0.
    grade.setCurrentIndex(modelo.index(1, 3));                   // mudar de linha posta
    EXPECT_TRUE(erros.isEmpty()) << "a mensagem não sai no meio da edição";
    // The message is queued, so it arrives only once the event loop runs; the test runs the loop
    // twice before expecting exactly one message.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("must have a value")));
    // Posting failed, so the dataset cursor stays on record 1 and the grid moves back to row 0.
    EXPECT_EQ(ds.registro(), 1);
    EXPECT_EQ(grade.currentIndex().row(), 0) << "a grade volta ao registro que não pôde ser postado";
}

// O que uma célula recusa é dito em português, com o título da coluna, depois que o editor fechou, e
// nada vai ao registro; um texto digitado fica na forma composta.
TEST(GradeDigitacao, CelulaRecusaEmPortuguesEComposta)
{
    // Records message boxes in caixas so their text can be compared.
    GravadorMensagens gravador;
    // Without defineColunas, model columns here follow dataset field order 0 to 3.
    Dataset ds({{QStringLiteral("QTD"), TipoCampo::Inteiro},
                {QStringLiteral("VALOR"), TipoCampo::Decimal, 0, 2},
                {QStringLiteral("DT"), TipoCampo::Data},
                {QStringLiteral("NOME"), TipoCampo::Texto, 20}});
    ds.adicionaLinha({7, Valor(Decimal::deTexto(QStringLiteral("1.5")).value()), QDate(2013, 3, 15),
                      QStringLiteral("ANA")});
    DatasetModel modelo(ds);
    modelo.defineEditaveis(
        {QStringLiteral("QTD"), QStringLiteral("VALOR"), QStringLiteral("DT"), QStringLiteral("NOME")});
    // The leading space in " QUANTIDADE" does not appear in the message, which quotes
    // "QUANTIDADE".
    modelo.defineTitulos({QStringLiteral(" QUANTIDADE"), QStringLiteral("VALOR"), QStringLiteral("DATA"),
                          QStringLiteral("NOME")});
    struct Caso
    {
        int coluna;
        QString texto;
        QString aviso; // vazio: aceito
        // The value expected in the field after the attempt; on rejection it is the row's original
        // value.
        Valor gravado;
    } casos[] = {
        {0, QStringLiteral("ab"),
         QStringLiteral("O valor \"ab\" em \"QUANTIDADE\" não é um número inteiro.\rDigite só algarismos."),
         7},
        {1, QStringLiteral("1,2,3"),
         QStringLiteral("O valor \"1,2,3\" em \"VALOR\" não é um número.\rDigite o valor com vírgula antes "
                        "dos centavos, "
                        "como 1.234,56."),
         Valor(Decimal::deTexto(QStringLiteral("1.5")).value())},
        {2, QStringLiteral("29/02/2013"),
         QStringLiteral("A data 29/02/2013 em \"DATA\" não existe.\rDigite uma data válida (dd/mm/aaaa) ou "
                        "apague a data."),
         QDate(2013, 3, 15)},
        {3, QStringLiteral("ANA \u4E2D"),
         QStringLiteral(
             "O caractere \"\u4E2D\" não pode ser gravado em \"NOME\": a base de dados e os arquivos do "
             "Tribunal não o representam.\rO texto ficou como estava."),
         QStringLiteral("ANA")},
        {3, QStringLiteral("JOSE\u0301"), QString(), QStringLiteral("JOSÉ")},
        {2, QStringLiteral("__/__/____"), QString(), Valor()},
    };
    // The expected messages separate their sentences with \r; "JOSE" followed by a combining acute
    // accent is stored as the composed "JOSÉ", and the empty date mask "__/__/____" is stored as
    // null.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        gravador.caixas.clear();
        // setData returns true exactly when the case expects no warning.
        EXPECT_EQ(modelo.setData(modelo.index(0, c.coluna), c.texto), c.aviso.isEmpty());
        EXPECT_TRUE(gravador.caixas.empty()) << "o aviso não sai com o editor aberto";
        // The box appears only after setData has returned and the event loop has run.
        QApplication::processEvents();
        EXPECT_EQ(ds.valor(0, c.coluna), c.gravado);
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(gravador.caixas.empty());
        } else {
            ASSERT_EQ(gravador.caixas.size(), 1u);
            EXPECT_EQ(gravador.caixas[0].texto, c.aviso);
        }
    }
}

// O valor real grande demais para o formato da moeda aparece como número, nunca "R$ 0,00".
TEST(MoedaDeRealGrande, NuncaZero)
{
    Dataset d({{QStringLiteral("VALOR"), TipoCampo::Real}});
    // acrescenta adds the row that defineValor fills and posta stores.
    d.acrescenta();
    d.defineValor(QStringLiteral("VALOR"), Valor(1e13));
    d.posta();
    DatasetModel m(d);
    // defineMoeda makes VALOR display as currency.
    m.defineMoeda(QStringLiteral("VALOR"));
    // 1e13 fits the format and shows with dot thousands separators and comma decimals.
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("R$ 10.000.000.000.000,00"));
    d.defineValor(QStringLiteral("VALOR"), Valor(1e19));
    d.posta();
    // At 1e19 the display falls back to the exponent form of the number instead of currency.
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("1e+19"));
}
