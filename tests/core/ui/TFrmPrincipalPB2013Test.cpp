/*
 * Checks the main window: its menu layout and which items are enabled, the status bar panels, a
 * title that carries the executable's date, work done only on the first show, the single child
 * window it hosts, and Esc. A JanelaFilha child is replaced only when the current one's podeFechar
 * agrees, and closing the main window asks the child the same way. HabilitaEdicao and
 * DesabilitaEdicao on a child turn the main window's menu items and buttons off and on again.
 */
#include "core/ui/TFrmPrincipalPB2013.h"

#include "core/BaseDados.h"
#include "core/ui/FuncoesJanela.h"
#include "core/ui/JanelaFilha.h"

#include "TesteComModuloDados.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class JanelaPrincipalTest : public TesteComModuloDados
{
protected:

    GravadorMensagens msgs;
};

/// Janela filha que pode estar ocupada.
class Filha : public JanelaFilha
{
public:
    // Switch read by podeFechar. While true, the child refuses to close, so any swap or close that
    // asks it must fail.
    bool ocupada = false;
    bool podeFechar() override { return !ocupada; }
};

} // namespace

TEST_F(JanelaPrincipalTest, MenuBarraDeEstadoETitulo)
{
    TFrmPrincipalPB2013 janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Diroduvi ra Zuzida da Dirizo za Zariziz"));
    EXPECT_TRUE(janela.windowState() & Qt::WindowMaximized);

    QStringList menu;
    const QList<QAction*> titulos = janela.MainMenu1->actions();
    // Flattens the menu bar into each title followed by its submenu items as objectName=text, with
    // "-" for separators, so the whole layout is compared as one list.
    for (QAction* t : titulos) {
        menu << t->text();
        const QList<QAction*> itens = t->menu()->actions();
        for (QAction* i : itens)
            menu << (i->isSeparator() ? QStringLiteral("-") : i->objectName() + u'=' + i->text());
    }
    EXPECT_EQ(
        menu,
        (QStringList{
            QStringLiteral("   Parâmetros de Configuração"),
            QStringLiteral("CdigodoEnteTransferidor1=Configurações"),
            QStringLiteral("   Relacionamento das Tabelas"),
            QStringLiteral("RelacionamentodasEntidadesContbeisTOLVSAGRES1=Relacionamento das Entidades "
                           "Contábeis (TOLV - SAGRES)"),
            QStringLiteral("-"),
            QStringLiteral("RelacionamentodasUnidadesOramentriasTOLVSAGRES1=Relacionamento das Unidades "
                           "Orçamentárias (TOLV - SAGRES)"),
            QStringLiteral("-"),
            QStringLiteral("N01RelacionamentodaFontedeRecurso1=Relacionamento dos Vinculos de Aplicação"),
            QStringLiteral(
                "RelacionamentodosSubElementosdeDespesa1=Relacionamento dos SubElementos de Despesa"),
            QStringLiteral("-"),
            QStringLiteral("N11RelacionamentoReceitaOramentria1=Relacionamento Receita Orçamentária"),
            QStringLiteral("RelacionamentodasReceitasdeDeduo1=Relacionamento das Receitas de Dedução"),
            QStringLiteral("-"),
            QStringLiteral("N9RelacionamentoReceitaExtra1=Relacionamento Receita Extra"),
            QStringLiteral("N10RelacionamentoDespesaExtra1=Relacionamento Despesa Extra"),
            QStringLiteral("   Cadastros"),
            QStringLiteral("CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1=Cadastro de Ordenadores de "
                           "Despesas (por Unidade Orçamentária)"),
            QStringLiteral("-"),
            QStringLiteral("CasdastrodeLicitaesparaPrestaodeContasVORER1=Casdastro de Licitações para "
                           "Prestação de Contas VOR-ER"),
            QStringLiteral("   Utilitários"),
            QStringLiteral("AcertaInformaesGeraisparaImportao1=Acerta Informações Gerais para Importação"),
            QStringLiteral("-"),
            QStringLiteral("ConfiguraodasContasCorrentes1=Configuração das Contas Correntes"),
            QStringLiteral("-"),
            QStringLiteral(
                "AcertaCadastrosDuplicadorFornecedores1=Acerta Cadastros Duplicador  (Fornecedores)"),
            QStringLiteral("-"),
            QStringLiteral("CaminhodoEditordeTextoBlocodeNotas1=Caminho do Editor de Texto (Bloco de Notas)"),
        }));
    // Só o que já tem janela está habilitado.
    EXPECT_FALSE(janela.CdigodoEnteTransferidor1->isEnabled());
    EXPECT_FALSE(janela.spSAGRES->isEnabled());
    EXPECT_FALSE(janela.SpeedButton2->isEnabled());
    EXPECT_TRUE(janela.AcertaCadastrosDuplicadorFornecedores1->isEnabled());
    EXPECT_TRUE(janela.SpeedButton1->isEnabled());
    EXPECT_EQ(janela.spSAGRES->text(), QStringLiteral("Gerar Arquivos"));
    EXPECT_EQ(janela.SpeedButton2->text(), QStringLiteral("ANEXOS"));
    EXPECT_EQ(janela.BitHelp->text(), QStringLiteral("Arquivo de Help"));
    // The resolution label stays hidden until a child is opened with true as the second argument,
    // as the child-window test shows.
    EXPECT_FALSE(janela.lblResolucao->isVisible());

    EXPECT_TRUE(janela.painel(0).isEmpty());
    EXPECT_EQ(janela.painel(1), QStringLiteral("PREF. MUN. DE SÃO JOÃO DO CARIRI"));
    EXPECT_EQ(janela.painel(2), QStringLiteral("Versão : ") + Tdm::GetBuildInfo());
    EXPECT_TRUE(janela.painel(3).startsWith(QStringLiteral("Usuário: ")));
    // The first show sets MEXER to "2013". The first-show test changes it afterwards to detect
    // whether that work runs a second time.
    EXPECT_EQ(dm->MEXER, QStringLiteral("2013"));
    EXPECT_FALSE(dm->qrCliente.ativo());
    EXPECT_TRUE(msgs.caixas.empty());

    // Um item ligado a uma janela fica habilitado e a abre.
    int aberturas = 0;
    // Binding an opening function is what enables the item, and triggering the item runs the
    // function once.
    janela.defineAbertura(janela.CdigodoEnteTransferidor1, [&] { ++aberturas; });
    EXPECT_TRUE(janela.CdigodoEnteTransferidor1->isEnabled());
    janela.CdigodoEnteTransferidor1->trigger();
    EXPECT_EQ(aberturas, 1);
}

TEST_F(JanelaPrincipalTest, TituloComADataDoExecutavel)
{
    // Creates an empty file named vorer in the program folder. The window is expected to put that
    // file's modification time in its title.
    QFile exe(amb.pastaPrograma() + QStringLiteral("vorer"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    const QDateTime momento(QDate(2013, 3, 5), QTime(14, 7, 9));
    // The file is reopened because setFileTime needs an open file. The stamped time must appear in
    // the title as day/month/year hour:minute:second with two-digit fields.
    ASSERT_TRUE(exe.open(QIODevice::ReadWrite));
    ASSERT_TRUE(exe.setFileTime(momento, QFileDevice::FileModificationTime));
    exe.close();
    TFrmPrincipalPB2013 janela;
    EXPECT_EQ(janela.windowTitle(),
              QStringLiteral("TOLV 8.0 - MODULO VOR-ER - Atualizado dia 05/03/2013 14:07:09"
                             "   Versão : ") +
                  Tdm::GetBuildInfo());
}

TEST_F(JanelaPrincipalTest, ATrabalhoDaPrimeiraExibicaoRodaUmaVez)
{
    TFrmPrincipalPB2013 janela;
    janela.show();
    // Changed between two shows: if the first-show work ran again on the second show, it would set
    // MEXER back.
    dm->MEXER = QStringLiteral("outro");
    janela.hide();
    janela.show();
    EXPECT_EQ(dm->MEXER, QStringLiteral("outro"));
}

TEST_F(JanelaPrincipalTest, UmaJanelaFilhaPorVezESair)
{
    TFrmPrincipalPB2013 janela;
    janela.show();
    // The QPointers let the test see when the main window deletes a child.
    QPointer<Filha> primeira = new Filha;
    ASSERT_TRUE(janela.abreJanelaFilha(primeira));
    EXPECT_EQ(janela.janelaFilha(), primeira.data());
    EXPECT_FALSE(janela.lblResolucao->isVisible());

    // Ocupada, a janela atual não é trocada e a nova é liberada.
    primeira->ocupada = true;
    QPointer<Filha> recusada = new Filha;
    // While the current child is busy, a second open returns false and deletes the new child at
    // once. recusada is null without any event processing.
    EXPECT_FALSE(janela.abreJanelaFilha(recusada, true));
    EXPECT_TRUE(recusada.isNull());
    EXPECT_EQ(janela.janelaFilha(), primeira.data());
    // Both Sair and close() ask the busy child, so the main window stays open.
    janela.SpeedButton1Click();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.janelaFilha(), primeira.data());
    janela.close();
    EXPECT_TRUE(janela.isVisible()) << "fechar a principal também pergunta à filha";

    // Livre, a janela dos anexos toma o lugar dela e mostra o rótulo da resolução.
    primeira->ocupada = false;
    QPointer<Filha> anexos = new Filha;
    ASSERT_TRUE(janela.abreJanelaFilha(anexos, true));
    // The replaced child goes through a deferred delete, so posted DeferredDelete events are
    // flushed before primeira can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(janela.janelaFilha(), anexos.data());
    EXPECT_TRUE(janela.lblResolucao->isVisible());

    // "Sair" fecha só a filha; o segundo fecha a janela principal.
    janela.SpeedButton1Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(anexos.isNull());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.lblResolucao->isVisible()) << "o rótulo fica até o fim";
    janela.SpeedButton1Click();
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaPrincipalTest, EscFechaAJanela)
{
    TFrmPrincipalPB2013 janela;
    janela.show();
    janela.setFocus();
    // Esc on the focused main window, with no child open, closes the window.
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaPrincipalTest, ModoDeEdicaoDeUmaFilhaBloqueiaOMenu)
{
    TFrmPrincipalPB2013 janela;
    janela.show();
    auto* filha = new Filha;
    ASSERT_TRUE(janela.abreJanelaFilha(filha));
    // The global FrmPrincipalPB2013 must be this window at this point. The edit-mode calls take
    // only the child, and their effect is checked on janela.
    ASSERT_EQ(FrmPrincipalPB2013, &janela);
    HabilitaEdicao(filha);
    EXPECT_FALSE(janela.SpeedButton1->isEnabled());
    EXPECT_FALSE(janela.AcertaCadastrosDuplicadorFornecedores1->isEnabled());
    DesabilitaEdicao(filha);
    EXPECT_TRUE(janela.SpeedButton1->isEnabled());
    EXPECT_FALSE(janela.spSAGRES->isEnabled()) << "item sem janela continua desabilitado";
}
