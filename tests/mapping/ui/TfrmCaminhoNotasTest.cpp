/*
 * Exercises TfrmCaminhoNotas, which stores the text editor path as BLOCO_NOTAS in section PCEPB
 * through TcepbParam. Each test starts from the default ini and an existing year folder. The file
 * dialog tests queue a zero-delay timer on OpenDialog1 before clicking btnAbrir, so the timer
 * fires inside the dialog's loop and accepts or rejects it. Every message box is captured in msgs.
 */
#include "mapping/ui/TfrmCaminhoNotas.h"

#include "core/Caminhos.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TfrmCaminhoNotasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaAno());
    }
    AmbienteTeste amb;
    GravadorMensagens msgs;
};

} // namespace

TEST_F(TfrmCaminhoNotasTest, MostraOCaminhoSalvoEGravaComoDigitado)
{
    // Saved before the window is built, so the value must appear in edCaminho on opening.
    TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("BLOCO_NOTAS"), QStringLiteral("/usr/bin/mousepad"));
    TfrmCaminhoNotas j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
    EXPECT_EQ(j.pTitulo->text(), j.windowTitle()) << "a faixa de título mostra o título da janela";
    EXPECT_EQ(j.size(), QSize(556, 165));
    EXPECT_TRUE(j.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(j.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(j.GroupBox1->title(), QStringLiteral(" Salvo Arquivos em: "));
    EXPECT_EQ(j.btnOK->text(), QStringLiteral("&Salvar"));
    EXPECT_TRUE(j.lblNota->text().startsWith(
        QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\n"
                       "para visualizar o arquivo basta dar um duplo clique no arquivo desejado\n\nEx: ")));
    EXPECT_EQ(j.edCaminho->text(), QStringLiteral("/usr/bin/mousepad"));

    // Spaces at both ends and accented letters are kept: the ini line holds the text as typed, one
    // byte per accented letter, ending in CRLF.
    const QString digitado = QStringLiteral("  /opt/editor ção/ed  ");
    j.edCaminho->setText(digitado);
    j.btnOK->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    // Saving shows the success box but does not close the window.
    EXPECT_TRUE(j.isVisible());
    QFile f(TcepbParam().caminho());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("BLOCO_NOTAS=  /opt/editor \xE7\xE3o/ed  \r\n"));
}

namespace {

// Uma pasta com um programa, um arquivo de texto e uma subpasta.
void criaPastaDeProgramas(const QString& pasta)
{
    // An ASSERT here leaves only this helper on failure; the three names made are the entries the
    // listing test expects.
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("editores")));
    QFile programa(pasta + QStringLiteral("editor"));
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.write("#!/bin/sh\n");
    programa.close();
    // The execute bits mark editor as a program, unlike leiame.txt.
    programa.setPermissions(programa.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    QFile texto(pasta + QStringLiteral("leiame.txt"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.close();
}

} // namespace

// O botão de procurar põe o programa escolhido na caixa.
TEST_F(TfrmCaminhoNotasTest, ProcurarEscolheUmPrograma)
{
    const QString pasta = amb.raiz() + QStringLiteral("bin/");
    criaPastaDeProgramas(pasta);

    TfrmCaminhoNotas j;
    j.show();
    // The single pattern * matches every file name, editor included.
    EXPECT_EQ(j.OpenDialog1->nameFilters(), QStringList{QStringLiteral("Aplicativos (*)")});
    // Queued before the click and tied to OpenDialog1, the lambda runs once the dialog's loop
    // spins. It then selects editor and accepts through the slot named accept.
    QTimer::singleShot(0, j.OpenDialog1, [&] {
        j.OpenDialog1->setDirectory(pasta);
        j.OpenDialog1->selectFile(pasta + QStringLiteral("editor"));
        QMetaObject::invokeMethod(j.OpenDialog1, "accept");
    });
    j.btnAbrir->click();
    EXPECT_EQ(j.edCaminho->text(), pasta + QStringLiteral("editor"));

    // Cancelar a escolha deixa o texto como estava.
    QTimer::singleShot(0, j.OpenDialog1, [&] { QMetaObject::invokeMethod(j.OpenDialog1, "reject"); });
    j.btnAbrir->click();
    EXPECT_EQ(j.edCaminho->text(), pasta + QStringLiteral("editor"));
    EXPECT_TRUE(msgs.caixas.empty());
}

// A caixa do "..." mostra, numa pasta, as subpastas e os arquivos, o programa entre eles: o usuário chega
// ao programa navegando, sem digitar o caminho inteiro.
TEST_F(TfrmCaminhoNotasTest, ACaixaListaAsSubpastasEOsProgramasDaPasta)
{
    const QString pasta = amb.raiz() + QStringLiteral("bin/");
    criaPastaDeProgramas(pasta);

    TfrmCaminhoNotas j;
    j.show();
    QStringList listados;
    QTimer::singleShot(0, j.OpenDialog1, [&] {
        // A caixa mostra o que a sua lista tem sob a pasta aberta, lida pelo modelo em segundo plano.
        auto* lista = j.OpenDialog1->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* modelo = lista ? qobject_cast<QFileSystemModel*>(lista->model()) : nullptr;
        if (modelo) {
            j.OpenDialog1->setDirectory(pasta);
            const auto linhas = [&] { return modelo->rowCount(lista->rootIndex()); };
            EXPECT_TRUE(QTest::qWaitFor([&] { return linhas() >= 3; }, 5000)) << "nada listado";
            for (int i = 0; i < linhas(); ++i)
                listados << modelo->index(i, 0, lista->rootIndex()).data().toString();
        } else {
            ADD_FAILURE() << "a caixa não tem a lista de arquivos com o seu modelo";
        }
        // Rejecting ends the dialog so the click on btnAbrir returns.
        j.OpenDialog1->reject();
    });
    j.btnAbrir->click();
    // Sorted so the comparison does not depend on the model's row order.
    listados.sort();
    EXPECT_EQ(listados, (QStringList{QStringLiteral("editor"), QStringLiteral("editores"),
                                     QStringLiteral("leiame.txt")}));
}

TEST_F(TfrmCaminhoNotasTest, FalhaDeGravacaoNaoMostraSucesso)
{
    TfrmCaminhoNotas j;
    j.show();
    // With nothing saved the box starts empty.
    EXPECT_TRUE(j.edCaminho->text().isEmpty());
    // A directory at the ini path makes writing fail. btnOKClick is called directly so its
    // std::runtime_error reaches EXPECT_THROW, and no success box may appear.
    ASSERT_TRUE(QDir().mkpath(TcepbParam().caminho()));
    j.edCaminho->setText(QStringLiteral("/usr/bin/gedit"));
    EXPECT_THROW(j.btnOKClick(), std::runtime_error);
    EXPECT_TRUE(msgs.caixas.empty());
}
