#include "sagres_export/arquivos/Estorno.h"

#include "ExecucaoGeradores.h"

namespace {

const QString kArquivo = QStringLiteral("Estorno.txt");

class EstornoTest : public ExecucaoGeradores
{
protected:
    /// Um empenho de valor e ficha dados do material de expediente.
    static void empenho(int pkemp, const char* pkempa, const char* nempg, const char* data, const char* valor,
                        int ficha, int codif, const char* produ, const char* dtliq)
    {
        sql(kInsereEmpenho +
            QStringLiteral("(%1, %2, '%3', '%4', %5, %6, %7, '3.3.90.30.16', '3', '3', '90', '30', "
                           "'16', 'OR', 'DISPENSA', NULL, %8, %9, '001', '001')")
                .arg(pkemp)
                .arg(QString::fromUtf8(pkempa), QString::fromUtf8(nempg), QString::fromUtf8(data),
                     QString::fromUtf8(valor))
                .arg(ficha)
                .arg(codif)
                .arg(QString::fromUtf8(produ), QString::fromUtf8(dtliq)));
    }
};

} // namespace

// Com o número de empenho do tipo "D", o número da anulação passa por FORMATA_NEMPG e o do empenho
// anulado vai como está.
TEST_F(EstornoTest, AnulacoesDoMesConformeOLeiaute)
{
    sql("UPDATE CADCLI SET FORMATO_EMP = 'D'");
    empenho(201, "NULL", "1234567", "01.03.2013", "500", 1, 1, "'EMPENHO'", "NULL");
    empenho(202, "201", "1234568", "31.03.2013", "-150.00", 1, 1, "NULL", "NULL");
    empenho(203, "201", "1234569", "15.03.2013", "-20.50", 1, 1,
            "'Anulação parcial' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'do empenho'", "'20.03.2013'");
    empenho(204, "201", "1234570", "15.03.2013", "-1", 3, 1, "NULL", "NULL");
    empenho(205, "201", "1234571", "28.02.2013", "-1", 1, 1, "NULL", "NULL");
    empenho(206, "201", "1234572", "15.03.2013", "-1", 1, 99, "NULL", "NULL");
    executa<Estorno>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Estorno.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// O histórico é limpo e então cortado em 120 caracteres.
TEST_F(EstornoTest, HistoricoLimpoECortadoEm120)
{
    empenho(201, "NULL", "000201", "01.03.2013", "500", 1, 1, "'EMPENHO'", "NULL");
    empenho(202, "201", "000202", "10.03.2013", "-1", 1, 1,
            "'- - ' || RPAD('', 130, 'a') || ASCII_CHAR(13) || ASCII_CHAR(10)", "NULL");
    executa<Estorno>();
    ASSERT_EQ(linhas(kArquivo).size(), 1);
    EXPECT_EQ(linhas(kArquivo)[0].mid(53, 120), QByteArray(120, 'A'));
}
