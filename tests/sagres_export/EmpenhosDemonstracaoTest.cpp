/*
 * Runs the complete export once on the demonstration database for January. It then checks that
 * each of the six files from Empenhos.txt to Retencao.txt is non-empty and holds only whole
 * fixed-width records. The fixture opens the data module with both constructor flags true and
 * fixes the SAGRES year to 2013, which the file names depend on.
 */
#include "ExecucaoGeradores.h"

namespace {

class EmpenhosDemonstracao : public TesteComModuloDados
{
public:
    EmpenhosDemonstracao() : TesteComModuloDados(true, true) {}

protected:
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        // The year is set after the base SetUp, so 2013 is the year both the run and the file
        // prefix below use.
        ExercicioSAGRES = QStringLiteral("2013");
    }
    GravadorMensagens msgs;
};

} // namespace

// A execução completa no município de demonstração, em janeiro: os arquivos 15 a 20 têm linhas.
TEST_F(EmpenhosDemonstracao, ArquivosDosEmpenhosComLinhasEmJaneiro)
{
    const QString saida = amb.raiz() + QStringLiteral("SAGRES/");
    QDir().mkpath(saida);
    EntradaExportacao entrada;
    entrada.mes = 1;
    entrada.nome = QStringLiteral("JOÃO BATISTA DE LIMA");
    entrada.cpf = QStringLiteral("12345678909");
    entrada.ato = QStringLiteral("2 - Decreto");
    entrada.caminho = saida;
    entrada.empresa = QStringLiteral("1");
    entrada.unidade = QStringLiteral("20101");

    ListaStatus status;
    LogErros log;
    VisaoExportacaoNula visao;
    ExportacaoSagres exp(*dm, status, log, visao);
    exp.executa(entrada);
    // The run must show at least one message box, and the last one must be titled "Resultado…";
    // otherwise its text is printed as the reason.
    ASSERT_FALSE(msgs.caixas.empty());
    EXPECT_TRUE(msgs.caixas.back().titulo.startsWith(QStringLiteral("Resultado")))
        << msgs.caixas.back().texto.toStdString();

    const struct
    {
        const char* arquivo;
        qint64 largura;
    } arquivos[] = {{"Empenhos.txt", 637},   {"Estorno.txt", 180},          {"Liquidacao.txt", 104},
                    {"Pagamentos.txt", 111}, {"EstornoPagamento.txt", 180}, {"Retencao.txt", 52}};
    for (const auto& a : arquivos) {
        SCOPED_TRACE(a.arquivo);
        // The prefix joins the unit 20101, the month 01 and the year 2013 taken from the entry and
        // the fixture.
        const qint64 tamanho =
            QFile(saida + QStringLiteral("20101012013") + QString::fromUtf8(a.arquivo)).size();
        EXPECT_GT(tamanho, 0);
        // Each record is the layout width plus CR LF, so a whole file is a multiple of width + 2;
        // Empenhos.txt, for example, grows in steps of 639 bytes.
        EXPECT_EQ(tamanho % (a.largura + 2), 0);
    }
}
