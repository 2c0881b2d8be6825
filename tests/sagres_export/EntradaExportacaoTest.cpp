/*
 * Tests the entry-side helpers of the export. CodigoEntidade parses an entity code, and
 * ProcuraEntidade looks the code up on the fixture connection. carregaLembrada fills an
 * EntradaExportacao from the cadastre and the TCEPB ini, where a non-empty ini value replaces the
 * cadastre default.
 */
#include "sagres_export/EntradaExportacao.h"

#include "core/BaseDados.h"
#include "core/Caminhos.h"

#include "TesteComModuloDados.h"

#include <gtest/gtest.h>

namespace {

class EntradaExportacaoTest : public TesteComModuloDados
{
protected:

    GravadorMensagens msgs;
};

} // namespace

TEST(CodigoEntidade, SoNumeroInteiro)
{
    EXPECT_EQ(CodigoEntidade(QStringLiteral("1")), 1);
    // Surrounding spaces are dropped and leading zeros are read as part of a number, so " 002 "
    // gives 2.
    EXPECT_EQ(CodigoEntidade(QStringLiteral(" 002 ")), 2);
    EXPECT_EQ(CodigoEntidade(QStringLiteral("999999999")), 999999999);
    // Each of these yields no value: blanks, SQL fragments, signs, a decimal point, an inner
    // space, and a ten-digit code, one digit past the nine accepted above.
    for (const char* invalido : {"", "  ", "1 OR 1=1", "1'--", "+1", "-1", "1.0", "1 2", "1234567890"}) {
        SCOPED_TRACE(invalido);
        EXPECT_FALSE(CodigoEntidade(QString::fromLatin1(invalido)).has_value());
    }
}

TEST_F(EntradaExportacaoTest, ProcuraEntidadePeloCodigo)
{
    // A leading space is tolerated here as it is in CodigoEntidade; entity 2 of the fixture
    // database is the health fund named below.
    const std::optional<EntidadeContabil> fundo = ProcuraEntidade(dm->Conexao, QStringLiteral(" 2"));
    ASSERT_TRUE(fundo.has_value());
    EXPECT_EQ(fundo->empresa, 2);
    EXPECT_EQ(fundo->nome, QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"));
    EXPECT_EQ(fundo->codaudesp, QStringLiteral("20201"));
    EXPECT_FALSE(ProcuraEntidade(dm->Conexao, QStringLiteral("99")).has_value());
    // A code carrying quotes finds nothing, just like the unknown code 99.
    EXPECT_FALSE(ProcuraEntidade(dm->Conexao, QStringLiteral("1' OR '1'='1")).has_value());
}

TEST_F(EntradaExportacaoTest, ValoresLembradosAoAbrir)
{
    // Gives the cadastre a secretary name for carregaLembrada to use when the ini has none.
    dm->Conexao.executa(QStringLiteral("UPDATE CADCLI SET SECN = 'SECRETARIO DO CADASTRO'"));
    EntradaExportacao semIni;
    // With no ini values, carregaLembrada returns 2013 and sets ExercicioSAGRES to it. It takes
    // the name from CADCLI.SECN, leaves the CPF empty and leaves qrCliente closed afterwards.
    EXPECT_EQ(semIni.carregaLembrada(*dm), QStringLiteral("2013"));
    EXPECT_EQ(ExercicioSAGRES, QStringLiteral("2013"));
    EXPECT_EQ(semIni.nome, QStringLiteral("SECRETARIO DO CADASTRO"));
    EXPECT_TRUE(semIni.cpf.isEmpty());
    EXPECT_FALSE(dm->qrCliente.ativo());

    {
        // The ini writer lives only inside this block, so it is released before the next
        // EntradaExportacao reads the same file.
        ArquivoIni ini = TcepbParam();
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("NOME"), QString());
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("CPF"), QStringLiteral("12345678909"));
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("TIPO"), QStringLiteral("2 - Decreto"));
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("CAMINHO"), QStringLiteral("/saida/"));
        ini.grava(QStringLiteral("PCEPB"), QStringLiteral("UNIDADE"), QStringLiteral("20101"));
    }
    EntradaExportacao nomeVazio;
    nomeVazio.carregaLembrada(*dm);
    EXPECT_EQ(nomeVazio.nome, QStringLiteral("SECRETARIO DO CADASTRO")) << "NOME vazio não substitui";
    EXPECT_EQ(nomeVazio.cpf, QStringLiteral("12345678909"));
    EXPECT_EQ(nomeVazio.ato, QStringLiteral("2 - Decreto"));
    EXPECT_EQ(nomeVazio.caminho, QStringLiteral("/saida/"));
    EXPECT_EQ(nomeVazio.unidade, QStringLiteral("20101"));

    // A non-empty NOME written later does replace the cadastre name.
    TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("NOME"), QStringLiteral("MARIA"));
    EntradaExportacao lembrada;
    lembrada.carregaLembrada(*dm);
    EXPECT_EQ(lembrada.nome, QStringLiteral("MARIA"));
}
