/*
 * Tests the settings dialog TFrmEnte against its parameter file. The first test writes PCEPB keys
 * before the dialog exists. It then checks that the dialog shows their values with its three line
 * edits hidden. Saving with the box unchecked writes "0" and keeps the other keys, shows one
 * information box and leaves the dialog open. The second test makes writing fail and expects a
 * std::runtime_error with no success box. SetUp gives every test the default ini and an existing
 * year folder.
 */
#include "mapping/ui/TFrmEnte.h"

#include "core/Caminhos.h"

#include "AmbienteTeste.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TFrmEnteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default ini is written again before each test, so keys written by one test do not
        // carry into the next.
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaAno());
    }
    AmbienteTeste amb;
    GravadorMensagens msgs;
};

} // namespace

TEST_F(TFrmEnteTest, MostraGravaEFicaAberta)
{
    // These are written before the dialog is built, because its values are checked right after
    // show(). CAM_REC_EXTRA is left unwritten, so edReceita should come up empty.
    TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("ENTE_TRANS"), QStringLiteral("201"));
    TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("CAM_DEP_EXTRA"), QStringLiteral("20000026"));
    TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO"), QStringLiteral("1"));

    TFrmEnte j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Parâmetros de Configuração ..."));
    EXPECT_EQ(j.size(), QSize(429, 162));
    EXPECT_FALSE(j.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(j.GroupBox1->title(), QStringLiteral("..:: Parâmetros de Licitação ::.."));
    EXPECT_EQ(j.chLicita->text(), QStringLiteral("Usar Cadastro de Licitação do Módulo VOR-ER"));
    EXPECT_EQ(j.btnOK->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(j.btncancelar->text(), QStringLiteral("&Voltar"));
    EXPECT_TRUE(j.chLicita->isChecked());
    EXPECT_EQ(j.edEnte->text(), QStringLiteral("201"));
    EXPECT_TRUE(j.edReceita->text().isEmpty());
    EXPECT_EQ(j.edDespesa->text(), QStringLiteral("20000026"));
    for (QLineEdit* e : {j.edEnte, j.edReceita, j.edDespesa})
        EXPECT_FALSE(e->isVisible()) << e->objectName().toStdString();

    j.chLicita->setChecked(false);
    j.btnOK->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Informacao);
    EXPECT_TRUE(j.isVisible());
    const ArquivoIni ini = TcepbParam();
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO")), QStringLiteral("0"));
    EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("ENTE_TRANS")), QStringLiteral("201"));
    // Saving writes CAM_REC_EXTRA even though it was never set and its field is empty.
    EXPECT_TRUE(ini.temChave(QStringLiteral("PCEPB"), QStringLiteral("CAM_REC_EXTRA")));

    j.btncancelar->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Rejected);
}

// Uma gravação que falha não diz que salvou: o erro segue para a caixa de erro da aplicação.
TEST_F(TFrmEnteTest, FalhaDeGravacaoNaoMostraSucesso)
{
    TFrmEnte j;
    j.show();
    EXPECT_FALSE(j.chLicita->isChecked());
    // A directory created at the parameter file's path makes the save fail.
    ASSERT_TRUE(QDir().mkpath(TcepbParam().caminho()));
    // The handler is called directly rather than through btnOK->click(), so the thrown error
    // reaches EXPECT_THROW.
    EXPECT_THROW(j.btnOKClick(), std::runtime_error);
    EXPECT_TRUE(msgs.caixas.empty());
}
