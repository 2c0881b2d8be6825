/*
 * Tests file 46, the fixed payroll grouping record. A January run writes that one record and
 * reports success. A May run leaves the file empty with NenhumaInformacao and reports nothing to
 * export. The rules test rebuilds the record from the exported constants and compares it byte for
 * byte with the expected January file.
 */
#include "sagres_export/arquivos/CodigoAgrupamentoFolhaPagamento.h"
#include "sagres_export/RegistroSagres.h"

#include "TesteMensal.h"

namespace {

using CodigoAgrupamentoFolhaPagamentoTest = TesteMensal;
const QString kArquivo = QStringLiteral("CodigoAgrupamentoFolhaPagamento.txt");

} // namespace

// Janeiro leva o registro fixo, e a execução de janeiro sempre tem o que exportar; maio fica vazio,
// "Nenhuma Informação".
TEST_F(CodigoAgrupamentoFolhaPagamentoTest, SoEmJaneiro)
{
    defineMes(1);
    executa<CodigoAgrupamentoFolhaPagamento>();
    confere(kArquivo, QStringLiteral("_01"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    // The expected title ends with a blank; it is compared as it is.
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("46. CÓDIGO AGRUPAMENTO FOLHA PAGAMENTO ")));
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Arquivos Gerados Com Sucesso!"));

    // The same fixture is run again with another month; the file is rewritten, and the closing box
    // now reports nothing to export.
    defineMes(5);
    executa<CodigoAgrupamentoFolhaPagamento>();
    confere(kArquivo, QStringLiteral("_05"));
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Nenhum Arquivo para Ser Exportado!"));
}

namespace {

// Reads an expected file from the sources' data folder. If it cannot be opened the expectation
// fails and an empty array comes back, so callers see a mismatch rather than a crash.
QByteArray esperado(const char* nome)
{
    QFile f(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/") + QString::fromUtf8(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

} // namespace

TEST(RegrasCodigoAgrupamentoFolhaPagamento, AgrupamentoDaFolhaSoEmJaneiro)
{
    EXPECT_TRUE(AgrupamentoFolhaNoMes(1));
    for (int mes = 2; mes <= 12; ++mes)
        EXPECT_FALSE(AgrupamentoFolhaNoMes(mes)) << mes;

    // The record is built from kCodigoAgrupamentoFolha and kNomeAgrupamentoFolha; linha() gives
    // the line without its terminator, so CRLF is added before the Latin-1 comparison.
    RegistroSagres r(leiaute::kCodigoAgrupamentoFolhaPagamento);
    r.define("CODIGO", kCodigoAgrupamentoFolha).define("NOME", kNomeAgrupamentoFolha);
    EXPECT_EQ((r.linha() + QStringLiteral("\r\n")).toLatin1(),
              esperado("CodigoAgrupamentoFolhaPagamento_01.txt"));
    // The expected May file is empty, which agrees with AgrupamentoFolhaNoMes being false for
    // every month from 2 to 12.
    EXPECT_TRUE(esperado("CodigoAgrupamentoFolhaPagamento_05.txt").isEmpty());
}
