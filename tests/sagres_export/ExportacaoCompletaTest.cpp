#include "sagres_export/GeradoresDaExportacao.h"

#include "TesteExportacao.h"

#include <QDir>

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
