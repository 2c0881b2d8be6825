#include "sagres_export/arquivos/TransfRecebida.h"
#include "sagres_export/arquivos/TransfConcedida.h"

#include "TesteAbril.h"

namespace {

using TransfRecebidaTest = TesteAbril;

} // namespace

// Positivas e negativas do mesmo fundo somam à parte (a negativa sem sinal, tipo 8); a transferência
// sem conta em DESCON fica de fora; o destino de TIPO 2 leva as duas concedidas ao tipo 1. Por entidade
// os dois arquivos seguem a entidade da unidade.
TEST_F(TransfRecebidaTest, AbrilDaDemonstracao)
{
    for (const bool consolidado : {true, false}) {
        SCOPED_TRACE(consolidado ? "consolidada" : "entidade 2");
        entrada.chConsolidado = consolidado;
        entrada.empresa = consolidado ? QStringLiteral("1") : QStringLiteral("2");
        executa<TransfRecebida, TransfConcedida>();
        EXPECT_EQ(conteudo(QStringLiteral("TransfRecebida.txt")), esperado("TransfRecebida_04.txt"));
        EXPECT_EQ(conteudo(QStringLiteral("TransfConcedida.txt")), esperado("TransfConcedida_04.txt"));
        EXPECT_EQ(estados(), (std::vector<EstadoStatus>{EstadoStatus::Gerado, EstadoStatus::Gerado}));
    }
}

// Um código de unidade que nenhuma entidade pode ter (grande demais para a coluna) deixa os dois arquivos
// vazios, sem erro da base.
TEST_F(TransfRecebidaTest, UnidadeQueNenhumaEntidadeTem)
{
    entrada.unidade = QStringLiteral("123456789012");
    executa<TransfRecebida, TransfConcedida>();
    EXPECT_EQ(estados(),
              (std::vector<EstadoStatus>{EstadoStatus::NenhumaInformacao, EstadoStatus::NenhumaInformacao}));
    for (const char* nome : {"TransfRecebida.txt", "TransfConcedida.txt"}) {
        QFile f(saida() + QStringLiteral("/123456789012042013") + QString::fromLatin1(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        EXPECT_EQ(f.readAll(), QByteArray()) << nome;
    }
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Nenhum Arquivo para Ser Exportado!"));
}

// Uma transferência de valor nulo soma zero: o registro sai com o valor zerado, no tipo 9.
TEST_F(TransfRecebidaTest, ValorNuloValeZero)
{
    sql("INSERT INTO TRANSFENTIDADE (ENTIDADEORIGEM, ENTIDADEDESTINO, CONTAORIGEM, CONTADESTINO, VALOR, "
        "DTLAN) "
        "VALUES (2, 1, '54321-0', '12345-6', NULL, '10.05.2013')");
    entrada.mes = 5;
    executa<TransfRecebida>();
    EXPECT_EQ(linhas(QStringLiteral("TransfRecebida.txt")),
              (QList<QByteArray>{"00000002020190000000000000,00000000"}));
}
