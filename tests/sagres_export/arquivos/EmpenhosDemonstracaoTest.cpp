/*
 * Runs the full export for January on the demonstration base and expects the run to end in a box
 * whose title starts with "Resultado". It then checks that each expense file is non-empty and made
 * only of whole fixed-width records.
 */
#include "TesteExportacao.h"

namespace {

using EmpenhosDemonstracao = TesteExportacao;

} // namespace

// A execução completa no município de demonstração, em janeiro: os arquivos 15 a 20 têm linhas.
TEST_F(EmpenhosDemonstracao, ArquivosDosEmpenhosComLinhasEmJaneiro)
{
    entrada.mes = 1;
    entrada.nome = QStringLiteral("JOÃO BATISTA DE LIMA");
    exportacao().executa(entrada);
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
        const qint64 tamanho = QFile(arquivo(QString::fromUtf8(a.arquivo))).size();
        EXPECT_GT(tamanho, 0);
        // Each line is taken as the layout width plus two bytes. For example, two Empenhos lines
        // make 2 × (637 + 2) = 1278 bytes, which passes. One record of the wrong width leaves a
        // remainder and fails.
        EXPECT_EQ(tamanho % (a.largura + 2), 0);
    }
}
