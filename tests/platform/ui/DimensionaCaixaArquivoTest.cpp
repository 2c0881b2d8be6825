#include "platform/ui/DimensionaCaixaArquivo.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

/// Os textos da caixa que saem cortados: os títulos das colunas da lista e os itens do painel lateral.
QStringList cortados(QFileDialog& caixa)
{
    QStringList c;
    auto* lista = caixa.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* lateral = caixa.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!lista || !lateral)
        return {QStringLiteral("a caixa não é a do Qt")};
    const QHeaderView* cabecalho = lista->header();
    for (int i = 0; i < cabecalho->count(); ++i) {
        // A última coluna se estica até a borda: o que ela tem é o que sobra da área visível.
        const int tem = i + 1 == cabecalho->count()
                            ? lista->viewport()->width() - cabecalho->sectionPosition(i)
                            : cabecalho->sectionSize(i);
        if (!cabecalho->isSectionHidden(i) && cabecalho->sectionSizeHint(i) > tem)
            c << QStringLiteral("coluna %1: precisa de %2, tem %3")
                     .arg(lista->model()->headerData(i, Qt::Horizontal).toString())
                     .arg(cabecalho->sectionSizeHint(i))
                     .arg(tem);
    }
    for (int r = 0; r < lateral->model()->rowCount(); ++r) {
        const QModelIndex item = lateral->model()->index(r, 0);
        if (lateral->sizeHintForIndex(item).width() > lateral->viewport()->width())
            c << QStringLiteral("painel lateral %1: precisa de %2, tem %3")
                     .arg(item.data().toString())
                     .arg(lateral->sizeHintForIndex(item).width())
                     .arg(lateral->viewport()->width());
    }
    return c;
}

} // namespace

// A caixa de salvar e a de abrir, em português (títulos mais longos: "Data de modificação", "Computador")
// e em inglês: mostradas, os títulos das colunas e os itens do painel lateral cabem, e a caixa cabe numa
// tela de 1024x600. Sem o ajuste, a caixa abria com 639 pontos e cortava "Com…" e "Data de modificaç".
TEST(DimensionaCaixaArquivo, TextosDaCaixaInteiros)
{
    QTemporaryDir pasta;
    for (const bool portugues : {true, false}) {
        for (const QFileDialog::AcceptMode modo : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
            SCOPED_TRACE(portugues ? "português" : "inglês");
            SCOPED_TRACE(modo == QFileDialog::AcceptSave ? "salvar" : "abrir");
            QTranslator traducao;
            if (portugues) {
                ASSERT_TRUE(traducao.load(QLocale(QLocale::Portuguese, QLocale::Brazil),
                                          QStringLiteral("qtbase"), QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
                QCoreApplication::installTranslator(&traducao);
            }
            QFileDialog caixa(nullptr, QStringLiteral("Salvar PDF"), pasta.path());
            caixa.setOption(QFileDialog::DontUseNativeDialog);
            caixa.setAcceptMode(modo);
            DimensionaCaixaArquivo(caixa);
            caixa.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&caixa));
            QTest::qWait(20);
            const QStringList c = cortados(caixa);
            EXPECT_TRUE(c.isEmpty()) << c.join(u'\n').toStdString();
            EXPECT_LE(caixa.frameGeometry().width(), 1024);
            EXPECT_LE(caixa.frameGeometry().height(), 600);
            caixa.hide();
            QCoreApplication::removeTranslator(&traducao);
        }
    }
}
