#include "sagres_export/arquivos/Fornecedores.h"

#include "sagres_export/RegrasArquivos39a46.h"

#include "TesteMensal.h"

namespace {

using FornecedoresTest = TesteMensal;
const QString kArquivo = QStringLiteral("Fornecedores.txt");

Achado achadoFornecedor(const char* CODIF, const QString& erro)
{
    return {kSeqAchadoFornecedor, kTipoAchadoFornecedor, QString::fromLatin1(CODIF), erro,
            kSolucaoFornecedor};
}

} // namespace

// Os credores dos empenhos até o fim do mês (os de janeiro voltam em maio) e os participantes das
// licitações do cadastro homologadas no mês, também com LICITACAO ausente (contabilidade).
TEST_F(FornecedoresTest, CredoresEParticipantesDoMes)
{
    defineMes(1);
    executa<Fornecedores>();
    confere(kArquivo, QStringLiteral("_01"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    EXPECT_EQ(achados(), std::vector<Achado>());
    EXPECT_TRUE(visao.titulos.contains(QStringLiteral("44. FORNECEDORES")));
}

// Em maio: as verificações na ordem e só a primeira que falha (o 3903, sem nome e de documento curto, só
// tem o achado do nome), um achado por credor, e o registro de quem falhou escrito assim mesmo.
TEST_F(FornecedoresTest, VerificacoesNaExecucao)
{
    defineMes(5);
    executa<Fornecedores>();
    confere(kArquivo, QStringLiteral("_05"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
    EXPECT_EQ(achados(), (std::vector<Achado>{achadoFornecedor("3903", kErroNomeFornecedor),
                                              achadoFornecedor("3902", kErroDocumentoFornecedor)}));
}

// A entidade 2 só leva os credores dos empenhos das suas fichas e os participantes das suas licitações.
TEST_F(FornecedoresTest, ExecucaoDeUmaEntidade)
{
    defineMes(5);
    defineEntidade("2");
    executa<Fornecedores>();
    confere(kArquivo, QStringLiteral("_05_entidade2"));
    EXPECT_EQ(achados(), std::vector<Achado>());
}

// "Não Exportar Fornecedor": o arquivo existe com 0 bytes, sem achados (a lista o mostra sem informação) e
// sem nada a exportar.
TEST_F(FornecedoresTest, NaoExportarFornecedor)
{
    defineMes(5);
    entrada.chFORNECEDOR = true;
    executa<Fornecedores>();
    EXPECT_EQ(conteudo(kArquivo), QByteArray());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::NenhumaInformacao);
    EXPECT_EQ(achados(), std::vector<Achado>());
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Nenhum Arquivo para Ser Exportado!"));
}
