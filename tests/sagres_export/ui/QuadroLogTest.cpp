/*
 * Checks the error-log panel inside a vertical splitter. It starts collapsed with its label
 * hidden, and opens to the share read from TCEPBPARAM.INI when the first error arrives. The test
 * also checks the grid's visible columns, their widths and values, and the cell tooltips. Finally
 * it checks that a row with long text wraps into a taller row.
 */
#include "sagres_export/ui/QuadroLog.h"

#include "platform/ini/ArquivoIni.h"

#include "AmbienteTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>

#include <gtest/gtest.h>

TEST(QuadroLog, GradeEAberturaDoPainel)
{
    AmbienteTeste amb;
    amb.escreveTolvIniPadrao();
    QDir().mkpath(amb.pastaAno());
    // Value 50 is the share the log pane takes when it opens; with a 600-pixel splitter it gives
    // the 300/300 split checked below.
    ArquivoIni(amb.pastaAno() + QStringLiteral("TCEPBPARAM.INI")).grava(QStringLiteral("VORER"), QStringLiteral("PNLERRO"), QStringLiteral("50"));

    LogErros log;
    // A plain widget fills the first pane so the log panel is the splitter's second child, index 1
    // in sizes().
    QSplitter RzSplitter1(Qt::Vertical);
    RzSplitter1.addWidget(new QWidget);
    auto* quadro = new QuadroLog(log);
    RzSplitter1.addWidget(quadro);
    // A zero-width handle keeps the two panes summing to exactly 600, so the split can be compared
    // with exact numbers.
    RzSplitter1.setHandleWidth(0);
    RzSplitter1.resize(800, 600);
    RzSplitter1.show();
    // Called with 100, the second pane starts at height 0, which is what "starts hidden" means
    // here.
    QuadroLog::divide(&RzSplitter1, 100);
    EXPECT_EQ(RzSplitter1.sizes().value(1), 0) << "o log começa escondido";
    EXPECT_FALSE(quadro->lblLogErros->isVisible());
    EXPECT_EQ(quadro->lblLogErros->text(), QStringLiteral("Loq de Erros - Arquivos Exportados"));

    // The 300-character solution is longer than the grid column keeps, which the value and tooltip
    // checks below rely on.
    log.ESCREVE_ERRO(7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), QStringLiteral("1234"),
                     QStringLiteral("NUMERO DO BANCO INVALIDO"), QString(300, u's'));
    // Writing the first error opens the panel: 600 × 50 / 100 = 300 for the log and 300 for the
    // pane above it.
    EXPECT_EQ(RzSplitter1.sizes(), (QList<int>{300, 300}));

    QTableView* grade = quadro->DBGridLog;
    ASSERT_EQ(grade->model()->rowCount(), 1);
    QHeaderView* cabecalho = grade->horizontalHeader();
    QStringList titulos;
    QList<int> larguras;
    QStringList valores;
    // Walks the header in visual order and skips hidden sections, so titles, widths and values
    // line up with what the user sees, whatever the model's column order.
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        if (cabecalho->isSectionHidden(logica))
            continue;
        titulos << grade->model()->headerData(logica, Qt::Horizontal).toString();
        larguras << grade->columnWidth(logica);
        valores << grade->model()->index(0, logica).data().toString();
    }
    EXPECT_EQ(titulos, (QStringList{"...", "SEQ", "TIPO", "CHAVE", "ERRO", "SOLUÇÃO"}));
    // "SEQ" cabe no título; o erro e a solução ocupam o resto da largura da grade.
    EXPECT_GE(larguras[0], 20);
    // TIPO and CHAVE have fixed widths, 133 and 116 pixels.
    EXPECT_EQ(larguras[2], 133);
    EXPECT_EQ(larguras[3], 116);
    // SEQ must fit its header text and is never narrower than 23 pixels.
    EXPECT_GE(larguras[1], std::max(23, cabecalho->sectionSizeHint(cabecalho->logicalIndex(1))));
    int soma = 0;
    for (int l : larguras)
        soma += l;
    // The visible columns fill the viewport, within 2 pixels of rounding.
    EXPECT_NEAR(soma, grade->viewport()->width(), 2);
    EXPECT_GT(larguras[4], 100);
    EXPECT_GT(larguras[5], 100);
    EXPECT_EQ(valores.mid(0, 5), (QStringList{"E", "7", "CADASTRO DE CONTA BANCARIA", "1234", "NUMERO DO BANCO INVALIDO"}));
    // The grid cell holds only the first 250 of the 300 characters.
    EXPECT_EQ(valores.value(5), QString(250, u's'));
    EXPECT_EQ(grade->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(grade->tabKeyNavigation()) << "Tab sai da grade";
    EXPECT_TRUE(grade->wordWrap());

    // A dica mostra o erro e a solução inteiros (a coluna SOLUÇÃO guarda só 250 caracteres).
    const QString solucao = QString(300, u's');
    // Looks up the columns by header title rather than by position, so the tooltip check does not
    // depend on column order.
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        const QString titulo = grade->model()->headerData(logica, Qt::Horizontal).toString();
        const QVariant dica = grade->model()->index(0, logica).data(Qt::ToolTipRole);
        if (titulo == u"SOLUÇÃO") {
            EXPECT_EQ(dica.toString(), solucao);
        } else if (titulo == u"ERRO") {
            EXPECT_EQ(dica.toString(), QStringLiteral("NUMERO DO BANCO INVALIDO"));
        }
    }
    // Uma linha com texto longo cresce para mostrá-lo quebrado.
    log.ESCREVE_ERRO(7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), QStringLiteral("99"),
                     QStringLiteral("UM ERRO COMPRIDO ").repeated(12), QStringLiteral("FAÇA ASSIM ").repeated(20));
    // Row heights for the new, wrapped row are only recomputed once pending events run.
    QCoreApplication::processEvents();
    EXPECT_GT(grade->rowHeight(1), grade->rowHeight(0));
}
