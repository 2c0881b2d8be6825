#include "sagres_export/arquivos/CancelamentoRestos.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/RestosAPagar.h"

#include "TesteRestosEContas.h"

namespace {

const QString kArquivo = QStringLiteral("CancelamentoRestos.txt");

using CancelamentoRestosDemonstracao = TesteDemonstracaoRestos;
using CancelamentoRestosCasos = TesteCasosRestos;

} // namespace

// Em fevereiro a anulação de parte do empenho 450 de 2012, com o histórico limpo e cortado em 120
// caracteres; em janeiro não há anulação de restos.
TEST_F(CancelamentoRestosDemonstracao, AnulacoesDoMes)
{
    executa<CancelamentoRestos>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineMes(1);
    executa<CancelamentoRestos>();
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
}

// Histórico nulo, empenho anulado que não existe ("1899", "0000000", "N") e empenho liquidado.
TEST_F(CancelamentoRestosCasos, AnulacoesComEmpenhoAusenteEHistoricoVazio)
{
    executa<CancelamentoRestos>();
    confere(kArquivo, QStringLiteral("casos_06"));
    EXPECT_TRUE(achados().empty());
}

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(RegrasCancelamentoRestos, HistoricoELiquidacaoDaAnulacao)
{
    EXPECT_EQ(HistoricoCancelamentoRestos(QString()), u8("NAO INFORMADO"));
    EXPECT_EQ(CompletaEspacos(120, HistoricoCancelamentoRestos(QString())).size(), 120);
    // A quebra de linha some sem virar branco; o resto segue LimpaTexto.
    EXPECT_EQ(HistoricoCancelamentoRestos(u8("Anulação,\r\nsaldo - não usado")),
              u8("ANULACAO,SALDO  NAO USADO"));
    EXPECT_EQ(HistoricoCancelamentoRestos(u8("obra\nda escola")), u8("OBRADA ESCOLA"));
    // Só brancos: não é vazio, e o campo fica em branco.
    EXPECT_EQ(HistoricoCancelamentoRestos(u8("   ")), QString());
    // 200 caracteres: ficam os 120 primeiros depois da limpeza (as quebras já removidas).
    const QString longo = QString(u'a').repeated(100) + u8("\r\n") + QString(u'é').repeated(98);
    EXPECT_EQ(HistoricoCancelamentoRestos(longo), QString(u'A').repeated(100) + QString(u'E').repeated(20));

    EXPECT_EQ(LiquidadoRestos(QDate(2012, 12, 20)), u8("S"));
    EXPECT_EQ(LiquidadoRestos(QDate()), u8("N"));
    EXPECT_EQ(LiquidadoRestos(QDate(1899, 12, 30)), u8("N"));

    EXPECT_EQ(AnoRestos(QDate(2011, 6, 14)), u8("2011"));
    EXPECT_EQ(AnoRestos(QDate()), u8("1899"));
}
