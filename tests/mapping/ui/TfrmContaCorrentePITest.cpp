#include "mapping/ui/TfrmContaCorrentePI.h"

#include "core/BaseDados.h"
#include "core/ui/ComboEntidade.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/GradeDataset.h"

#include "TesteComModuloDados.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TfrmContaCorrentePITest : public TesteComModuloDados
{
protected:
    static int contas(const QString& condicao = {})
    {
        return static_cast<int>(
            dm->Conexao.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM DESCON") + condicao).campo(QStringLiteral("N")).inteiro());
    }

    GravadorMensagens msgs;
};

} // namespace

// A criação desconecta a base; a abertura lista as contas de todas as entidades com o consolidado
// escolhido; "Aplicar" filtra; "Alterar Todas" sem data avisa; "&Salvar" grava as datas da grade.
TEST_F(TfrmContaCorrentePITest, JanelaFiltroAlterarTodasESalvar)
{
    dm->CdsEntidade.abre();
    TfrmContaCorrentePI j;
    EXPECT_FALSE(dm->Conexao.conectada());
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Acerta Conta Corrente para Exportar para o  SAGRES"));
    EXPECT_EQ(j.size(), QSize(756, 448));
    EXPECT_EQ(j.pTitulo->text(), QStringLiteral("   Relação de Contas Corrente"));
    EXPECT_EQ(j.gbEntidade->title(), QStringLiteral(" Selecione a Entidade "));
    EXPECT_EQ(j.btnOK->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(j.btncancelar->text(), QStringLiteral("&Voltar"));
    EXPECT_EQ(j.cboEnt->itemText(0), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(j.cboEnt->currentIndex(), 0);
    const QAbstractItemModel* m = j.DBGrid1->model();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        titulos << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("DATA"), QStringLiteral("CONTA"), QStringLiteral("BC"),
                                    QStringLiteral("AG"), QStringLiteral("TITULO"), QStringLiteral("PLANO"),
                                    QStringLiteral("EP"), QStringLiteral("ENTIDADE")}));
    EXPECT_EQ(m->rowCount(), contas());
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);

    j.cboEnt->setCurrentIndex(j.cboEnt->findData(2));
    j.btnAplicar->click();
    EXPECT_EQ(m->rowCount(), contas(QStringLiteral(" WHERE EMPRESA = 2")));

    j.BitAlterar->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Data Inválida!"));

    j.EvDateEdit1->defineData(QDate(2013, 4, 1));
    j.BitAlterar->click();
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("01/04/2013"));
    // Uma data apagada na grade fica nula.
    ASSERT_TRUE(m->rowCount() > 1);
    EXPECT_TRUE(j.DBGrid1->model()->setData(m->index(1, 0), QString()));
    EXPECT_EQ(m->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 128, 128));
    j.btnOK->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_EQ(contas(QStringLiteral(" WHERE EMPRESA = 2 AND DT_INSERIR = '01.04.2013'")),
              contas(QStringLiteral(" WHERE EMPRESA = 2")) - 1);
    EXPECT_EQ(contas(QStringLiteral(" WHERE EMPRESA = 2 AND DT_INSERIR IS NULL")), 1);

    // "&Voltar" descarta o que não foi gravado e fecha.
    j.EvDateEdit1->defineData(QDate(2013, 8, 1));
    j.BitAlterar->click();
    j.btncancelar->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(contas(QStringLiteral(" WHERE DT_INSERIR = '01.08.2013'")), 0);
}
