/*
 * Checks the company search dialog: its fixed captions, size and centred position, the grid of
 * companies in name order, and the result MostraModalFundo returns for each way of closing it. The
 * helper mostra polls for visibility every 10 ms and runs the test action once the dialog is up,
 * inside the modal loop. It has to work this way because MostraModalFundo does not return until
 * the dialog ends.
 */
#include "core/ui/TFrmPesquisaEmpresa.h"

#include "core/BaseDados.h"
#include "core/ui/MostraModalFundo.h"
#include "core/ui/TFrmFundo.h"

#include "TesteComModuloDados.h"

#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class PesquisaEmpresaTest : public TesteComModuloDados
{
protected:

    /// Mostra a pesquisa sobre o fundo e, quando ela aparece, faz `acao`; devolve o resultado.
    int mostra(TFrmPesquisaEmpresa& p, const std::function<void()>& acao)
    {
        // Lives on the stack across the whole modal call. Stopping it before the action means the
        // action runs only once.
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (p.isVisible()) {
                espera.stop();
                acao();
            }
        });
        espera.start(10);
        return MostraModalFundo(&p);
    }

    // Collects the message boxes raised during a test in caixas.
    GravadorMensagens msgs;
};

// Horizontal header texts of the grid's model, in column order.
QStringList titulos(const QTableView* grade)
{
    QStringList r;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        r << grade->model()->headerData(c, Qt::Horizontal).toString();
    return r;
}

} // namespace

TEST_F(PesquisaEmpresaTest, ListaPeloNomeEDevolveAEscolhida)
{
    TFrmPesquisaEmpresa p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Pesquisa de Empresas"));
    EXPECT_EQ(p.btnOk->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(p.BitBtn1->text(), QStringLiteral("&Voltar"));
    EXPECT_TRUE(p.btnOk->isDefault());
    EXPECT_EQ(p.size(), QSize(519, 264));
    EXPECT_EQ(p.pos(), p.screen()->geometry().center() - p.rect().center()) << "no centro da tela";

    QStringList vistas;
    const int resultado = mostra(p, [&] {
        EXPECT_EQ(titulos(p.gridpesquisa),
                  (QStringList{QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("CODAUDESP")}));
        for (int r = 0; r < p.gridpesquisa->model()->rowCount(); ++r)
            vistas << p.gridpesquisa->model()->index(r, 1).data().toString();
        EXPECT_EQ(p.cdsLocEmpresa.registro(), 1);
        // Duplo clique na segunda linha: ela vira o registro atual e vale como "&Ok".
        const QModelIndex segunda = p.gridpesquisa->model()->index(1, 1);
        p.gridpesquisa->setCurrentIndex(segunda);
        emit p.gridpesquisa->doubleClicked(segunda);
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"),
                                   QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO DO CARIRI")}))
        << "ordem do nome";
    // In name order the second row is company 1, so after the dialog ends the dataset stays on the
    // row that was double-clicked.
    EXPECT_EQ(p.cdsLocEmpresa.texto(QStringLiteral("EMPRESA")), QStringLiteral("1"));
    EXPECT_EQ(p.cdsLocEmpresa.texto(QStringLiteral("CODAUDESP")), QStringLiteral("20101"));
    EXPECT_TRUE(msgs.caixas.empty());
}

TEST_F(PesquisaEmpresaTest, VoltarEFecharDevolvemDois)
{
    {
        TFrmPesquisaEmpresa p;
        EXPECT_EQ(mostra(p, [&] { p.BitBtn1->click(); }), 2);
    }
    {
        TFrmPesquisaEmpresa p;
        EXPECT_EQ(mostra(p, [&] { p.close(); }), 2);
    }
    // Both ways of closing release the background slot.
    EXPECT_EQ(FrmFundo, nullptr);
}

TEST_F(PesquisaEmpresaTest, SemEntidadesOkDevolveUmSemRegistro)
{
    // With the company table emptied, Ok still returns 1 and leaves the dataset empty, so a result
    // of 1 does not by itself mean a row was chosen.
    dm->Conexao.executa(QStringLiteral("DELETE FROM TABEMPRESA"));
    TFrmPesquisaEmpresa p;
    EXPECT_EQ(mostra(p, [&] {
                  EXPECT_EQ(p.gridpesquisa->model()->rowCount(), 0);
                  p.btnOk->click();
              }),
              1);
    EXPECT_TRUE(p.cdsLocEmpresa.vazio());
    EXPECT_TRUE(p.cdsLocEmpresa.texto(QStringLiteral("EMPRESA")).isEmpty());
}
