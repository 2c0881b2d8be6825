/*
 * Exercises the TfrmAnexosTCE window against the test database. The tests cover the controls it
 * sets up on opening, how a click on the annex list validates the month or period before printing,
 * and how a printed row gets its check mark. They also cover that a database error escapes without
 * marking the row, that the global frmAnexosTCE follows the window's lifetime, and how the main
 * window opens it as a child. The fixture swaps the report viewer for a hook that records each
 * document, its parent widget and whether frmaguarde was visible at that moment. TearDown puts the
 * previous viewer back.
 */
#include "annexes/ui/TfrmAnexosTCE.h"

#include "core/ui/ComboEntidade.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "core/ui/Tfrmaguarde.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/EditaDataNula.h"

#include "TesteComModuloDados.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

class JanelaAnexosTest : public TesteComModuloDados
{
protected:
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        // The expected dates, reference text and decree periods in these tests are all in 2013.
        dm->MEXER = QStringLiteral("2013");
        // instalaVisualizacao returns the viewer it replaces; keeping it lets TearDown restore it
        // so other tests see the usual behaviour.
        m_anterior = TfrmAnexosTCE::instalaVisualizacao([this](relatorio::Documento d, QWidget* pai) {
            // Sampled inside the hook, so this shows whether the wait window was on screen while
            // the report was being shown, not before or after.
            aguardeNaTela = frmaguarde != nullptr && frmaguarde->isVisible();
            pais.push_back(pai);
            mostrados.push_back(std::move(d));
        });
    }
    void TearDown() override
    {
        TfrmAnexosTCE::instalaVisualizacao(m_anterior);
        TesteComModuloDados::TearDown();
    }

    /// Clique do mouse na linha (ou, com -1, no espaço vazio abaixo das linhas).
    void clica(TfrmAnexosTCE& janela, int linha)
    {
        QTreeWidget* lista = janela.lstMunicipais;
        // For -1 the click lands 5 pixels above the bottom of the viewport. With eight rows in a
        // 600-pixel window, that point lies below the last row.
        const QRect ret = linha >= 0 ? lista->visualItemRect(lista->topLevelItem(linha))
                                     : QRect(5, lista->viewport()->height() - 5, 1, 1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ret.center());
    }

    bool marcada(TfrmAnexosTCE& janela, int linha)
    {
        // The check mark is read from column 0's CheckStateRole.
        return janela.lstMunicipais->topLevelItem(linha)->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    // Message boxes are captured here instead of being shown, so each test can check titles and
    // texts by index.
    GravadorMensagens msgs;
    std::vector<relatorio::Documento> mostrados;
    std::vector<QWidget*> pais;
    bool aguardeNaTela = false;

private:
    TfrmAnexosTCE::Visualizacao m_anterior;
};

} // namespace

TEST_F(JanelaAnexosTest, ControlesAoAbrir)
{
    TfrmAnexosTCE janela;
    // Constructing the window alone is enough to set the global pointer.
    EXPECT_EQ(frmAnexosTCE, &janela);
    janela.resize(1000, 600);
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Anexos PB"));
    EXPECT_EQ(janela.CBMES->count(), 12);
    // No month is preselected, so the first click without a period must complain.
    EXPECT_EQ(janela.CBMES->currentIndex(), -1);
    EXPECT_EQ(janela.CBMES->itemText(2), QStringLiteral("03 - Março"));
    EXPECT_TRUE(janela.GVin->isHidden());
    ASSERT_EQ(janela.cboEnt->count(), 3);
    EXPECT_EQ(janela.cboEnt->currentText(), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(janela.cboEnt->itemText(2), QStringLiteral("02 - FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"));
    EXPECT_EQ(janela.cboEnt->itemData(2).toInt(), 2);
    EXPECT_EQ(janela.selecao().CodEmp(), QStringLiteral("00"));

    QTreeWidget* lista = janela.lstMunicipais;
    EXPECT_EQ(lista->headerItem()->text(0), QStringLiteral("ANEXOS"));
    EXPECT_EQ(lista->headerItem()->text(1), QStringLiteral("DEMONSTRATIVOS"));
    EXPECT_FALSE(lista->header()->sectionsClickable());
    ASSERT_EQ(lista->topLevelItemCount(), 8);
    EXPECT_EQ(lista->topLevelItem(6)->text(1),
              QStringLiteral("Demons. Origem e Apli. Rec. não Consignados no Orçamento (Detalhado)"));
    EXPECT_EQ(lista->topLevelItem(7)->text(0), QStringLiteral("ANEXO VIII"));
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(marcada(janela, i));

    janela.cboEnt->setCurrentIndex(2);
    EXPECT_EQ(janela.selecao().CodEmp(), QStringLiteral("02"));
    EXPECT_EQ(janela.selecao().nomeEntidade(), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"));
}

TEST_F(JanelaAnexosTest, CliqueVerificaImprimeEMarcaALinha)
{
    TfrmAnexosTCE janela;
    janela.resize(1000, 600);
    janela.show();
    // Clicks use item rectangles, which only mean something once the window is really exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

    // Sem mês nem período: a mensagem, mesmo num clique fora das linhas, e nada é impresso.
    clica(janela, -1);
    clica(janela, 0);
    // Both clicks fail validation, including the one on empty space, so one box is shown per
    // click.
    ASSERT_EQ(msgs.caixas.size(), 2u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Escolha o Mês de Referência ou Informe um Período !"));
    EXPECT_TRUE(mostrados.empty());
    EXPECT_FALSE(marcada(janela, 0));

    // Janeiro: o anexo I sai na visualização, com a janela de espera atrás, e a linha fica marcada.
    janela.CBMES->setCurrentIndex(0);
    EXPECT_EQ(janela.selecao().DtIni(), QDate(2013, 1, 2));
    clica(janela, 0);
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_TRUE(aguardeNaTela);
    EXPECT_EQ(frmaguarde, nullptr);
    EXPECT_EQ(pais[0], &janela);
    EXPECT_EQ(mostrados[0].paginas[0].item(QStringLiteral("LReferencia"))->texto(),
              QStringLiteral("REFERÊNCIA : JANEIRO DE 2013"));
    EXPECT_TRUE(marcada(janela, 0));
    // A successful print adds no message box; the count stays at the two earlier warnings.
    EXPECT_EQ(msgs.caixas.size(), 2u);

    // Um clique no espaço vazio tira a seleção: verifica de novo, mas não imprime outra vez.
    clica(janela, -1);
    EXPECT_EQ(mostrados.size(), 1u);
    EXPECT_TRUE(janela.lstMunicipais->selectedItems().isEmpty());

    // Um período sem mês serve ao anexo VI; o anexo V pede o mês e a sua linha não é marcada.
    janela.CBMES->setCurrentIndex(-1);
    janela.evDataIni->setText(QStringLiteral("01/01/2013"));
    janela.evDataFim->setText(QStringLiteral("31/03/2013"));
    // Row 5 is annex VI, which accepts a period with no month, so it prints and gets its mark.
    clica(janela, 5);
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(janela.selecao().DtFim(), QDate(2013, 3, 31));
    EXPECT_TRUE(marcada(janela, 5));
    // Row 4 is annex V, which needs a month, so this adds the third box and no document.
    clica(janela, 4);
    EXPECT_EQ(mostrados.size(), 2u);
    ASSERT_EQ(msgs.caixas.size(), 3u);
    EXPECT_EQ(msgs.caixas[2].texto, QStringLiteral("Para este anexo escolha o Mês de Referência !"));
    EXPECT_FALSE(marcada(janela, 4));

    // Uma data incompleta: a mensagem que diz qual, e nada é impresso.
    janela.evDataFim->setText(QStringLiteral("31/03"));
    clica(janela, 5);
    ASSERT_EQ(msgs.caixas.size(), 4u);
    EXPECT_EQ(msgs.caixas[3].texto,
              QStringLiteral("A data final do período está incompleta ou não é uma data válida (dd/mm/aaaa) !"));
    EXPECT_EQ(mostrados.size(), 2u);

    // O anexo VIII: os decretos de janeiro a março, cada um na sua página; sem decreto no período, o
    // aviso e nenhuma visualização.
    janela.evDataFim->setText(QStringLiteral("31/03/2013"));
    clica(janela, 7);
    ASSERT_EQ(mostrados.size(), 3u);
    EXPECT_EQ(mostrados[2].titulo, QStringLiteral("Anexo VIII"));
    // January to March holds four decrees, and each gets its own page.
    EXPECT_EQ(mostrados[2].paginas.size(), 4u);
    EXPECT_TRUE(marcada(janela, 7));
    janela.evDataIni->setText(QStringLiteral("01/12/2013"));
    janela.evDataFim->setText(QStringLiteral("31/12/2013"));
    // December has no decrees, so only the "Aviso" box appears and the viewer is not called.
    clica(janela, 7);
    EXPECT_EQ(mostrados.size(), 3u);
    ASSERT_EQ(msgs.caixas.size(), 5u);
    EXPECT_EQ(msgs.caixas[4].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(msgs.caixas[4].texto, QStringLiteral("Nenhum Decreto encontrado no período selecionado!"));
}

TEST_F(JanelaAnexosTest, ErroDaBaseChegaAoTratadorSemMarcarALinha)
{
    // Dropping this procedure makes the report for row 6 fail inside the database.
    dm->Conexao.executa(QStringLiteral("DROP PROCEDURE RAZAO_EXTRA"));
    TfrmAnexosTCE janela;
    janela.show();
    janela.CBMES->setCurrentIndex(1);
    janela.lstMunicipais->setCurrentItem(janela.lstMunicipais->topLevelItem(6));
    EXPECT_THROW(janela.lstMunicipaisClick(), db::ErroBanco);
    EXPECT_EQ(frmaguarde, nullptr);
    EXPECT_FALSE(marcada(janela, 6));
    EXPECT_TRUE(mostrados.empty());
}

TEST_F(JanelaAnexosTest, GlobalSomeComAJanela)
{
    auto* janela = new TfrmAnexosTCE;
    EXPECT_EQ(frmAnexosTCE, janela);
    // Deleting the window sets the global back to null.
    delete janela;
    EXPECT_EQ(frmAnexosTCE, nullptr);
}

TEST_F(JanelaAnexosTest, BotaoAnexosAbreAJanelaFilhaQueSomeAoSair)
{
    TFrmPrincipalPB2013 principal;
    // SpeedButton2 is bound to the same action that opens the annex window as a maximized child.
    principal.defineAbertura(principal.SpeedButton2,
                             [] { FrmPrincipalPB2013->abreJanelaFilha(new TfrmAnexosTCE, true); });
    principal.show();
    ASSERT_TRUE(principal.SpeedButton2->isEnabled());
    principal.SpeedButton2->click();
    auto* filha = qobject_cast<TfrmAnexosTCE*>(principal.janelaFilha());
    ASSERT_NE(filha, nullptr);
    EXPECT_EQ(frmAnexosTCE, filha);
    EXPECT_TRUE(filha->parentWidget()->isMaximized());
    // Sem botões de sistema: nem fechar, nem minimizar, nem maximizar, nem o menu da janela.
    const Qt::WindowFlags bandeiras = filha->parentWidget()->windowFlags();
    // Each flag is printed on failure, so the message shows which system button is still present.
    for (const Qt::WindowType botao : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                       Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(bandeiras.testFlag(botao)) << botao;
    EXPECT_TRUE(principal.lblResolucao->isVisible());
    EXPECT_EQ(filha->cboEnt->count(), 3);

    // Closing the child schedules its deletion. The posted DeferredDelete events must be flushed
    // before the global can be expected to be null.
    principal.SpeedButton1Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmAnexosTCE, nullptr);
    EXPECT_TRUE(principal.isVisible());
}
