#include "sagres_export/ui/QuadroStatus.h"

#include "platform/ini/ArquivoIni.h"

#include "AmbienteTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Renders both icons at 16×16 and compares the pixels, so two icons count as equal only if they
// look the same.
bool mesmaImagem(const QIcon& a, const QIcon& b)
{
    return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
}

} // namespace

TEST(QuadroStatus, ColunasELegenda)
{
    ListaStatus lista;
    QuadroStatus quadro(lista);
    QTreeWidget* l = quadro.lstStatus;
    EXPECT_EQ(l->objectName(), QStringLiteral("lstStatus"));
    const QStringList titulos = {"Arquivo Gerado", "Linhas", "Data", "Tamanho", "Arquivo Gerado em..."};
    ASSERT_EQ(l->columnCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l->headerItem()->text(i), titulos[i]);
        // Each column starts wide enough for its header title.
        EXPECT_GE(l->columnWidth(i), l->header()->sectionSizeHint(i)) << "o título cabe: " << i;
    }
    // Only the TabFocus bit is tested: the list must be left out of tab order, whatever other
    // focus it accepts.
    EXPECT_EQ(l->focusPolicy() & Qt::TabFocus, 0) << "fora da ordem de tabulação";
    EXPECT_EQ(l->editTriggers(), QAbstractItemView::NoEditTriggers);

    QStringList legenda;
    // Labels with empty text, such as the icon-only ones, are skipped, so only the five captions
    // are compared, in creation order.
    for (const QLabel* r : quadro.findChildren<QLabel*>()) {
        if (!r->text().isEmpty())
            legenda << r->text();
    }
    EXPECT_EQ(legenda, (QStringList{"Dados incorretos", "Gerado com Sucesso", "Sendo Preenchido", "Nenhuma Informação",
                                    "Não Gerado"}));
    // Checks every pair among the five states (10 comparisons) to make sure the icons can be told
    // apart.
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j)
            EXPECT_FALSE(mesmaImagem(QuadroStatus::imgStatus(i), QuadroStatus::imgStatus(j))) << i << " " << j;
    }
}

TEST(QuadroStatus, MostraAsLinhasEAbreOEditorNoDuploClique)
{
    AmbienteTeste amb;
    amb.escreveTolvIniPadrao();
    QDir().mkpath(amb.pastaAno());
    const QString pasta = amb.raiz() + QStringLiteral("SAGRES/");
    QDir().mkpath(pasta);
    const QString saida = amb.raiz() + QStringLiteral("aberto.txt");
    // The editor is a shell script that writes its first argument to aberto.txt, so the test can
    // see which path the double click passed.
    const QString editor = amb.raiz() + QStringLiteral("editor.sh");
    {
        QFile f(editor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + saida + "'\n").toUtf8());
        QFile arquivo(pasta + QStringLiteral("20101012013Acao.txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // Two CRLF lines of 8 bytes each: 16 bytes gives the line count "2" and a size of 16/1024
        // ≈ 0,02 Kb.
        arquivo.write("000000\r\n000000\r\n");
    }
    // Without the owner execute bit the script could not be started as a program.
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ArquivoIni(amb.pastaAno() + QStringLiteral("TCEPBPARAM.INI")).grava(QStringLiteral("PCEPB"), QStringLiteral("BLOCO_NOTAS"), editor);

    ListaStatus lista;
    QuadroStatus quadro(lista);
    quadro.resize(900, 300);
    quadro.show();
    // While a file is being filled its row shows icon 2 and no line count yet.
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("20101012013Acao.txt"), EstadoStatus::SendoPreenchido);
    QTreeWidget* l = quadro.lstStatus;
    ASSERT_EQ(l->topLevelItemCount(), 1);
    EXPECT_TRUE(mesmaImagem(l->topLevelItem(0)->icon(0), QuadroStatus::imgStatus(2)));
    EXPECT_EQ(l->topLevelItem(0)->text(1), QString());
    // A second update for the same file replaces its row instead of adding one, so two files give
    // two rows.
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("20101012013Acao.txt"), EstadoStatus::Gerado);
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("20101012013Obra.txt"), EstadoStatus::SendoPreenchido);
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("20101012013Obra.txt"), EstadoStatus::NenhumaInformacao);
    ASSERT_EQ(l->topLevelItemCount(), 2);
    QTreeWidgetItem* gerado = l->topLevelItem(0);
    EXPECT_TRUE(mesmaImagem(gerado->icon(0), QuadroStatus::imgStatus(1)));
    EXPECT_EQ(gerado->text(0), QStringLiteral("20101012013Acao.txt"));
    EXPECT_EQ(gerado->text(1), QStringLiteral("2"));
    EXPECT_EQ(gerado->text(3), QStringLiteral("0,02 Kb"));
    EXPECT_EQ(gerado->text(4), pasta + QStringLiteral("20101012013Acao.txt"));
    EXPECT_TRUE(mesmaImagem(l->topLevelItem(1)->icon(0), QuadroStatus::imgStatus(3)));
    // As colunas se medem pelo que passaram a mostrar: o nome e a pasta do arquivo aparecem inteiros e a
    // lista ocupa a largura toda.
    QCoreApplication::processEvents();
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        // Once the panel has laid out the rows, each column is at least as wide as its content, so
        // the full path in column 4 shows uncut.
        EXPECT_GE(l->columnWidth(i), static_cast<QAbstractItemView*>(l)->sizeHintForColumn(i)) << i;
        total += l->columnWidth(i);
    }
    // The five widths add up exactly to the viewport width, with no gap and no scrolling.
    EXPECT_EQ(total, l->viewport()->width());

    // Records every message box, so the test can prove at the end that no double click showed one.
    GravadorMensagens gravador;
    l->clearSelection();
    // With no row selected the double click does nothing.
    quadro.lstStatusDblClick(); // sem linha escolhida
    l->setCurrentItem(l->topLevelItem(1));
    // A row whose file has no information does not start the editor either; the missing aberto.txt
    // checked next proves it.
    quadro.lstStatusDblClick(); // sem informação
    EXPECT_FALSE(QFile::exists(saida));

    l->setCurrentItem(gerado);
    // O duplo clique da vista começa com o botão pressionado sobre a linha.
    const QPoint ponto = l->visualItemRect(gerado).center();
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, ponto);
    QElapsedTimer relogio;
    relogio.start();
    // The editor runs as a separate process, so the test polls for its output file for up to 5
    // seconds.
    while (!QFile::exists(saida) && relogio.elapsed() < 5000)
        QTest::qWait(20);
    // The shell redirect creates the file before printf writes to it, so a short extra wait lets
    // the write finish.
    QTest::qWait(50);
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), pasta + QStringLiteral("20101012013Acao.txt"));
    EXPECT_TRUE(gravador.caixas.empty());

    // Clearing the list also removes every row from the tree.
    lista.limpa();
    EXPECT_EQ(l->topLevelItemCount(), 0);
}
