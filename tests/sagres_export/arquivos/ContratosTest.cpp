#include "sagres_export/arquivos/Contratos.h"
#include "CampoDoLeiaute.h"
#include "sagres_export/arquivos/Aditivos.h"

#include "TesteExportacao.h"

// O arquivo 42 na base de demonstração, em janeiro e em maio (dados/licitacoes_e_cadastros_origem.txt).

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

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(RegrasContratos, OsDoisNumerosDoContrato)
{
    const struct
    {
        const char* codigo;
        const char* contratos;
        const char* aditivos;
    } casos[] = {
        {"12", "000122013", "000122013"},    {"0001", "000012013", "000012013"},
        {"1", "000012013", "000012013"},     {"1234", "012342013", "012342013"},
        {"12345", "012342013", "123452013"}, {"123456", "012342013", "123456201"},
        {"", "000002013", "000002013"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString codigo = u8(c.codigo);
        EXPECT_EQ(campo(leiaute::kContratos, "NUMERO_CONTRATO", NumeroContrato(codigo, u8("2013"))),
                  u8(c.contratos));
        EXPECT_EQ(campo(leiaute::kAditivos, "NUMERO_CONTRATO", NumeroContratoAditivo(codigo, u8("2013"))),
                  u8(c.aditivos));
    }
    EXPECT_EQ(campo(leiaute::kAditivos, "NUMERO_TERMO", NumeroTermoAditivo(u8("3"), u8("2013"))),
              u8("00032013"));
    EXPECT_EQ(campo(leiaute::kAditivos, "NUMERO_TERMO", NumeroTermoAditivo(u8("12"), u8("2013"))),
              u8("00122013"));
}
