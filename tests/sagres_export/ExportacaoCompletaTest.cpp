#include "sagres_export/GeradoresDaExportacao.h"

#include "TesteExportacao.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>

namespace {

using ExportacaoCompletaTest = TesteExportacao;

} // namespace

// Uma execução da demonstração com os 44 geradores escreve os 46 arquivos do mês, cada um com a sua linha
// na lista de status, e nenhuma linha fica "Não Gerado" nem "Sendo Preenchido".
TEST_F(ExportacaoCompletaTest, DemonstracaoEscreveOsQuarentaESeisArquivos)
{
    for (const int mes : {1, 3}) {
        SCOPED_TRACE(mes);
        entrada.mes = mes;
        QDir(saida()).removeRecursively();
        QDir().mkpath(saida());
        executa(GeradoresDaExportacao());

        const QStringList escritos = QDir(saida()).entryList(QDir::Files);
        EXPECT_EQ(escritos.size(), 46) << escritos.join(u' ').toStdString();
        ASSERT_EQ(status.linhas().size(), 46u);
        for (const LinhaStatus& l : status.linhas()) {
            SCOPED_TRACE(l.legenda.toStdString());
            EXPECT_TRUE(escritos.contains(l.legenda));
            EXPECT_NE(l.estado, EstadoStatus::NaoGerado);
            EXPECT_NE(l.estado, EstadoStatus::SendoPreenchido);
        }
    }
}

// Os arquivos do tribunal não dependem do locale: a aplicação do programa fica em português do Brasil, e
// uma execução nele escreve os mesmos bytes que uma no locale C.
TEST_F(ExportacaoCompletaTest, OsArquivosSaoOsMesmosEmQualquerLocale)
{
    const auto executaNo = [&](const QLocale& locale) {
        QLocale::setDefault(locale);
        QDir(saida()).removeRecursively();
        QDir().mkpath(saida());
        executa(GeradoresDaExportacao());
        QMap<QString, QByteArray> arquivos;
        for (const QString& nome : QDir(saida()).entryList(QDir::Files)) {
            QFile f(QDir(saida()).filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                arquivos.insert(nome, f.readAll());
        }
        return arquivos;
    };
    const QMap<QString, QByteArray> c = executaNo(QLocale::c());
    const QMap<QString, QByteArray> portugues = executaNo(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(c.size(), 46);
    EXPECT_EQ(c.keys(), portugues.keys());
    for (auto i = c.begin(); i != c.end(); ++i)
        EXPECT_TRUE(portugues.value(i.key()) == i.value()) << i.key().toStdString();
}
