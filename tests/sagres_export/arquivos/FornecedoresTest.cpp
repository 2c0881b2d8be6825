#include "sagres_export/arquivos/Fornecedores.h"
#include "CampoDoLeiaute.h"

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

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(RegrasFornecedores, VerificacoesDoFornecedorNaOrdemSoAPrimeiraFalha)
{
    const QString documento = kErroDocumentoFornecedor, nome = kErroNomeFornecedor;
    const struct
    {
        const char* INSMF;
        const char* NOME;
        QString erro;
    } casos[] = {
        {"123.456.789-01", "JOSÉ", {}},
        {"12.345.678/0001-90", "PAPELARIA", {}},
        {"12345678901234", "SÓ ALGARISMOS", {}},
        {"12345678901", "CPF SEM PONTUAÇÃO", documento},
        {"1234567890123", "TREZE", documento},
        {"", "SEM DOCUMENTO", documento},
        {"../-", "SÓ PONTUAÇÃO", documento},
        // Sem documento e sem nome: só o primeiro achado.
        {"", "", documento},
        {"abc", "", documento},
        // Nome vazio com documento curto: o nome vem antes do comprimento.
        {"11122233344", "", nome},
        {"123.456.789-01", "", nome},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.INSMF) + " / " + c.NOME);
        EXPECT_EQ(ErroFornecedor(u8(c.INSMF), u8(c.NOME)), c.erro);
    }
    EXPECT_EQ(kErroDocumentoFornecedor, u8("CPF/CNPJ DO FORNECEDOR INVALIDO"));
    EXPECT_EQ(kErroNomeFornecedor, u8("NOME DO FORNECEDOR INVALIDO"));
}

TEST(RegrasFornecedores, DocumentoETipoDePessoaDoFornecedor)
{
    const struct
    {
        const char* INSMF;
        const char* CODIF;
        const char* campoDocumento;
        const char* tipo;
    } casos[] = {
        {"123.456.789-01", "2", "00012345678901", "1"},
        {"12.345.678/0001-90", "1", "12345678000190", "2"},
        {"12345678901", "3902", "00012345678901", "4"},
        // Pelo comprimento guardado: 14 algarismos sem pontuação contam como CPF formatado.
        {"12345678000190", "3904", "12345678000190", "1"},
        {"", "3905", "00000000003905", "4"},
        {" - ", "12", "00000000000012", "4"},
        {"123.456.789-0", "7", "00001234567890", "4"},
        {"12.345.678/0001-901", "8", "12345678000190", "4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.INSMF);
        EXPECT_EQ(campo(leiaute::kFornecedores, "DOCUMENTO", DocumentoFornecedor(u8(c.INSMF), u8(c.CODIF))),
                  u8(c.campoDocumento));
        EXPECT_EQ(TipoPessoaFornecedor(u8(c.INSMF)), u8(c.tipo));
    }
}
