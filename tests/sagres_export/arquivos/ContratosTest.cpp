#include "sagres_export/arquivos/Contratos.h"

#include "TesteExportacao.h"

// O arquivo 42 na base de demonstração, em janeiro e em maio (dados/arquivos_39a46_origem.txt).

namespace {

using ContratosTest = TesteExportacao;

} // namespace

// Em maio: o código curto (12), o longo (12345, sem licitação, sem vigência e sem valor) e o número da
// licitação com o ano guardado por este arquivo ("7" depois de "12/13").
TEST_F(ContratosTest, ArquivosEsperadosPorMes)
{
    for (int mes : {1, 5}) {
        SCOPED_TRACE(mes);
        entrada.mes = mes;
        executa<Contratos>();
        EXPECT_EQ(conteudo(QStringLiteral("Contratos.txt")),
                  esperado(QStringLiteral("Contratos_%1.txt").arg(mes, 2, 10, QChar(u'0'))));
        EXPECT_EQ(estados(), std::vector<EstadoStatus>{EstadoStatus::Gerado});
        EXPECT_TRUE(achados().empty());
        EXPECT_EQ(visao.eventos, QStringList{QStringLiteral("42. CONTRATOS")});
    }
    const QList<QByteArray> contratos = linhas(QStringLiteral("Contratos.txt"));
    ASSERT_EQ(contratos.size(), 3);
    EXPECT_EQ(contratos[0].mid(6, 9), QByteArray("000122013"));
    EXPECT_EQ(contratos[1].mid(6, 9), QByteArray("012342013"));
    // Sem licitação: número 000000000 e modalidade 09.
    EXPECT_EQ(contratos[1].mid(45, 11), QByteArray("00000000009"));
}

// Os contratos não têm condição de entidade: a execução de uma entidade manda todos.
TEST_F(ContratosTest, ExecucaoDeUmaEntidadeMandaTodos)
{
    entrada.mes = 5;
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<Contratos>();
    EXPECT_EQ(conteudo(QStringLiteral("Contratos.txt")), esperado("Contratos_05.txt"));
}
