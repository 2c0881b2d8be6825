/*
 * Drives the licitação screens through their widgets against the test data module. TFrmLicitacao
 * includes, edits and lists homologated bids. TFrmParticipantes and TFrmPropostas edit a bid's
 * participant and proposal rows, and TFrmPesqFornecedor picks suppliers. A modal window blocks the
 * test code until it closes, so each one is reached by a QTimer. The timer polls every 10 ms until
 * its target is visible, then stops and acts on it, nesting when a modal opens another. Outcomes
 * are checked through the recorded message boxes and by querying dm->Conexao directly.
 */
#include "mapping/ui/TFrmLicitacao.h"

#include "core/TrataErros.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/TFrmParticipantes.h"
#include "mapping/ui/TFrmPesqFornecedor.h"
#include "mapping/ui/TFrmPropostas.h"
#include "platform/ui/ConfereDigitacao.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EditaValor.h"
#include "platform/ui/GradeDataset.h"
#include "platform/ui/TecladoAplicacao.h"

#include "AbreLicitacao.h"
#include "Atalho.h"
#include "TesteComModuloDados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// Builds on TesteComModuloDados, whose dm->Conexao the checks query directly.
class TFrmLicitacaoTest : public TesteComModuloDados
{
protected:
    template <class W> static W* filho(QWidget& janela, const char* nome)
    {
        // The child is searched among all descendants by object name. A missing one fails the test
        // but still returns nullptr, so callers that dereference the result in the same step
        // assert it first.
        W* w = janela.findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    int conta(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        // The query must return its count in a column aliased N, as in "SELECT COUNT(*) AS N ...".
        // The value is read from the current row and narrowed to int.
        return static_cast<int>(dm->Conexao.consulta(sql, parametros).campo(QStringLiteral("N")).inteiro());
    }
    // Mostra a janela modal como os chamadores fazem e age sobre ela quando já está na tela.
    static int mostra(QDialog& janela, std::function<void()> acao)
    {
        QTimer espera;
        // The window is the connection's context, so Qt drops the connection if the window is
        // destroyed.
        QObject::connect(&espera, &QTimer::timeout, &janela, [&] {
            // The timer starts before the modal call, so the first ticks find the window still
            // hidden and do nothing.
            if (!janela.isVisible())
                return;
            // Stopping before acao means it runs only once, even if acao spins the event loop and
            // more ticks arrive.
            espera.stop();
            acao();
        });
        espera.start(10);
        // Blocks until the window closes and returns whatever MostraModalFundo reports for it.
        return MostraModalFundo(&janela);
    }

    // Collects the message boxes raised during a test; checks read and clear its caixas.
    GravadorMensagens msgs;
};

} // namespace

TEST_F(TFrmLicitacaoTest, IncluiPelosControlesModosEGrava)
{
    TFrmLicitacao janela;
    janela.show();
    // Waiting for exposure lets the later hasFocus checks see real focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Cadastro de Licitações Homologadas"));
    auto* PG = filho<QTabWidget>(janela, "PG");
    auto* cboEntidade = filho<QComboBox>(janela, "cboEntidade");
    auto* spEntidade = filho<QToolButton>(janela, "spEntidade");
    auto* DBEdit1 = filho<QLineEdit>(janela, "DBEdit1");
    ASSERT_TRUE(PG && cboEntidade && spEntidade && DBEdit1);
    EXPECT_EQ(PG->currentIndex(), 0);
    EXPECT_EQ(cboEntidade->itemText(0), QStringLiteral("TODAS"));
    // Item 0 is "TODAS", but no entity is selected when the window opens.
    EXPECT_EQ(cboEntidade->currentIndex(), -1);
    // spEntidade is enabled only while editing, so the test uses it as the mode indicator
    // throughout.
    EXPECT_FALSE(spEntidade->isEnabled()) << "consulta";
    EXPECT_FALSE(DBEdit1->isEnabled());
    for (const char* nome :
         {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "btnOK", "bntCancela", "btnSair"})
        EXPECT_TRUE(filho<QPushButton>(janela, nome)->isEnabled()) << nome;

    // "Participantes" sem licitação.
    filho<QPushButton>(janela, "BitBtn4")->click();
    // Asking for participants with no bid loaded gives exactly one warning.
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Selecione uma licitação ..."));

    // BitBtn1 starts an inclusion and puts the focus on the number field.
    filho<QPushButton>(janela, "BitBtn1")->click();
    EXPECT_TRUE(spEntidade->isEnabled()) << "edição";
    for (const char* nome : {"BitBtn1", "btnOK", "bntCancela", "btnSair"})
        EXPECT_TRUE(filho<QPushButton>(janela, nome)->isEnabled()) << nome;
    EXPECT_TRUE(DBEdit1->hasFocus());
    // Starting at position 0 lets the digits fill the mask from its start: "009112013" is shown
    // and stored as "00911/2013".
    DBEdit1->setCursorPosition(0);
    QTest::keyClicks(DBEdit1, QStringLiteral("009112013"));
    QTest::keyClick(DBEdit1, Qt::Key_Return);
    auto* modalidade = filho<QComboBox>(janela, "DBComboBox1");
    EXPECT_TRUE(modalidade->hasFocus()) << "Enter leva ao controle seguinte";
    modalidade->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
    // handlers tied to a user's choice.
    emit modalidade->activated(2);
    auto* tipo = filho<QComboBox>(janela, "DBComboBox2");
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    auto* entidade = filho<QLineEdit>(janela, "DBEdit3");
    entidade->setFocus();
    QTest::keyClicks(entidade, QStringLiteral("2"));
    auto* data = filho<EditaDataNula>(janela, "EvDBDateEdit1");
    data->setFocus();
    data->setCursorPosition(0);
    QTest::keyClicks(data, QStringLiteral("20062013"));
    auto* valor = filho<EditaValor>(janela, "EvDBNumEdit1");
    valor->setFocus();
    // A value of "0" is entered on purpose so the save hits the required-field check for Valor
    // Licitado.
    QTest::keyClicks(valor, QStringLiteral("0"));
    auto* propostas = filho<QLineEdit>(janela, "DBEdit2");
    propostas->setFocus();
    QTest::keyClicks(propostas, QStringLiteral("3"));
    auto* memo = filho<QPlainTextEdit>(janela, "DBMemo1");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Reforma da escola"));

    // Valor zero: recusado com o foco no valor, ainda em edição.
    msgs.caixas.clear();
    filho<QPushButton>(janela, "btnOK")->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("O Campo deve ser Preenchido !\nValor Licitado"));
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_TRUE(valor->hasFocus());
    EXPECT_TRUE(spEntidade->isEnabled());

    valor->selectAll();
    // Typed in Brazilian format: "12.500,75" must be stored as 12500.75.
    QTest::keyClicks(valor, QStringLiteral("12.500,75"));
    msgs.caixas.clear();
    filho<QPushButton>(janela, "btnOK")->click();
    EXPECT_TRUE(msgs.caixas.empty());
    EXPECT_FALSE(spEntidade->isEnabled()) << "consulta depois de gravar";
    const Dataset gravada =
        dm->Conexao.consulta(QStringLiteral("SELECT * FROM VEZOV_LICIT WHERE NUMERO = '00911/2013'"));
    ASSERT_EQ(gravada.quantidade(), 1);
    EXPECT_EQ(gravada.campo(QStringLiteral("EMPRESA")), Valor(2));
    EXPECT_EQ(gravada.campo(QStringLiteral("MODALIDADE")), Valor(QStringLiteral("2 - Tomada de Preço")));
    EXPECT_EQ(gravada.campo(QStringLiteral("TIPO")), Valor(QStringLiteral("1 - Obras e Serviços  de Engen")))
        << "cortado em 30";
    EXPECT_EQ(gravada.campo(QStringLiteral("DATAHOMO")), Valor(QDate(2013, 6, 20)));
    EXPECT_EQ(gravada.campo(QStringLiteral("VALOR")), Valor(12500.75));
    EXPECT_EQ(gravada.campo(QStringLiteral("PROPOSTA")), Valor(3));
    EXPECT_EQ(gravada.campo(QStringLiteral("DESCRICAO")), Valor(QStringLiteral("Reforma da escola")));
    EXPECT_EQ(DBEdit1->displayText(), QStringLiteral("00911/2013")) << "a gravada continua no cadastro";

    // A lista: entidade 2 só; moeda na coluna do valor.
    auto* grade = filho<QTableView>(janela, "DBGrid1");
    // The filter item is found by its data, 2, the same EMPRESA written for the bid above.
    const int item = cboEntidade->findData(2);
    ASSERT_GE(item, 0);
    cboEntidade->setCurrentIndex(item);
    emit cboEntidade->activated(item);
    ASSERT_GE(grade->model()->rowCount(), 1);
    EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Licitação"));
    bool achou = false;
    // Other rows of entity 2 may exist, so the loop looks for the new number and checks that its
    // column 4 shows the value as currency.
    for (int i = 0; i < grade->model()->rowCount(); ++i) {
        if (grade->model()->index(i, 0).data().toString() == u"00911/2013") {
            achou = true;
            EXPECT_EQ(grade->model()->index(i, 4).data().toString(), QStringLiteral("R$ 12.500,75"));
        }
    }
    EXPECT_TRUE(achou);
}

TEST_F(TFrmLicitacaoTest, ParticipantesPeloSeletorDeFornecedores)
{
    const QString numero = QStringLiteral("00912/2013");
    const QString modalidade = QStringLiteral("3 - Convite");
    // The window is set through the global FrmParticipantes, the same pointer the polling timers
    // in other tests read. It is deleted by hand once the modal returns.
    FrmParticipantes = new TFrmParticipantes;
    FrmParticipantes->EMPRESA = 1;
    FrmParticipantes->NUMERO = numero;
    FrmParticipantes->MODALIDADE = modalidade;
    const int resultado = mostra(*FrmParticipantes, [&] {
        TFrmParticipantes& j = *FrmParticipantes;
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Lista de Participantes"));
        EXPECT_EQ(filho<QLineEdit>(j, "edLicitacao")->text(), numero);
        auto* grade = filho<GradeDataset>(j, "GridPro");
        // Bid 00912/2013 has no participants yet, so the grid starts empty.
        EXPECT_EQ(grade->model()->rowCount(), 0);
        EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" CPF/CNPJ"));
        // F2: o seletor, com uma pesquisa pelo nome que contém "cariri".
        QTimer seletor;
        QObject::connect(&seletor, &QTimer::timeout, &j, [&] {
            // The global may still be null, or the picker not yet shown, on the first ticks.
            if (!FrmPesqFornecedor || !FrmPesqFornecedor->isVisible())
                return;
            seletor.stop();
            TFrmPesqFornecedor& p = *FrmPesqFornecedor;
            EXPECT_FALSE(filho<QWidget>(p, "rgFiltro")->isEnabled());
            filho<QRadioButton>(p, "rbRazaoSocial")->click();
            filho<QRadioButton>(p, "rbContem")->click();
            QTest::keyClicks(filho<QLineEdit>(p, "MaskEdit1"), QStringLiteral("cariri"));
            QTest::keyClick(filho<QLineEdit>(p, "MaskEdit1"), Qt::Key_Return);
            auto* g = filho<QTableView>(p, "DBGrid1");
            // At least two matches are needed so that btnUltimo moves to a row other than the
            // first.
            EXPECT_GE(g->model()->rowCount(), 2);
            EXPECT_TRUE(filho<QLabel>(p, "StatusBar1")->text().startsWith(QStringLiteral(" Registro 1 de ")));
            filho<QPushButton>(p, "btnUltimo")->click();
            // Enter closes the picker and returns control to the keyClick that pressed F2.
            QTest::keyClick(g, Qt::Key_Return); // Enter na grade: OK
        });
        seletor.start(10);
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_F2);
        // Back from the picker, its chosen supplier fills the single participant row.
        EXPECT_EQ(grade->model()->rowCount(), 1);
        EXPECT_TRUE(grade->model()->index(0, 0).data().toString().contains(QStringLiteral("CARIRI")));
        filho<QPushButton>(j, "btnOK")->click();
        // btnOK saves but does not close the window, so reject() ends the modal and lets mostra
        // return.
        j.reject();
    });
    EXPECT_EQ(resultado, 2);
    delete FrmParticipantes;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PARTICIPANTES WHERE NUMERO = ? AND "
                                   "MODALIDADE = ?"),
                    {numero, modalidade}),
              1);
    // back() is used because other boxes may be recorded before the save's success message.
    ASSERT_FALSE(msgs.caixas.empty());
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Operação Concluída Com Sucesso!"));

    // As propostas: a linha do participante aparece, pendente; Voltar não grava.
    FrmPropostas = new TFrmPropostas;
    FrmPropostas->EMPRESA = 1;
    FrmPropostas->NUMERO = numero;
    FrmPropostas->MODALIDADE = modalidade;
    mostra(*FrmPropostas, [&] {
        auto* grade = filho<GradeDataset>(*FrmPropostas, "GridPro");
        // The participant saved above gives the proposals one row.
        EXPECT_EQ(grade->model()->rowCount(), 1);
        EXPECT_EQ(grade->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Situação"));
        grade->setCurrentIndex(grade->model()->index(0, 0));
        // Insert must not add a row.
        QTest::keyClick(grade, Qt::Key_Insert);
        EXPECT_EQ(grade->model()->rowCount(), 1) << "a grade não cria linhas";
        filho<QPushButton>(*FrmPropostas, "btncancelar")->click();
    });
    delete FrmPropostas;
    // Leaving through btncancelar writes nothing, so the bid still has no proposal row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PROPOSTA WHERE NUMERO = ?"), {numero}),
              0);
}

TEST_F(TFrmLicitacaoTest, SeletorSemLinhaOkValeComoCancelar)
{
    TFrmPesqFornecedor p;
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Pesquisa Fornecedor"));
    EXPECT_EQ(p.size(), QSize(608, 283));
    QTest::keyClicks(filho<QLineEdit>(p, "MaskEdit1"), QStringLiteral("99999"));
    filho<QPushButton>(p, "BitBtn3")->click();
    // "99999" matches no supplier, so the grid is empty when BitBtn1 is pressed.
    EXPECT_EQ(filho<QTableView>(p, "DBGrid1")->model()->rowCount(), 0);
    filho<QPushButton>(p, "BitBtn1")->click();
    // With no row selected, OK ends the picker with the same code the participants test expects
    // from its cancelled modal.
    EXPECT_EQ(p.result(), 2);
}

// Os títulos das colunas dos participantes e das propostas continuam os da janela depois de "&Salvar"
// (que relê as linhas da base), com uma edição digitada e também numa segunda gravação.
TEST_F(TFrmLicitacaoTest, TitulosDasGradesSobrevivemAGravacao)
{
    const QString numero = QStringLiteral("00011/2013");
    const QString modalidade = QStringLiteral("3 - Convite");
    // Collects the horizontal header texts of every column, in order.
    auto titulos = [](GradeDataset* g) {
        QStringList t;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            t << g->model()->headerData(c, Qt::Horizontal).toString();
        return t;
    };
    // Both windows are accepted through JanelaLinhasLicitacao, where EMPRESA, NUMERO and
    // MODALIDADE live.
    auto prepara = [&](JanelaLinhasLicitacao& j) {
        j.EMPRESA = 1;
        j.NUMERO = numero;
        j.MODALIDADE = modalidade;
    };

    TFrmParticipantes participantes;
    prepara(participantes);
    QStringList antes, depois, depoisDeNovo;
    mostra(participantes, [&] {
        auto* grade = filho<GradeDataset>(participantes, "GridPro");
        ASSERT_EQ(grade->model()->rowCount(), 1);
        antes = titulos(grade);
        // Each save rereads the rows from the database, so the headers are read again after the
        // first save and after a second one.
        participantes.btnOK->click();
        depois = titulos(grade);
        participantes.btnOK->click();
        depoisDeNovo = titulos(grade);
        participantes.btncancelar->click();
    });
    EXPECT_EQ(antes,
              (QStringList{QStringLiteral(" PROPONENTES                        F2 Pesquisa - F8 Excluir"),
                           QStringLiteral(" CPF/CNPJ")}));
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(depoisDeNovo, antes);

    TFrmPropostas propostas;
    prepara(propostas);
    antes.clear();
    depois.clear();
    depoisDeNovo.clear();
    mostra(propostas, [&] {
        auto* grade = filho<GradeDataset>(propostas, "GridPro");
        ASSERT_EQ(grade->model()->rowCount(), 1);
        antes = titulos(grade);
        // O valor digitado por cima do que havia.
        const QModelIndex valor = grade->model()->index(0, 2);
        grade->setFocus();
        grade->setCurrentIndex(valor);
        grade->edit(valor);
        QWidget* editor = QApplication::focusWidget();
        // The editor must have taken the focus; otherwise the keys below would go to the grid
        // itself.
        ASSERT_NE(editor, grade);
        // Ctrl+A selects the old value so the typed text replaces it: "31000,25" must be stored as
        // 31000.25.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("31000,25"));
        QTest::keyClick(editor, Qt::Key_Return);
        propostas.btnOK->click();
        depois = titulos(grade);
        propostas.btnOK->click();
        depoisDeNovo = titulos(grade);
        propostas.btncancelar->click();
    });
    EXPECT_EQ(antes, (QStringList{QStringLiteral(" PROPONENTE"), QStringLiteral(" CPF/CNPJ"),
                                  QStringLiteral(" VALOR"), QStringLiteral("Situação")}));
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(depoisDeNovo, antes);
    EXPECT_EQ(
        dm->Conexao.consulta(QStringLiteral("SELECT VALOR FROM VEZOV_PROPOSTA WHERE NUMERO = ?"), {numero})
            .campo(QStringLiteral("VALOR")),
        Valor(31000.25));
}

// O valor licitado e o das propostas vão a campos V(16) dos arquivos do Tribunal: sem sinal, com até 13
// algarismos antes da vírgula e ponto só de milhar. Digitado tecla a tecla e gravado pelo atalho, o
// recusado deixa na base o valor que havia (e o arquivo com ele), com o aviso que nomeia o campo.
TEST_F(TFrmLicitacaoTest, ValoresDoTribunalDigitadosNaLicitacaoENasPropostas)
{
    // These are fragments of the expected warning texts; each case names the one it expects.
    const char* negativo = "não aceita valor negativo";
    const char* algarismos = "13 algarismos antes da vírgula";
    const char* milhar = "o ponto só separa os milhares, em grupos de três algarismos.\rDigite o valor com "
                         "vírgula antes dos centavos, como 1.500,25; o valor ficou como estava.";
    // Cases are run one after another against the same two rows. An empty gravado means the row
    // keeps the value it had before the case. A null aviso means no warning is allowed.
    const struct
    {
        const char* teclas;
        const char* gravado; // na base depois de "&Salvar" (vazio: o que havia)
        const char* aviso;   // trecho do aviso (nullptr: sem aviso)
    } casos[] = {
        {"-1500,25", "", negativo},
        {"-500,00", "", negativo},
        {"12345678901234,56", "", algarismos},
        {"1234567890123,45", "1234567890123.45", nullptr},
        {"1.500,25", "1500.25", nullptr},
        {"12.500.000", "12500000.00", nullptr},
        {"1,5", "1.50", nullptr},
        {"12.5", "", milhar},
        {"1500.25", "", milhar},
        {"1.50", "", milhar},
    };
    const auto valorNaBase = [this](const QString& sql) {
        // Rounding to two places and formatting as SQL text gives strings like "1500.25", which
        // compare directly with gravado.
        return dm->Conexao.consulta(sql).valor(0, 0).decimal().arredondado(2).textoSql();
    };
    const QString licitada = QStringLiteral("SELECT VALOR FROM VEZOV_LICIT WHERE NUMERO = '00012/2013'");
    const QString proposta =
        QStringLiteral("SELECT VALOR FROM VEZOV_PROPOSTA WHERE NUMERO = '00012/2013' AND "
                       "DOCUMENTO = '12.345.678/0001-90'");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        const QString teclas = QString::fromLatin1(c.teclas);
        // Captured before typing, because a refused case must leave whatever an earlier case
        // saved.
        const QString antesLicitada = valorNaBase(licitada);
        const QString antesProposta = valorNaBase(proposta);

        msgs.caixas.clear();
        {
            TFrmLicitacao j;
            j.show();
            QApplication::setActiveWindow(&j);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
            ASSERT_TRUE(abreLicitacao(j, QStringLiteral("00012/2013")));
            // BitBtn2 enters alteration of the loaded bid.
            j.BitBtn2->click();
            j.EvDBNumEdit1->setFocus();
            j.EvDBNumEdit1->selectAll();
            QTest::keyClicks(j.EvDBNumEdit1, teclas);
            // The save is fired by its shortcut while the focus is still in the value field, with
            // no focus-out before it.
            acionaAtalho(j.EvDBNumEdit1, Qt::Key_S);
            // Lets queued events from the shortcut run before the window is destroyed.
            QApplication::processEvents();
        }
        EXPECT_EQ(valorNaBase(licitada), *c.gravado ? QString::fromLatin1(c.gravado) : antesLicitada);
        ASSERT_EQ(msgs.caixas.size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            // The licitação warning starts with the field's label in quotes.
            EXPECT_TRUE(msgs.caixas[0].texto.startsWith(QStringLiteral("\"Valor Licitado\" ")))
                << msgs.caixas[0].texto.toStdString();
            EXPECT_TRUE(msgs.caixas[0].texto.contains(QString::fromUtf8(c.aviso)))
                << msgs.caixas[0].texto.toStdString();
        }

        msgs.caixas.clear();
        TFrmPropostas p;
        p.EMPRESA = 1;
        p.NUMERO = QStringLiteral("00012/2013");
        p.MODALIDADE = QStringLiteral("1 - Concorrência");
        mostra(p, [&] {
            auto* grade = filho<GradeDataset>(p, "GridPro");
            const Dataset& d = grade->modelo()->dataset();
            int linha = 0;
            // The row is found by DOCUMENTO in the dataset rather than assumed to be row 0.
            while (linha < d.quantidade() &&
                   d.valor(linha, d.indiceCampo(QStringLiteral("DOCUMENTO"))).texto() !=
                       u"12.345.678/0001-90")
                ++linha;
            const QModelIndex celula = grade->model()->index(linha, 2);
            QApplication::setActiveWindow(&p);
            grade->setFocus();
            grade->setCurrentIndex(celula);
            grade->edit(celula);
            // The delegate's editor is a QLineEdit inside the grid's viewport.
            auto* editor = grade->viewport()->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, teclas);
            acionaAtalho(editor, Qt::Key_S);
            QApplication::processEvents();
            // The window is closed without another save, so only the shortcut's save reaches the
            // base.
            p.reject();
        });
        EXPECT_EQ(valorNaBase(proposta), *c.gravado ? QString::fromLatin1(c.gravado) : antesProposta);
        // Only boxes titled exactly "Atenção" count as warnings; other boxes, such as a success
        // message, are ignored.
        const auto avisos = std::count_if(msgs.caixas.begin(), msgs.caixas.end(),
                                          [](const auto& caixa) { return caixa.titulo == u"Atenção"; });
        EXPECT_EQ(avisos, c.aviso ? 1 : 0);
        for (const auto& caixa : msgs.caixas) {
            if (caixa.titulo == u"Atenção") {
                // The proposal warning names the column, "VALOR", in quotes.
                EXPECT_TRUE(caixa.texto.startsWith(QStringLiteral("\"VALOR\" ")))
                    << caixa.texto.toStdString();
                EXPECT_TRUE(c.aviso && caixa.texto.contains(QString::fromUtf8(c.aviso)))
                    << caixa.texto.toStdString();
            }
        }
    }
}

// "&Incluir" pelo atalho e o número digitado de uma vez, sem Home: os algarismos entram na máscara, e
// "&Salvar" pelo atalho, sem sair do campo, passa da conferência do número.
TEST_F(TFrmLicitacaoTest, NumeroDigitadoLogoDepoisDeIncluir)
{
    TecladoAplicacao::instala();
    TFrmLicitacao janela;
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(&janela, Qt::Key_I, Qt::AltModifier);
    // The focus reaches DBEdit1 only after the shortcut's events are processed, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela.DBEdit1->hasFocus(); }));
    // Typed with no Home: "000772013" must still land in the mask as "00077/2013".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000772013"));
    EXPECT_EQ(janela.DBEdit1->displayText(), QStringLiteral("00077/2013"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !msgs.caixas.empty(); }));
    // The number passed its check, so the first refusal is for the empty modality, with the focus
    // moved to its list.
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("O Campo deve ser Preenchido !\nModalidade de Licitação"));
    EXPECT_TRUE(janela.DBComboBox1->hasFocus());
}

// Cada campo vazio, na ordem das conferências da gravação, é dito na mensagem pelo rótulo que a janela
// mostra na sua linha, e o foco vai a ele; preenchido ali, a gravação segue até o próximo.
TEST_F(TFrmLicitacaoTest, CampoVazioDitoPeloRotuloDaSuaLinha)
{
    TFrmLicitacao janela;
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // O rótulo da linha do formulário que tem o controle (sozinho ou com o seu botão).
    const auto rotuloDaLinha = [](QWidget* controle) {
        // The search uses the first QFormLayout under the control's parent. A control that shares
        // its row with a button, inside a nested layout, is matched through indexOf.
        auto* form = controle->parentWidget()->findChild<QFormLayout*>();
        for (int r = 0; form && r < form->rowCount(); ++r) {
            QLayoutItem* campo = form->itemAt(r, QFormLayout::FieldRole);
            QLayoutItem* rotulo = form->itemAt(r, QFormLayout::LabelRole);
            const bool naLinha = campo && (campo->widget() == controle ||
                                           (campo->layout() && campo->layout()->indexOf(controle) >= 0));
            if (naLinha && rotulo && qobject_cast<QLabel*>(rotulo->widget()))
                return digitacao::limpaRotulo(static_cast<QLabel*>(rotulo->widget())->text());
        }
        return QString();
    };
    const auto escolhe = [](QComboBox* lista) {
        // Item 1 is picked and activated is emitted, as a user's choice would do.
        lista->setCurrentIndex(1);
        emit lista->activated(1);
    };
    // O que se digita no controle que recebeu o foco, na ordem das conferências.
    const std::function<void()> preenche[] = {
        [&] { escolhe(janela.DBComboBox1); },
        [&] { escolhe(janela.DBComboBox2); },
        [&] { QTest::keyClicks(janela.DBEdit3, QStringLiteral("1")); },
        [&] { QTest::keyClicks(janela.EvDBDateEdit1, QStringLiteral("20062013")); },
        [&] { QTest::keyClicks(janela.EvDBNumEdit1, QStringLiteral("1500")); },
        [&] { QTest::keyClicks(janela.DBEdit2, QStringLiteral("2")); },
        [&] { QTest::keyClicks(janela.DBMemo1, QStringLiteral("Obra")); },
    };
    janela.BitBtn1->click();
    QTest::keyClicks(janela.DBEdit1, QStringLiteral("009132013"));
    QStringList rotulos;
    // Each round saves, expects one box naming the focused control's row label, then fills that
    // control so the next save reaches the next check.
    for (const auto& digita : preenche) {
        msgs.caixas.clear();
        janela.btnOK->click();
        ASSERT_EQ(msgs.caixas.size(), 1u);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        const QString rotulo = rotuloDaLinha(foco);
        rotulos << rotulo;
        EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("O Campo deve ser Preenchido !\n") + rotulo);
        digita();
    }
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("Modalidade de Licitação"),
                                    QStringLiteral("Tipo de Objeto"), QStringLiteral("Entidade"),
                                    QStringLiteral("Data de Homologação"), QStringLiteral("Valor Licitado"),
                                    QStringLiteral("Propostas"), QStringLiteral("Descrição do Objeto")}));
    // With every field filled, the save succeeds and "009132013" is stored as "00913/2013".
    msgs.caixas.clear();
    janela.btnOK->click();
    EXPECT_TRUE(msgs.caixas.empty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_LICIT WHERE NUMERO = ?"),
                    {QStringLiteral("00913/2013")}),
              1);
}

// Os participantes de uma licitação nova, ainda sem modalidade: o escolhido pela pesquisa é recusado em
// "&Salvar" com a modalidade pelo título que a janela mostra e o pedido de gravar a licitação antes (não
// pelo nome da coluna, que ali não se preenche). Nada vai à base.
TEST_F(TFrmLicitacaoTest, ParticipantesDeLicitacaoSemModalidade)
{
    TFrmLicitacao janela;
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.BitBtn1->click();
    QTest::keyClicks(janela.DBEdit1, QStringLiteral("009142013"));
    janela.DBEdit3->setFocus();
    QTest::keyClicks(janela.DBEdit3, QStringLiteral("1"));

    QStringList caixas;
    QTimer participantes;
    QObject::connect(&participantes, &QTimer::timeout, &janela, [&] {
        if (!FrmParticipantes || !FrmParticipantes->isVisible())
            return;
        participantes.stop();
        TFrmParticipantes& j = *FrmParticipantes;
        QApplication::setActiveWindow(&j);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        // The new bid has no modality yet, so the participants window shows it empty.
        EXPECT_EQ(j.edModalidade->text(), QString());
        QTimer seletor;
        QObject::connect(&seletor, &QTimer::timeout, &j, [&] {
            if (!FrmPesqFornecedor || !FrmPesqFornecedor->isVisible())
                return;
            seletor.stop();
            TFrmPesqFornecedor& p = *FrmPesqFornecedor;
            // Enter on the empty search field lists all suppliers.
            QTest::keyClick(p.MaskEdit1, Qt::Key_Return); // todos os fornecedores
            auto* g = filho<QTableView>(p, "DBGrid1");
            ASSERT_GE(g->model()->rowCount(), 1);
            QTest::keyClick(g, Qt::Key_Return);
        });
        seletor.start(10);
        j.GridPro->setFocus();
        QTest::keyClick(j.GridPro, Qt::Key_F2);
        EXPECT_EQ(j.GridPro->model()->rowCount(), 1);
        // The participants window is reactivated after the picker closes, so the Alt+S shortcut
        // goes to it.
        QApplication::setActiveWindow(&j); // de volta do seletor
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        QTest::keyClick(j.GridPro, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs.caixas.empty(); }));
        for (const auto& c : msgs.caixas)
            caixas << c.texto;
        j.reject();
    });
    participantes.start(10);
    msgs.caixas.clear();
    janela.BitBtn4->click();
    // One box only: the required-field text, the "Modalidade" title line, and the request to save
    // the bid first.
    EXPECT_EQ(caixas, QStringList{msgerro::kObrigatorio + QStringLiteral("\nModalidade\n") +
                                  QStringLiteral("Grave a licitação antes de incluir os participantes.")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PARTICIPANTES WHERE NUMERO = ?"),
                    {QStringLiteral("00914/2013")}),
              0);
}

// Com uma licitação mostrada e fora de edição, as listas de modalidade e tipo ficam cinzas e fora do
// foco, mostram o valor gravado (cortado em 30) sem item a mais, não mudam pelo teclado, e o Esc chega à
// janela ("&Voltar"). Em edição voltam ao normal.
TEST_F(TFrmLicitacaoTest, ListasBloqueadasNaConsulta)
{
    TecladoAplicacao::instala();
    TFrmLicitacao janela;
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ASSERT_TRUE(abreLicitacao(janela, QStringLiteral("00001/2013")));
    ASSERT_EQ(janela.PG->currentIndex(), 0);
    ASSERT_EQ(janela.DBEdit1->displayText(), QStringLiteral("00001/2013"));

    // The gray that blocked lists must show; in edit mode it must not.
    const QColor cinza(232, 232, 232);
    for (QComboBox* lista : {janela.DBComboBox1, janela.DBComboBox2}) {
        SCOPED_TRACE(lista->objectName().toStdString());
        EXPECT_EQ(lista->palette().color(QPalette::Button), cinza);
        EXPECT_EQ(lista->palette().color(QPalette::ButtonText),
                  QApplication::palette(lista).color(QPalette::Disabled, QPalette::ButtonText));
        EXPECT_EQ(lista->focusPolicy(), Qt::NoFocus);
    }
    // The stored modality is one of the ten items, so no extra item is added for it.
    EXPECT_EQ(janela.DBComboBox1->count(), 10) << "sem o valor gravado como item a mais";
    EXPECT_EQ(janela.DBComboBox1->currentIndex(), 0);
    EXPECT_EQ(janela.DBComboBox2->currentIndex(), 1);

    // O Tab passa pelos controles sem parar nas listas.
    janela.BitBtn1->setFocus();
    // Twenty Tab presses walk the focus chain; at no step may either list take the focus.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), janela.DBComboBox1);
        EXPECT_NE(QApplication::focusWidget(), janela.DBComboBox2);
    }

    // Em edição ("&Alterar"): brancas e no foco; de volta à consulta ("&Cancelar") com o foco ainda numa
    // delas, as setas não mudam o valor e o Esc fecha a janela.
    janela.BitBtn2->click();
    EXPECT_NE(janela.DBComboBox1->palette().color(QPalette::Button), cinza);
    EXPECT_NE(janela.DBComboBox1->focusPolicy(), Qt::NoFocus);
    janela.DBComboBox1->setFocus();
    // Cancelling while the focus stays on the list checks that consulta mode blocks keys even on a
    // focused list.
    janela.bntCancela->click();
    ASSERT_TRUE(janela.DBComboBox1->hasFocus());
    QTest::keyClick(janela.DBComboBox1, Qt::Key_Down);
    EXPECT_EQ(janela.DBComboBox1->currentIndex(), 0);
    // Esc must reach the dialog and reject it.
    QTest::keyClick(janela.DBComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
}

// Seta para baixo na última linha dos participantes cria uma linha nova; deixada vazia, ela some ao
// subir e não impede "&Salvar". Uma segunda seta para baixo nela não cria outra.
TEST_F(TFrmLicitacaoTest, LinhaNovaVaziaDosParticipantesSome)
{
    TFrmParticipantes j;
    j.EMPRESA = 1;
    j.NUMERO = QStringLiteral("00011/2013");
    j.MODALIDADE = QStringLiteral("3 - Convite");
    // Runs inside the modal, where the window is visible and can be activated.
    auto confere = [&] {
        QApplication::setActiveWindow(&j);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        GradeDataset* grade = j.GridPro;
        ASSERT_EQ(grade->model()->rowCount(), 1);
        grade->setFocus();
        grade->setCurrentIndex(grade->model()->index(0, 0));
        // Down on the last row appends an empty row and moves to it.
        QTest::keyClick(grade, Qt::Key_Down);
        EXPECT_EQ(grade->model()->rowCount(), 2);
        EXPECT_EQ(grade->currentIndex().row(), 1);
        // A second Down on the empty new row adds no other row.
        QTest::keyClick(grade, Qt::Key_Down);
        EXPECT_EQ(grade->model()->rowCount(), 2);
        // Leaving the empty row upward removes it.
        QTest::keyClick(grade, Qt::Key_Up);
        EXPECT_EQ(grade->model()->rowCount(), 1);
        EXPECT_EQ(grade->currentIndex().row(), 0);

        QTest::keyClick(grade, Qt::Key_Down);
        ASSERT_EQ(grade->model()->rowCount(), 2);
        // Saving with an empty new row succeeds and drops that row.
        QTest::keyClick(grade, Qt::Key_S, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !msgs.caixas.empty(); }));
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Operação Concluída Com Sucesso!"));
        EXPECT_EQ(grade->model()->rowCount(), 1);
    };
    mostra(j, [&] {
        confere();
        j.reject();
    });
    // The base still holds only the original participant: the empty row was never written.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PARTICIPANTES WHERE NUMERO = ? AND "
                                   "MODALIDADE = ?"),
                    {QStringLiteral("00011/2013"), QStringLiteral("3 - Convite")}),
              1);
}

// A célula "Situação" das propostas: F2 e o duplo clique abrem a lista, que tem só as três situações,
// com a gravada ("1") escolhida; a escolhida pelo teclado vai à célula e fecha o editor, e é gravada. Um
// campo obrigatório apagado é recusado com o título da sua coluna, também depois de uma gravação (que relê
// as linhas).
TEST_F(TFrmLicitacaoTest, ListaDaSituacaoPorF2EDuploClique)
{
    TFrmPropostas j;
    j.EMPRESA = 1;
    j.NUMERO = QStringLiteral("00011/2013");
    j.MODALIDADE = QStringLiteral("3 - Convite");
    const QStringList situacoes{QStringLiteral("0 - Pesquisada"), QStringLiteral("1 - Vencedora"),
                                QStringLiteral("2 - Perdedora")};
    auto confere = [&] {
        QApplication::setActiveWindow(&j);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        GradeDataset* grade = j.GridPro;
        ASSERT_EQ(grade->model()->rowCount(), 1);
        const QModelIndex situacao = grade->model()->index(0, 3);
        grade->setFocus();
        grade->setCurrentIndex(situacao);
        // The F2 round only checks the open list and cancels it; the double-click round picks a
        // new situation.
        for (const bool duploClique : {false, true}) {
            SCOPED_TRACE(duploClique ? "duplo clique" : "F2");
            if (duploClique) {
                const QPoint ponto = grade->visualRect(situacao).center();
                QTest::mousePress(grade->viewport(), Qt::LeftButton, {}, ponto);
                QTest::mouseRelease(grade->viewport(), Qt::LeftButton, {}, ponto);
                QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
            } else {
                QTest::keyClick(grade, Qt::Key_F2);
            }
            auto* lista = qobject_cast<QComboBox*>(grade->indexWidget(situacao));
            ASSERT_NE(lista, nullptr);
            EXPECT_TRUE(lista->view()->isVisible()) << "a lista aberta";
            QStringList itens;
            for (int i = 0; i < lista->count(); ++i)
                itens << lista->itemText(i);
            EXPECT_EQ(itens, situacoes);
            // Index 1 is "1 - Vencedora", matching the stored situation "1".
            EXPECT_EQ(lista->currentIndex(), 1);
            if (!duploClique) {
                // Closing the popup and then pressing Esc cancels the editor without a choice.
                lista->hidePopup();
                QTest::keyClick(lista, Qt::Key_Escape);
                EXPECT_EQ(grade->indexWidget(situacao), nullptr);
                continue;
            }
            // Down from "1 - Vencedora" selects "2 - Perdedora"; Return confirms it, and the cell
            // stores just the code "2".
            QTest::keyClick(lista->view(), Qt::Key_Down);
            QTest::keyClick(lista->view(), Qt::Key_Return);
            EXPECT_EQ(lista->currentText(), situacoes[2]);
            EXPECT_EQ(grade->indexWidget(situacao), nullptr) << "a escolha grava a célula e fecha o editor";
            QApplication::processEvents();
            EXPECT_EQ(grade->model()->index(0, 3).data().toString(), QStringLiteral("2"));
        }
        // This save also rereads the rows, so the next check runs on reloaded data.
        j.btnOK->click();
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Operação Concluída Com Sucesso!"));

        // O documento apagado: a mensagem do obrigatório ganha a linha com o título da coluna.
        const QModelIndex documento = grade->model()->index(0, 1);
        grade->setCurrentIndex(documento);
        grade->edit(documento);
        auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(documento));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        msgs.caixas.clear();
        j.btnOK->click();
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto, msgerro::kObrigatorio + QStringLiteral("\nCPF/CNPJ"));
    };
    mostra(j, [&] {
        confere();
        j.reject();
    });
    // The base keeps SITUACAO "2" from the successful save, because the later save was refused.
    EXPECT_EQ(dm->Conexao
                  .consulta(QStringLiteral(
                                "SELECT SITUACAO FROM VEZOV_PROPOSTA WHERE NUMERO = ? AND DOCUMENTO = ?"),
                            {QStringLiteral("00011/2013"), QStringLiteral("45.678.901/0001-23")})
                  .campo(QStringLiteral("SITUACAO")),
              Valor(QStringLiteral("2")));
}
