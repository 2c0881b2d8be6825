#include "core/ui/TFrmPesquisaVinculo.h"

#include "core/BaseDados.h"

#include "AmbienteTeste.h"

#include <QCheckBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QStringList nos(const QTreeWidget* arvore)
{
    QStringList r;
    for (int g = 0; g < arvore->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* grupo = arvore->topLevelItem(g);
        r << grupo->text(0);
        for (int v = 0; v < grupo->childCount(); ++v)
            r << QStringLiteral("  ") + grupo->child(v)->text(0);
    }
    return r;
}

} // namespace

TEST(TFrmPesquisaVinculo, ArvoreCheckEPosicionamento)
{
    AmbienteTeste amb;
    amb.instalaCompleto(true);
    Tdm::cria();
    // Um vínculo sem ficha nem conta e um cujo grupo não existe.
    dm->Conexao.executa(QStringLiteral(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('002', '009', 'SEM USO')"));
    dm->Conexao.executa(QStringLiteral(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('009', '001', 'ÓRFÃO')"));
    GravadorMensagens msgs;
    {
        TFrmPesquisaVinculo p;
        p.show();
        p.CarregaArvore();
        EXPECT_EQ(nos(p.TreeView1), (QStringList{QStringLiteral("001   RECURSOS PRÓPRIOS"),
                                                 QStringLiteral("  001 001   RECURSOS ORDINÁRIOS"),
                                                 QStringLiteral("002   TRANSFERÊNCIAS VINCULADAS"),
                                                 QStringLiteral("  002 001   FUNDEB"),
                                                 QStringLiteral("  002 002   SUS - ATENÇÃO BÁSICA")}));
        // Sem vínculo escolhido desde a carga, vale a última linha.
        EXPECT_EQ(p.cdsLocVinculo.texto(QStringLiteral("VINCODIGO")), QStringLiteral("002"));

        // O clique num grupo escolhe o seu primeiro vínculo e posiciona o dataset nele.
        p.TreeView1->setCurrentItem(p.TreeView1->topLevelItem(0));
        emit p.TreeView1->itemClicked(p.TreeView1->topLevelItem(0), 0);
        EXPECT_EQ(p.TreeView1->currentItem(), p.TreeView1->topLevelItem(0)->child(0));
        EXPECT_EQ(p.cdsLocVinculo.texto(QStringLiteral("VINGRUPO")), QStringLiteral("001"));
        EXPECT_EQ(p.cdsLocVinculo.texto(QStringLiteral("VINCODIGO")), QStringLiteral("001"));
        // Um vínculo depois de outro: o grupo vem do nó logo acima.
        p.TreeView1->setCurrentItem(p.TreeView1->topLevelItem(1)->child(1));
        EXPECT_EQ(p.cdsLocVinculo.texto(QStringLiteral("VINGRUPO")), QStringLiteral("002"));
        EXPECT_EQ(p.cdsLocVinculo.texto(QStringLiteral("VINCODIGO")), QStringLiteral("002"));

        // Desmarcar CHECK mostra todos, com o grupo ausente só com o código; recarregar não pede nada.
        p.CHECK->click();
        EXPECT_EQ(
            nos(p.TreeView1),
            (QStringList{
                QStringLiteral("001   RECURSOS PRÓPRIOS"), QStringLiteral("  001 001   RECURSOS ORDINÁRIOS"),
                QStringLiteral("002   TRANSFERÊNCIAS VINCULADAS"), QStringLiteral("  002 001   FUNDEB"),
                QStringLiteral("  002 002   SUS - ATENÇÃO BÁSICA"), QStringLiteral("  002 009   SEM USO"),
                QStringLiteral("009   "), QStringLiteral("  009 001   ÓRFÃO")}));
        p.CHECK->click();
        EXPECT_EQ(p.TreeView1->topLevelItemCount(), 2);
        EXPECT_TRUE(msgs.caixas.empty());

        // Ficar sem nó escolhido pede a escolha.
        p.TreeView1->setCurrentItem(p.TreeView1->topLevelItem(0)->child(0));
        p.TreeView1->setCurrentItem(nullptr);
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(msgs.caixas[0].texto,
                  QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"));

        // Enter com um nó de grupo escolhido (pelas setas): OK, com o dataset no último vínculo posicionado.
        p.TreeView1->setCurrentItem(p.TreeView1->topLevelItem(1)->child(0));
        p.TreeView1->setCurrentItem(p.TreeView1->topLevelItem(0));
        QTest::keyClick(p.TreeView1, Qt::Key_Return);
        EXPECT_EQ(p.result(), 1);
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.cdsLocVinculo.texto(QStringLiteral("VINGRUPO")), QStringLiteral("002"));
        EXPECT_EQ(p.cdsLocVinculo.texto(QStringLiteral("VINCODIGO")), QStringLiteral("001"));
        EXPECT_EQ(msgs.caixas.size(), 1u);
    }
    delete dm;
    dm = nullptr;
}
