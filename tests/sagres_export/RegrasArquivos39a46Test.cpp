/*
 * Tests the rules of files 39 to 46. They cover where tenders come from, tender number and
 * modality from the register or from the accounting, contract and addendum numbers, supplier
 * checks, document and person type, and the payroll grouping written only in January. Most checks
 * go through campo, which finds the named field in a layout and formats the value with
 * RegistroSagres::formaCampo. The expected texts are therefore the field exactly as written,
 * padding included. The grouping test compares a built line with files under the tests data
 * folder.
 */
#include "sagres_export/RegrasArquivos39a46.h"

#include "sagres_export/LeiautesArquivos39a46.h"
#include "sagres_export/NumeroLicitacao.h"
#include "sagres_export/RegistroSagres.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

/// O texto do campo de nome `nome` do leiaute, formado com o valor dado.
QString campo(std::span<const CampoSagres> leiaute, std::string_view nome, const Valor& valor)
{
    // Linear search by name. A name missing from the layout adds a non-fatal failure and returns
    // an empty string, so the caller's EXPECT_EQ fails too, with the field name already logged.
    for (const CampoSagres& c : leiaute) {
        if (c.nome == nome)
            return RegistroSagres::formaCampo(c, valor);
    }
    ADD_FAILURE() << "campo sem leiaute: " << nome;
    return {};
}

QByteArray esperado(const char* nome)
{
    // FONTES_DIR is joined to the folder by literal concatenation, so it must expand to a string
    // literal.
    QFile f(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/") + QString::fromUtf8(nome));
    // A failed open is reported but not fatal. The May check below calls this too, so that file
    // must exist and be empty rather than be missing.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

} // namespace

// Only a lone 1 surrounded by blanks or tabs selects the register. 01, 11, 1a and 1 1 do not, so
// the text is trimmed and compared, not read as a number.
TEST(RegrasArquivos39a46, OrigemDasLicitacoesPeloValorDoIni)
{
    const struct
    {
        const char* valor;
        bool cadastro;
    } casos[] = {
        {"1", true},   {" 1", true},  {"1 ", true},  {"  1\t", true}, {"0", false}, {"", false},
        {"01", false}, {"11", false}, {"1a", false}, {"2", false},    {"S", false}, {"1 1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(LicitacoesDoCadastro(u8(c.valor)), c.cadastro);
    }
    // A chave ausente vale o texto vazio.
    EXPECT_FALSE(LicitacoesDoCadastro(QString()));
}

// The number field keeps only digits, padded on the right with blanks to 9: '  12/2013' gives
// 122013 plus three blanks, and empty gives nine blanks. The modality keeps its leading code, so
// '1 - Concorrência' writes '1 '.
TEST(RegrasArquivos39a46, NumeroEModalidadeDoCadastro)
{
    const struct
    {
        const char* numero;
        const char* modalidade;
        const char* campoNumero;
        const char* campoModalidade;
    } casos[] = {
        {"00012/2013", "1 - Concorrência", "000122013", "1 "},
        {"00001/2013", "0 - Pregão (Eletrônico e Press", "000012013", "0 "},
        {"00013/2013", "8 - Inexigível", "000132013", "8 "},
        // A máscara deixa brancos onde nada foi digitado: só os algarismos vão.
        {"  12/2013", "9", "122013   ", "9 "},
        {"", "", "         ", "  "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(campo(leiaute39a46::kLicitacao, "NUMERO_LICITACAO", NumeroLicitacaoCadastro(u8(c.numero))),
                  u8(c.campoNumero));
        EXPECT_EQ(campo(leiaute39a46::kLicitacao, "MODALIDADE_LICITACAO",
                        ModalidadeLicitacaoCadastro(u8(c.modalidade))),
                  u8(c.campoModalidade));
    }
}

// Type 0 is not a plain match on 'obra': OBRAS and obra alone give 1, while 'Obras e Serviços' and
// 'TOMADA DE PRECOS - Obra' give 0. Modality comes from the opening words, and anything unmatched
// gives 09, including the accented 'Pregão eletrônico' and the empty text.
TEST(RegrasArquivos39a46, TipoDoObjetoEModalidadeDaContabilidade)
{
    const struct
    {
        const char* LICIT;
        const char* tipo;
        const char* modalidade;
    } casos[] = {
        {"CONCORRENCIA PUBLICA - Obras e Serviços de Engenharia", "0", "01"},
        {"Obras e Serviços", "0", "09"},
        {"OBRAS", "1", "09"},
        {"obra", "1", "09"},
        {"PREGAO PRESENCIAL", "1", "00"},
        {"TOMADA DE PRECOS - Obra", "0", "02"},
        {"Pregão eletrônico", "1", "09"},
        {"CONCURSO", "1", "04"},
        {"LEILAO", "1", "05"},
        {"CONVITE", "1", "03"},
        {"DISPENSA", "1", "09"},
        {"", "1", "09"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.LICIT);
        EXPECT_EQ(TipoObjetoLicitacao(u8(c.LICIT)), u8(c.tipo));
        EXPECT_EQ(CodigoModalidadeLicitacao(u8(c.LICIT)), u8(c.modalidade));
    }
}

// Um objeto NumeroLicitacao para os três arquivos das licitações da contabilidade: o ano guardado pela
// última licitação passa aos participantes (os processos de maio da demonstração, na ordem da base).
TEST(RegrasArquivos39a46, AnoGuardadoPassaDeUmArquivoAoOutro)
{
    // One instance serves all three lists, so the year kept from one call carries into the next
    // call and the next list.
    NumeroLicitacao regra;
    auto numeros = [&](std::initializer_list<const char*> processos) {
        QStringList r;
        for (const char* p : processos)
            r << campo(leiaute39a46::kLicitacao, "NUMERO_LICITACAO", regra.numero(u8(p)));
        return r;
    };
    // '3' before any year stays blank-padded. '12/13' widens to 2013 and '00012/98' to 1998. '7'
    // borrows the year kept from the number before it, '' gives zeros, and '00016/' without a year
    // stays blank-padded.
    EXPECT_EQ(numeros({"3", "12/13", "7", "00012/98", "00015/2013", "", "00016/"}),
              (QStringList{"00003    ", "000122013", "000072013", "000121998", "000152013", "000000000",
                           "00016    "}));
    // After the first list ended on '00016/', the bare '3' now comes out with 9999. '7' again
    // takes 2013 from the '12/13' just before it.
    EXPECT_EQ(numeros({"3", "12/13", "12/13", "12/13", "7"}),
              (QStringList{"000039999", "000122013", "000122013", "000122013", "000072013"}));
    EXPECT_EQ(numeros({"12/13", "12/13", "7"}), (QStringList{"000122013", "000122013", "000072013"}));
}

// Both forms append the year and cut to 9. The contracts field first keeps at most 4 digits and
// zero-pads to 5 (12345 gives 012342013), while the addendum field zero-pads to 5 without cutting
// (123456 gives 123456201).
TEST(RegrasArquivos39a46, OsDoisNumerosDoContrato)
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
        EXPECT_EQ(campo(leiaute39a46::kContratos, "NUMERO_CONTRATO", NumeroContrato(codigo, u8("2013"))),
                  u8(c.contratos));
        EXPECT_EQ(
            campo(leiaute39a46::kAditivos, "NUMERO_CONTRATO", NumeroContratoAditivo(codigo, u8("2013"))),
            u8(c.aditivos));
    }
    EXPECT_EQ(campo(leiaute39a46::kAditivos, "NUMERO_TERMO", NumeroTermoAditivo(u8("3"), u8("2013"))),
              u8("00032013"));
    EXPECT_EQ(campo(leiaute39a46::kAditivos, "NUMERO_TERMO", NumeroTermoAditivo(u8("12"), u8("2013"))),
              u8("00122013"));
}

// Only the first failure is returned. An empty, digitless or lettered document is checked first,
// then the empty name, then the shape. The shapes accepted here are formatted CPF, formatted CNPJ
// and 14 bare digits, while 11 and 13 bare digits fail.
TEST(RegrasArquivos39a46, VerificacoesDoFornecedorNaOrdemSoAPrimeiraFalha)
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
    // Pins the exact log texts, since the constants copied above would otherwise still pass after
    // a rewording.
    EXPECT_EQ(kErroDocumentoFornecedor, u8("CPF/CNPJ DO FORNECEDOR INVALIDO"));
    EXPECT_EQ(kErroNomeFornecedor, u8("NOME DO FORNECEDOR INVALIDO"));
}

// The document keeps digits only, zero-padded to 14, and longer input is cut to 14. An empty or
// digitless INSMF falls back to CODIF (3905 gives 00000000003905). Person type goes by length: 14
// characters give 1, 18 give 2, anything else 4.
TEST(RegrasArquivos39a46, DocumentoETipoDePessoaDoFornecedor)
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
        EXPECT_EQ(
            campo(leiaute39a46::kFornecedores, "DOCUMENTO", DocumentoFornecedor(u8(c.INSMF), u8(c.CODIF))),
            u8(c.campoDocumento));
        EXPECT_EQ(TipoPessoaFornecedor(u8(c.INSMF)), u8(c.tipo));
    }
}

// Only month 1 gets the grouping. The record built from the two constants, plus CR LF in Latin-1,
// must match the January file byte for byte.
TEST(RegrasArquivos39a46, AgrupamentoDaFolhaSoEmJaneiro)
{
    EXPECT_TRUE(AgrupamentoFolhaNoMes(1));
    for (int mes = 2; mes <= 12; ++mes)
        EXPECT_FALSE(AgrupamentoFolhaNoMes(mes)) << mes;

    RegistroSagres r(leiaute39a46::kCodigoAgrupamentoFolhaPagamento);
    r.define("CODIGO", kCodigoAgrupamentoFolha).define("NOME", kNomeAgrupamentoFolha);
    EXPECT_EQ((r.linha() + QStringLiteral("\r\n")).toLatin1(),
              esperado("CodigoAgrupamentoFolhaPagamento_01.txt"));
    EXPECT_TRUE(esperado("CodigoAgrupamentoFolhaPagamento_05.txt").isEmpty());
}
