/*
 * Drives the TfrmAcerto window on the shared data module fixture. It checks the window's layout
 * and the Execute button of each of its three code-and-month sets. It also checks the query window
 * that fills each code. The consulta helper arms a polling timer before clicking a query button,
 * so the action runs against frmCosulta while that window is open. Results are read back from the
 * widgets and from the database through data, and every message box lands in msgs.
 */
#include "mapping/ui/TfrmAcerto.h"

#include "core/BaseDados.h"
#include "mapping/ui/TfrmCosulta.h"

#include "TesteComModuloDados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TfrmAcertoTest : public TesteComModuloDados
{
protected:
    /// Aperta o botão de consulta e age sobre a janela de consulta quando ela estiver na tela.
    void consulta(QToolButton* botao, std::function<void(TfrmCosulta&)> acao)
    {
        // The timer is armed before the click because the click returns only after the query
        // window has closed, as the checks after each call assume. The handler polls every 10 ms
        // until frmCosulta exists and is visible, then stops itself so the action runs once.
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (!frmCosulta || !frmCosulta->isVisible())
                return;
            espera.stop();
            acao(*frmCosulta);
        });
        espera.start(10);
        botao->click();
    }
    QDate data(const QString& sql, const QString& codigo)
    {
        // Runs sql with codigo as its only parameter and reads DT_INSERIR as a date, showing which
        // month Execute stored.
        return dm->Conexao.consulta(sql, {codigo}).campo(QStringLiteral("DT_INSERIR")).data();
    }
    /// O próximo controle que recebe o foco pelo Tab.
    static QWidget* proximo(QWidget* w)
    {
        // Walks nextInFocusChain, skipping widgets whose focus policy lacks Qt::TabFocus; from
        // Edit2 the first stop is btnconsulta2.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    }
    static QStringList codigos(TfrmCosulta& c)
    {
        QStringList r;
        // Column 0 of every grid row in model order, so the lists compared below follow the grid's
        // filter.
        const QAbstractItemModel* m = c.DBGrid1->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, 0).data().toString();
        return r;
    }

    // The tests read the boxes shown during a test from caixas, checking count, title, text and
    // icon.
    GravadorMensagens msgs;
};

} // namespace

TEST_F(TfrmAcertoTest, JanelaQuadrosEMeses)
{
    TfrmAcerto j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Acerta Informações Gerais para Importação"));
    EXPECT_EQ(j.size(), QSize(513, 433));
    EXPECT_EQ(j.pTitulo->text(), QStringLiteral("  Acerta Informações Gerais para Importação"));
    EXPECT_EQ(j.gbAcao->title(), QStringLiteral(" Acerto de Cadastro de Ação (Orçamento)"));
    EXPECT_EQ(j.gbUnidade->title(), QStringLiteral(" Acerto de Cadastro de Unidades Orçamentárias (Orçamento)"));
    EXPECT_EQ(j.gbPrograma->title(), QStringLiteral(" Acerto de Cadastro de Programas (Orçamento) "));
    EXPECT_LT(j.gbAcao->y(), j.gbUnidade->y());
    EXPECT_LT(j.gbUnidade->y(), j.gbPrograma->y());
    EXPECT_EQ(j.btncancelar->text(), QStringLiteral("&Voltar"));
    EXPECT_EQ(j.spHelp->toolTip(), QStringLiteral("Abrir Arquivo de Ajuda"));
    for (QComboBox* combo : {j.cboAno, j.cboAno2, j.cboAno3}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        // Each set offers the twelve months of 2013 as MM.YYYY, index 0 being 01.2013, with no
        // month chosen at start.
        ASSERT_EQ(combo->count(), 12);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("01.2013"));
        EXPECT_EQ(combo->itemText(11), QStringLiteral("12.2013"));
        EXPECT_TRUE(combo->isEditable());
        EXPECT_TRUE(combo->currentText().isEmpty());
    }
    // A ordem de tabulação desce quadro a quadro.
    EXPECT_EQ(proximo(j.Edit2), j.btnconsulta2);
    // Sets are visited 2, 3, then 1: btnExecutar2 leads to Edit3 and btnExecutar3 wraps to Edit1.
    EXPECT_EQ(proximo(j.btnExecutar2), j.Edit3);
    EXPECT_EQ(proximo(j.btnExecutar3), j.Edit1);
}

// "Executar" lê o quadro, grava e avisa; a falta do mês ou do código põe o foco no controle que falta.
TEST_F(TfrmAcertoTest, ExecutarMensagensEFoco)
{
    TfrmAcerto j;
    j.show();

    j.Edit1->setText(QStringLiteral("0001"));
    // A code without a month gives the reference warning with the information icon and focuses
    // cboAno.
    j.btnExecutar->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Selecione um Referência Antes de Executar ..."));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Informacao);
    EXPECT_EQ(j.focusWidget(), j.cboAno);

    // Index 4 is 05.2013. With Edit3 empty the unit warning comes and Edit3 gets focus. The month
    // stays chosen for the later run that stores 2013-05-01.
    j.cboAno3->setCurrentIndex(4);
    j.btnExecutar3->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Digite uma Unidade Antes de Executar ..."));
    EXPECT_EQ(j.focusWidget(), j.Edit3);

    // O mês digitado vale como o escolhido.
    j.cboAno2->setEditText(QStringLiteral("09.2013"));
    // Typed text counts as the month: 09.2013 becomes DT_INSERIR 2013-09-01 for code 2030.
    j.Edit2->setText(QStringLiteral("2030"));
    j.btnExecutar2->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Operação Efetuada Com Sucesso!"));
    EXPECT_EQ(msgs.caixas.back().titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(data(QStringLiteral("SELECT DT_INSERIR FROM TABPROJATIV WHERE PROJATIV = ?"), QStringLiteral("2030")),
              QDate(2013, 9, 1));

    j.Edit3->setText(QStringLiteral("02006"));
    j.btnExecutar3->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Operação Efetuada Com Sucesso!"));
    EXPECT_EQ(data(QStringLiteral("SELECT DT_INSERIR FROM TABUNIDADE WHERE CODLO = ?"), QStringLiteral("02006")),
              QDate(2013, 5, 1));

    // 05-2013 is not in MM.YYYY form, so the run reports errors and code 0001 keeps 2013-01-01.
    j.cboAno->setEditText(QStringLiteral("05-2013"));
    j.btnExecutar->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada"));
    EXPECT_EQ(data(QStringLiteral("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = ?"), QStringLiteral("0001")),
              QDate(2013, 1, 1));
    // Five boxes: reference warning, unit warning, two successes and the error.
    EXPECT_EQ(msgs.caixas.size(), 5u);
}

// O botão de consulta abre a consulta com o comando do quadro e copia o código escolhido.
TEST_F(TfrmAcertoTest, ConsultaCopiaOCodigoEscolhido)
{
    TfrmAcerto j;
    j.show();
    consulta(j.btnconsulta, [&](TfrmCosulta& c) {
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Cosulta ..."));
        EXPECT_EQ(c.size(), QSize(460, 351));
        EXPECT_EQ(c.btnOK->text(), QStringLiteral("&OK"));
        EXPECT_EQ(c.btncancelar->text(), QStringLiteral("&Cancela"));
        EXPECT_EQ(c.btnPesquisar->text(), QStringLiteral("Pesquisar"));
        EXPECT_TRUE(c.windowFlags() & Qt::WindowMaximizeButtonHint);
        const QAbstractItemModel* m = c.DBGrid1->model();
        EXPECT_EQ(m->columnCount(), 4);
        EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("OBJETIVOS"));
        EXPECT_EQ(codigos(c), (QStringList{"0001", "0010", "0020", "0030", "0040", "0070"}));
        c.ED->setText(QStringLiteral("3"));
        // Return in the search field filters the list down to 0030 and leaves the window open.
        QTest::keyClick(c.ED, Qt::Key_Return);
        EXPECT_TRUE(c.isVisible()) << "Enter na pesquisa pesquisa, não fecha";
        EXPECT_EQ(codigos(c), QStringList{QStringLiteral("0030")});
        c.ED->clear();
        c.btnPesquisar->click();
        EXPECT_EQ(m->rowCount(), 6);
        // The empty search brought back all six rows; row 1 with OK copies 0010 into Edit1 and
        // leaves frmCosulta null.
        c.DBGrid1->selectRow(1);
        c.btnOK->click();
    });
    EXPECT_EQ(j.Edit1->text(), QStringLiteral("0010"));
    EXPECT_EQ(frmCosulta, nullptr);

    // A consulta de unidades sobre a junção com as dotações: cada unidade uma vez.
    consulta(j.btnconsulta3, [&](TfrmCosulta& c) {
        EXPECT_EQ(codigos(c), (QStringList{"01001", "02002", "02003", "02004", "02005", "02006", "02070"}));
        // Filtering with 0200 leaves 02002 to 02006, so row 2 is 02004; the double click confirms
        // like OK.
        c.ED->setText(QStringLiteral("0200"));
        c.btnPesquisar->click();
        c.DBGrid1->selectRow(2);
        emit c.DBGrid1->doubleClicked(c.DBGrid1->model()->index(2, 0));
    });
    EXPECT_EQ(j.Edit3->text(), QStringLiteral("02004"));

    // Cancelar não muda o código.
    j.Edit2->setText(QStringLiteral("2001"));
    consulta(j.btnconsulta2, [&](TfrmCosulta& c) {
        // Cancel after choosing row 3 leaves Edit2 at 2001 and shows no box.
        c.DBGrid1->selectRow(3);
        c.btncancelar->click();
    });
    EXPECT_EQ(j.Edit2->text(), QStringLiteral("2001"));
    EXPECT_TRUE(msgs.caixas.empty());
}
