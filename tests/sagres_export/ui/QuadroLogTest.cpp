#include "sagres_export/ui/QuadroLog.h"

#include "platform/ini/ArquivoIni.h"

#include "AmbienteTeste.h"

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
    ArquivoIni(amb.pastaAno() + QStringLiteral("TCEPBPARAM.INI")).grava(QStringLiteral("VORER"), QStringLiteral("PNLERRO"), QStringLiteral("50"));

    LogErros log;
    QSplitter RzSplitter1(Qt::Vertical);
    RzSplitter1.addWidget(new QWidget);
    auto* quadro = new QuadroLog(log);
    RzSplitter1.addWidget(quadro);
    RzSplitter1.setHandleWidth(0);
    RzSplitter1.resize(800, 600);
    RzSplitter1.show();
    QuadroLog::divide(&RzSplitter1, 100);
    EXPECT_EQ(RzSplitter1.sizes().value(1), 0) << "o log começa escondido";
    EXPECT_FALSE(quadro->lblLogErros->isVisible());
    EXPECT_EQ(quadro->lblLogErros->text(), QStringLiteral("Loq de Erros - Arquivos Exportados"));

    log.ESCREVE_ERRO(7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), QStringLiteral("1234"),
                     QStringLiteral("NUMERO DO BANCO INVALIDO"), QString(300, u's'));
    EXPECT_EQ(RzSplitter1.sizes(), (QList<int>{300, 300}));

    QTableView* grade = quadro->DBGridLog;
    ASSERT_EQ(grade->model()->rowCount(), 1);
    QHeaderView* cabecalho = grade->horizontalHeader();
    QStringList titulos;
    QList<int> larguras;
    QStringList valores;
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        if (cabecalho->isSectionHidden(logica))
            continue;
        titulos << grade->model()->headerData(logica, Qt::Horizontal).toString();
        larguras << grade->columnWidth(logica);
        valores << grade->model()->index(0, logica).data().toString();
    }
    EXPECT_EQ(titulos, (QStringList{"...", "SEQ", "TIPO", "CHAVE", "ERRO", "SOLUÇÃO"}));
    EXPECT_EQ(larguras, (QList<int>{20, 23, 133, 116, 221, 340}));
    EXPECT_EQ(valores.mid(0, 5), (QStringList{"E", "7", "CADASTRO DE CONTA BANCARIA", "1234", "NUMERO DO BANCO INVALIDO"}));
    EXPECT_EQ(valores.value(5), QString(250, u's'));
    EXPECT_EQ(grade->editTriggers(), QAbstractItemView::NoEditTriggers);
}
