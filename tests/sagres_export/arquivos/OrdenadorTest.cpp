#include "sagres_export/arquivos/Ordenador.h"

#include "TesteMensal.h"

namespace {

using OrdenadorTest = TesteMensal;
const QString kArquivo = QStringLiteral("Ordenador.txt");

} // namespace

// Os pares distintos de CPF e nome enviados no mês: o mesmo ordenador em duas unidades é uma linha, outra
// grafia do nome é outra; o enviado em abril e o nunca enviado (sem data) ficam de fora. Sem condição de
// entidade: a execução da entidade 2 leva o mesmo arquivo.
TEST_F(OrdenadorTest, OrdenadoresEnviadosNoMes)
{
    defineMes(1);
    executa<Ordenador>();
    confere(kArquivo, QStringLiteral("_01"));
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("45. ORDENADORES ")));

    defineMes(5);
    executa<Ordenador>();
    confere(kArquivo, QStringLiteral("_05"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);

    defineEntidade("2");
    executa<Ordenador>();
    confere(kArquivo, QStringLiteral("_05"));
    EXPECT_EQ(achados(), std::vector<Achado>());
}

// Um nome com acento combinante (como o de um método de entrada) chega à base composto ("JOSÉ", nunca
// "JOSE?") e ao arquivo sem acento, como os demais nomes.
TEST_F(OrdenadorTest, NomeComAcentoCombinanteChegaComposto)
{
    sql(QStringLiteral("DELETE FROM VORER_ORDENADOR"));
    dm->Conexao.executa(QStringLiteral("INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) "
                                       "VALUES ('12345678909', ?, '02002', '10.05.2013')"),
                        {QStringLiteral("JOSE\u0301 DA SILVA")});
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT NOME FROM VORER_ORDENADOR"))
                  .texto(QStringLiteral("NOME")),
              QStringLiteral("JOSÉ DA SILVA"));
    defineMes(5);
    executa<Ordenador>();
    const QByteArray bytes = conteudo(kArquivo);
    EXPECT_TRUE(bytes.startsWith("00000012345678909JOSE DA SILVA ")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains('?'));
}
