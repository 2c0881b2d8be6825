/*
 * Checks the budget export file, whose single 48-character record is built from the PPA and LDO
 * rows of PPA_CADASTRO. The tests cover when the file is skipped and left empty, and how an
 * invalid law number or approval date becomes a finding while the record is still written. They
 * also check which rows feed the record. The last test calls Orcamento::campoLei directly and
 * passes its result through the 8-character LEI field layout.
 */
#include "sagres_export/arquivos/Orcamento.h"

#include "sagres_export/RegistroSagres.h"

#include "TesteArquivosIniciais.h"

namespace {

using OrcamentoTest = TesteArquivosIniciais;
using E = EstadoStatus;

} // namespace

TEST_F(OrcamentoTest, ArquivoPulado)
{
    // Each case gives a trace name, the SQL run on the database first (null for none), the two
    // input flags, the place passed to executaLugares and the expected findings. Every case must
    // still leave an empty file with the state NenhumaInformacao.
    const struct
    {
        const char* nome;
        const char* sql; // o que muda na base antes da execução
        bool chINICIAL, chElenco;
        int gerador;
        std::vector<Achado> achados;
    } casos[] = {
        {"orçamento com chINICIAL em janeiro", nullptr, true, true, 0, {}},
        {"sem lei do PPA",
         "DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'",
         false,
         true,
         0,
         {{1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("DADOS DO ORÇAMENTO NÃO LOCALIADOS"),
           QStringLiteral("INFORME NO MODULO PPA/LDO MENUS LEI DO PPA, LEI DA LDO")}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Nothing in the loop restores PPA_CADASTRO, so a deletion made by one case is still in
        // place for the cases after it.
        if (c.sql)
            dm->Conexao.executa(QString::fromUtf8(c.sql));
        entrada.chINICIAL = c.chINICIAL;
        entrada.chElenco = c.chElenco;
        executaLugares({c.gerador});
        EXPECT_EQ(conteudo(QStringLiteral("Orcamento.txt")), QByteArray()) << "o arquivo existe, vazio";
        EXPECT_EQ(estados(), std::vector<E>{E::NenhumaInformacao});
        EXPECT_EQ(achados(), c.achados);
    }
}

// Uma lei que não é número inteiro não encerra a execução: o achado da lei e o campo pelos algarismos. Os
// achados do orçamento têm a mesma chave, e só o primeiro fica no log.
TEST_F(OrcamentoTest, LeisInvalidasViramAchado)
{
    // Common prefix of every expected record. Each record then takes the PPA date, PPA law field,
    // LDO date, LDO law field and six zeros: 10 + 4×8 + 6 = 48 characters.
    const QByteArray inicio = "0000002013";
    // A NULL approval date comes out as 30121899, and a NULL or empty law as 00002013. Only the
    // first finding is kept, and the dates win over the laws. In the fourth case the PPA law is
    // also NULL, yet the LDO date finding is the one kept; in the third, the missing PPA date
    // beats the law with no digits.
    const struct
    {
        const char* nome;
        const char* ppa; // LEI e DTAPROV da linha do PPA
        const char* ldo;
        QByteArray registro;
        Achado achado;
    } casos[] = {
        {"lei do PPA com barra",
         "'12/2013', '15.12.2009'",
         "'1340', '10.07.2012'",
         inicio + "15122009" + "12201320" + "10072012" + "13402013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO"),
          kSolucaoPpa}},
        {"lei da LDO além de 32 bits",
         "'12', '15.12.2009'",
         "'2147483648', '10.07.2012'",
         inicio + "15122009" + "00122013" + "10072012" + "21474836" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI LDO INVALIDO"),
          kSolucaoLdo}},
        {"sem data do PPA e lei sem algarismos",
         "'Lei', NULL",
         "'1340', '10.07.2012'",
         inicio + "30121899" + "00002013" + "10072012" + "13402013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("DATA DA APROVAÇÃO DO PPA INVALIDA"),
          kSolucaoPpa}},
        {"sem data da LDO e sem as duas leis",
         "NULL, '15.12.2009'",
         "NULL, NULL",
         inicio + "15122009" + "00002013" + "30121899" + "00002013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("DATA DA APROVAÇÃO DA LDO INVALIDA"),
          kSolucaoLdo}},
        {"lei do PPA vazia antes da lei da LDO vazia",
         "'', '15.12.2009'",
         "'', '10.07.2012'",
         inicio + "15122009" + "00002013" + "10072012" + "00002013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO"),
          kSolucaoPpa}},
        {"só a lei da LDO vazia",
         "'12', '15.12.2009'",
         "NULL, '10.07.2012'",
         inicio + "15122009" + "00122013" + "10072012" + "00002013" + "000000",
         {1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("NUMERO DA LEI LDO INVALIDO"),
          kSolucaoLdo}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The table is emptied before each case, so the two inserts below are its only PPA and LDO
        // rows.
        dm->Conexao.executa(QStringLiteral("DELETE FROM PPA_CADASTRO"));
        dm->Conexao.executa(
            QStringLiteral(
                "INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) VALUES ('PPA', 'NV', ") +
            QString::fromUtf8(c.ppa) + u')');
        dm->Conexao.executa(
            QStringLiteral(
                "INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) VALUES ('LDO', 'NV', ") +
            QString::fromUtf8(c.ldo) + u')');
        executaLugares({0});
        EXPECT_EQ(conteudo(QStringLiteral("Orcamento.txt")), c.registro + "\r\n");
        EXPECT_EQ(estados(), std::vector<E>{E::DadosIncorretos});
        EXPECT_EQ(achados(), std::vector<Achado>{c.achado});
        // The message box text is read only after this guard, because back() on an empty list
        // would be undefined.
        ASSERT_FALSE(msgs.caixas.empty());
        EXPECT_EQ(msgs.caixas.back().texto,
                  QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    }
}

// Mais de uma linha do PPA: o registro sai só da primeira, uma linha no arquivo. Sem linha do PPA o achado
// não conta como arquivo exportado.
TEST_F(OrcamentoTest, OrcamentoUsaSoAPrimeiraLinha)
{
    dm->Conexao.executa(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'"));
    dm->Conexao.executa(QStringLiteral("INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) "
                                       "VALUES ('PPA', 'NV', '12', '15.12.2009')"));
    dm->Conexao.executa(QStringLiteral("INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) "
                                       "VALUES ('PPA', 'NV', '77', '16.12.2009')"));
    executaLugares({0});
    const QByteArray arquivo = conteudo(QStringLiteral("Orcamento.txt"));
    EXPECT_EQ(arquivo.count("\r\n"), 1);
    // One record of 48 characters plus the CRLF shows that the second PPA row neither added a line
    // nor lengthened the record.
    EXPECT_EQ(arquivo.size(), 48 + 2);
    EXPECT_TRUE(arquivo.startsWith("0000002013")) << arquivo.constData();
    EXPECT_EQ(estados(), std::vector<E>{E::Gerado});
    EXPECT_TRUE(exportacao().contexto().arquivoExportar());

    // With no PPA_CADASTRO rows at all the file stays empty, and arquivoExportar turns false after
    // being true in the first half.
    dm->Conexao.executa(QStringLiteral("DELETE FROM PPA_CADASTRO"));
    executaLugares({0});
    EXPECT_EQ(conteudo(QStringLiteral("Orcamento.txt")), QByteArray());
    EXPECT_FALSE(exportacao().contexto().arquivoExportar())
        << "sem linha o orçamento não marca arquivo exportado";
}

TEST(OrcamentoCampos, CampoDeLei)
{
    // Law text in, the expected 8-character field, and whether campoLei counts the text as an
    // integer. The field is the law's digits, left-padded with zeros to four, followed by the year
    // and cut to eight. For example, 12/2013 keeps 122013, adds 2013 and becomes 12201320. An
    // empty text counts as an integer, while a leading space, a minus sign or 2147483648 (one past
    // the 32-bit maximum) do not.
    const struct
    {
        const char* lei;
        const char* campo;
        bool inteiro;
    } casos[] = {
        {"12", "00122013", true},       {"0012", "00122013", true},       {"", "00002013", true},
        {"123456", "12345620", true},   {"2147483647", "21474836", true}, {"2147483648", "21474836", false},
        {"12/2013", "12201320", false}, {"1.340", "13402013", false},     {"12A", "00122013", false},
        {" 12", "00122013", false},     {"ABC", "00002013", false},       {"-5", "00052013", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lei);
        const Orcamento::CampoLei r = Orcamento::campoLei(QString::fromUtf8(c.lei), QStringLiteral("2013"));
        EXPECT_EQ(RegistroSagres::formaCampo(sagres::ABruto("LEI", 8), r.campo), QString::fromUtf8(c.campo));
        EXPECT_EQ(r.inteiro, c.inteiro);
    }
}
