#include "core/ui/TFrmFundo.h"
#include "mapping/ui/TFrmAgPoliticoOrdenador.h"
#include "mapping/ui/TFrmLicitacao.h"
#include "mapping/ui/TfrmCaminhoNotas.h"
#include "sagres_export/ui/TfrmGeraArquivoTXT.h"

#include "TesteComModuloDados.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Na aplicação do programa, o Enter num botão "..." com o foco o pressiona uma vez, como o Espaço: abre a
// pesquisa ou o seletor do botão, também nas janelas em que o Enter leva ao controle seguinte.

namespace {

struct Caso
{
    const char* nome;
    const char* botao;
    const char* seletor; ///< a classe da janela modal que o botão abre
    QWidget* (*abre)();  ///< cria a janela (e a mostra, quando o botão depende do que se faz nela)
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

const Caso kCasos[] = {
    {"ExportacaoEntidade", "btnEntidade", "TFrmPesquisaEmpresa",
     []() -> QWidget* { return new TfrmGeraArquivoTXT; }},
    {"ExportacaoPasta", "btnAbrir", "TfrmOpenDiretorio", []() -> QWidget* { return new TfrmGeraArquivoTXT; }},
    {"CaminhoDoEditor", "btnAbrir", "QFileDialog", []() -> QWidget* { return new TfrmCaminhoNotas; }},
    {"LicitacaoEntidade", "spEntidade", "TFrmPesquisaEmpresa",
     []() -> QWidget* {
         // O botão da entidade só se habilita em edição ("&Incluir"), depois de a janela abrir em consulta.
         auto* j = new TFrmLicitacao;
         j->show();
         j->BitBtn1->click();
         return j;
     }},
    {"OrdenadorUnidade", "btnPasta1", "TFrmPesqUnidadeOrc",
     []() -> QWidget* {
         auto* j = new TFrmAgPoliticoOrdenador;
         j->show();
         j->BitInsirir->click();
         return j;
     }},
};

class EnterNoBotaoDePesquisaTest : public TesteComModuloDados, public ::testing::WithParamInterface<Caso>
{
protected:
    EnterNoBotaoDePesquisaTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

    GravadorMensagens msgs;
};

} // namespace

TEST_P(EnterNoBotaoDePesquisaTest, PressionaUmaVezEAbreOSeletor)
{
    const Caso& caso = GetParam();
    const std::unique_ptr<QWidget> janela(caso.abre());
    janela->show();
    auto* botao = janela->findChild<QAbstractButton*>(QString::fromLatin1(caso.botao));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isVisible() && botao->isEnabled());
    int cliques = 0;
    QObject::connect(botao, &QAbstractButton::clicked, [&cliques] { ++cliques; });

    // Cada janela modal que aparece sobre a janela (fora o fundo escuro) é anotada e fechada como
    // "Cancela".
    QStringList abertas;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == janela.get() || !modal->isVisible() || qobject_cast<TFrmFundo*>(modal))
            return;
        abertas << QString::fromLatin1(modal->metaObject()->className());
        if (auto* dialogo = qobject_cast<QDialog*>(modal))
            dialogo->reject();
        else
            modal->close();
    });
    vigia.start(10);

    const struct
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
    } enters[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    int vezes = 0;
    for (const auto& [tecla, modificadores] : enters) {
        SCOPED_TRACE(tecla == Qt::Key_Return ? "Enter" : "Enter do teclado numérico");
        ++vezes;
        // De volta à janela depois do seletor da vez anterior.
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        botao->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), botao);
        QTest::keyClick(botao, tecla, modificadores);
        EXPECT_EQ(cliques, vezes);
        EXPECT_EQ(abertas, QStringList(vezes, QString::fromLatin1(caso.seletor)));
        EXPECT_TRUE(QApplication::activeModalWidget() == nullptr ||
                    QApplication::activeModalWidget() == janela.get())
            << "o seletor fechou";
    }
    vigia.stop();
    EXPECT_TRUE(msgs.caixas.empty());
}

INSTANTIATE_TEST_SUITE_P(Janelas, EnterNoBotaoDePesquisaTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& p) { return std::string(p.param.nome); });
