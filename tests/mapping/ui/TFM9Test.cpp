#include "mapping/ui/TFM9.h"

#include "core/ui/ComboEntidade.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/TFLista.h"
#include "ui/DatasetModel.h"
#include "ui/GradeDataset.h"

#include "TesteComModuloDados.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

class TFM9Test : public TesteComModuloDados
{
protected:
    TFM9Test() : TesteComModuloDados(true, true) {}

    static TFLista* seletorAberto()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* l = qobject_cast<TFLista*>(w); l && l->isVisible())
                return l;
        }
        return nullptr;
    }

    GravadorMensagens gravador;
};

} // namespace

TEST_F(TFM9Test, CriacaoDesconectaEUmaAbaVisivel)
{
    dm->CdsEntidade.abre();
    ASSERT_TRUE(dm->Conexao.conectada());
    TFM9 janela;
    EXPECT_FALSE(dm->Conexao.conectada()) << "a próxima consulta reconecta e relê a configuração";
    EXPECT_EQ(janela.size(), QSize(948, 505));
    EXPECT_FALSE(janela.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(janela.btnOK->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(janela.btncancelar->text(), QStringLiteral("&Voltar"));
    EXPECT_EQ(janela.BitAplicar->text(), QStringLiteral("Filtrar"));
    EXPECT_EQ(janela.lblCorrigido->text(),
              QStringLiteral("Algumas Receitas foram Corrigidas Automáticamente, Clique em \"Salvar\""));

    janela.mostraSoAba(AbaRelacionamento::Deducao);
    int visiveis = 0;
    for (int i = 0; i < janela.PAGE->count(); ++i)
        visiveis += janela.PAGE->isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(visiveis, 1);
    EXPECT_TRUE(janela.PAGE->isTabVisible(janela.PAGE->indexOf(janela.tabDeducao)));
    EXPECT_FALSE(janela.PAGE->isTabVisible(janela.PAGE->indexOf(janela.tConta)));
    EXPECT_TRUE(janela.BitMarcarDED->isHidden());
    EXPECT_TRUE(janela.BitDesmarDED->isHidden());
}

// Na tela: a aba de receita extra abre, avisa (há fichas sem código), F2 na célula do código abre o
// seletor da lista 09 e o código escolhido vai para a linha; "&Voltar" não grava nada.
TEST_F(TFM9Test, F2NaCelulaDoCodigoAbreOSeletorEOCodigoVaiParaALinha)
{
    FM9 = new TFM9;
    FM9->pNome->setText(QStringLiteral("   Relacionamento da Receita Extra"));
    FM9->mostraSoAba(AbaRelacionamento::ReceitaExtra);
    int passo = 0;
    QString pedidoLista, statusSeletor;
    QString codigoNaLinha;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (passo == 0 && FM9->isVisible() && FM9->logica()) {
            passo = 1;
            Dataset& ds = FM9->logica()->dados();
            ASSERT_TRUE(ds.localiza({QStringLiteral("FICHA")}, {9001}));
            FM9->wwDBGrid1->sincronizaCursor();
            FM9->wwDBGrid1->setCurrentIndex(FM9->wwDBGrid1->model()->index(ds.registro() - 1, 1));
            FM9->wwDBGrid1->setFocus();
            QTest::keyClick(FM9->wwDBGrid1, Qt::Key_F2); // volta quando o seletor fechar
            codigoNaLinha = ds.texto(QStringLiteral("COD_TCE"));
            FM9->btncancelar->click();
        }
    });
    // Outro relógio: o primeiro fica preso no F2 enquanto o seletor está aberto.
    QTimer relogioSeletor;
    QObject::connect(&relogioSeletor, &QTimer::timeout, [&] {
        if (passo == 1) {
            if (TFLista* lista = seletorAberto()) {
                passo = 2;
                pedidoLista = lista->LISTA;
                statusSeletor = lista->lblStatus->text();
                lista->DBGrid1->selectRow(2);
                lista->btnOK->click();
            }
        }
    });
    relogio.start(20);
    relogioSeletor.start(20);
    const int resultado = MostraModalFundo(FM9);
    relogio.stop();
    relogioSeletor.stop();
    delete FM9;
    FM9 = nullptr;

    EXPECT_EQ(resultado, 2);
    EXPECT_EQ(passo, 2);
    EXPECT_EQ(pedidoLista, QStringLiteral("09"));
    EXPECT_EQ(statusSeletor, QStringLiteral("3237.01.00.00 - DEPÓSITOS DE DIVERSAS ORIGENS"));
    EXPECT_EQ(codigoNaLinha, QStringLiteral("10000012"));
    ASSERT_FALSE(gravador.caixas.empty());
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_TRUE(dm->Conexao.consulta(QStringLiteral("SELECT COD_TCE FROM RECDIS WHERE FICHA = 9001"))
                    .campo(QStringLiteral("COD_TCE"))
                    .nulo())
        << "\"&Voltar\" descarta a edição sem perguntar";
}
