/*
 * Tests the TFLista list selector: its fixed window texts, size and grid colours, the caller
 * protocol (set LISTA and filters, show it modally, read the chosen record), keyboard handling in
 * the search field and the grid, and the messages when a list's XML file is absent. Each test gets
 * a fresh AmbienteTeste through the fixture. Modal tests go through mostra, which waits until the
 * dialog is on screen and then runs the test's actions inside the modal loop. OK yields 1; Voltar
 * and Escape yield 2.
 */
#include "mapping/ui/TFLista.h"

#include "core/ui/MostraModalFundo.h"
#include "mapping/TabelaTce.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TFListaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before every test, so each TFLista starts with the default ini and an existing
        // pastaPlenko folder.
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaPlenko());
    }
    // Mostra o seletor como os chamadores fazem e age sobre ele quando já está na tela (o fundo
    // translúcido o mostra depois de um intervalo).
    int mostra(TFLista& lista, std::function<void()> acao)
    {
        QTimer espera;
        // Fires every 10 ms. The visibility check skips ticks before the translucent background
        // has shown the dialog.
        QObject::connect(&espera, &QTimer::timeout, &lista, [&] {
            if (!lista.isVisible())
                return;
            // Stopping first makes the action run once, even if acao spins nested event loops
            // while closing the dialog.
            espera.stop();
            acao();
        });
        espera.start(10);
        // Blocks until the dialog closes and returns its result. The timer lives only for this
        // call.
        return MostraModalFundo(&lista);
    }

    AmbienteTeste amb;
};

} // namespace

TEST_F(TFListaTest, JanelaECores)
{
    TFLista lista;
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("LISTA"));
    EXPECT_EQ(lista.size(), QSize(743, 411));
    EXPECT_FALSE(lista.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(lista.btnOK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(lista.btncancelar->text(), QStringLiteral("&Voltar"));
    EXPECT_EQ(lista.BitPesquisar->text(), QStringLiteral("Pesquisa"));

    // Fills the grid without showing the dialog, by calling the search slot directly. List 01 has
    // 23 rows in the test data.
    lista.LISTA = QStringLiteral("01");
    lista.BitPesquisarClick();
    const QAbstractItemModel* m = lista.DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 23);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" Código"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Descrição"));
    // Rows 0 and 1 check the two alternating background colours of the description column.
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(218, 218, 197));
    EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(249, 249, 247));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("00"));

    // Centrada na tela, mesmo aberta por uma janela num canto.
    QWidget chamador;
    chamador.setGeometry(0, 0, 120, 80);
    chamador.show();
    TFLista sobre(&chamador);
    sobre.show();
    const QPoint centro = sobre.screen()->availableGeometry().center();
    // A tolerance of 2 absorbs the rounding when odd sizes are centred.
    EXPECT_LE((sobre.frameGeometry().center() - centro).manhattanLength(), 2)
        << sobre.frameGeometry().center().x() << "," << sobre.frameGeometry().center().y();
    sobre.hide();
}

// Protocolo dos chamadores: LISTA, título, faixa de estado e filtro de código; OK devolve 1 e o
// registro atual tem o código escolhido.
TEST_F(TFListaTest, EscolheUmCodigo)
{
    TFLista lista;
    lista.LISTA = QStringLiteral("09");
    lista.pNome->setText(QStringLiteral("Código da Receita Extra"));
    lista.lblStatus->setText(QStringLiteral("6 - INSS RETIDO DE TERCEIROS"));
    // The code filter narrows list 09 to 10 rows. Row 2 is then the record with code 10000012.
    lista.edCodigo->setText(QStringLiteral("1000001"));
    const int resultado = mostra(lista, [&] {
        EXPECT_EQ(lista.DBGrid1->model()->rowCount(), 10);
        lista.DBGrid1->selectRow(2);
        lista.btnOK->click();
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(lista.cdsDados().texto(QStringLiteral("CODIGO")), QStringLiteral("10000012"));
}

TEST_F(TFListaTest, TeclasDaPesquisaEDaGrade)
{
    TFLista lista;
    lista.LISTA = QStringLiteral("10");
    const int resultado = mostra(lista, [&] {
        lista.edPesquisa->setText(QStringLiteral("saúde"));
        // Enter in the search field runs the search rather than accepting. "saúde" leaves two rows
        // of list 10.
        QTest::keyClick(lista.edPesquisa, Qt::Key_Return);
        EXPECT_TRUE(lista.isVisible()) << "Enter na pesquisa pesquisa, não fecha";
        EXPECT_EQ(lista.DBGrid1->model()->rowCount(), 2);
        // Down moves focus into the grid, where Enter accepts the selected row.
        QTest::keyClick(lista.edPesquisa, Qt::Key_Down);
        EXPECT_EQ(lista.focusWidget(), lista.DBGrid1);
        lista.DBGrid1->selectRow(1);
        QTest::keyClick(lista.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(lista.cdsDados().texto(QStringLiteral("CODIGO")), QStringLiteral("20000026"));

    TFLista outra;
    outra.LISTA = QStringLiteral("10");
    EXPECT_EQ(mostra(outra, [&] { QTest::keyClick(&outra, Qt::Key_Escape); }), 2);
}

TEST_F(TFListaTest, AjudaEListaQueFalta)
{
    GravadorMensagens gravador;
    TFLista lista;
    lista.LISTA = QStringLiteral("11");
    const int resultado = mostra(lista, [&] {
        // List 11 has no XML file, so the grid is empty. The opening box is the first recorded;
        // the Help button adds the second.
        EXPECT_EQ(lista.DBGrid1->model()->rowCount(), 0);
        lista.spHelp->click();
        lista.btncancelar->click();
    });
    EXPECT_EQ(resultado, 2);
    ASSERT_EQ(gravador.caixas.size(), 2u);
    EXPECT_TRUE(gravador.caixas[0].texto.startsWith(QStringLiteral("Arquivo XML não encontrado")));
    EXPECT_EQ(gravador.caixas[1].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(gravador.caixas[1].texto, QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\r\r"
                                                       "Arquivos Auxiliares (PLENKO)\r\rInstale o Aplicativo "));
}
