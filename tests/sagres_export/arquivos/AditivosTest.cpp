#include "sagres_export/arquivos/Aditivos.h"

#include "TesteExportacao.h"

// O arquivo 43 na base de demonstração, em janeiro e em maio (dados/licitacoes_e_cadastros_origem.txt).

namespace {

using AditivosTest = TesteExportacao;

} // namespace

// Em maio: o aditivo do contrato 12 e o do 12345 (o código inteiro no número, sem valor e sem data de
// encerramento).
TEST_F(AditivosTest, ArquivosEsperadosPorMes)
{
    for (int mes : {1, 5}) {
        SCOPED_TRACE(mes);
        entrada.mes = mes;
        executa<Aditivos>();
        EXPECT_EQ(conteudo(QStringLiteral("Aditivos.txt")),
                  esperado(QStringLiteral("Aditivos_%1.txt").arg(mes, 2, 10, QChar(u'0'))));
        EXPECT_EQ(estados(), std::vector<EstadoStatus>{EstadoStatus::Gerado});
        EXPECT_TRUE(achados().empty());
        EXPECT_EQ(visao.eventos, QStringList{QStringLiteral("43. ADITIVOS")});
    }
    const QList<QByteArray> aditivos = linhas(QStringLiteral("Aditivos.txt"));
    ASSERT_EQ(aditivos.size(), 2);
    EXPECT_EQ(aditivos[0].mid(6, 17), QByteArray("00012201300032013"));
    EXPECT_EQ(aditivos[1].mid(6, 9), QByteArray("123452013"));
}

// Os aditivos não têm condição de entidade: a execução de uma entidade manda todos.
TEST_F(AditivosTest, ExecucaoDeUmaEntidadeMandaTodos)
{
    entrada.mes = 5;
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<Aditivos>();
    EXPECT_EQ(conteudo(QStringLiteral("Aditivos.txt")), esperado("Aditivos_05.txt"));
}
