#include "sagres_export/arquivos/ReceitaOrcamentaria.h"

#include "TesteAbril.h"

#include <algorithm>

namespace {

const QString kArquivo = QStringLiteral("ReceitaOrcamentaria.txt");

using ReceitaOrcamentariaTest = TesteAbril;

} // namespace

// Receita bruta por código (completado com brancos) e a dedução pelo código que começa com 9, sem sinal.
TEST_F(ReceitaOrcamentariaTest, AbrilDaDemonstracao)
{
    executa<ReceitaOrcamentaria>();
    EXPECT_EQ(conteudo(kArquivo), esperado("ReceitaOrcamentaria_04.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    EXPECT_TRUE(achados().empty());
}

// Por entidade, as duas seleções ficam só com as fichas da entidade.
TEST_F(ReceitaOrcamentariaTest, EntidadeNasDuasSelecoes)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<ReceitaOrcamentaria>();
    EXPECT_EQ(linhas(kArquivo), (QList<QByteArray>{"00000017213300 10000000095000,00042013000000"}));
}

// Maio: duas deduções cujos códigos diferem só no primeiro caractere caem no mesmo código começado por 9
// (caracteres 2 a 12) e somam juntas, no tipo 3 e sem sinal; a dedução de código inválido e a de outro mês
// ficam de fora; a receita bruta de soma negativa sai no tipo 2 e a de soma zero não sai. Por entidade, a
// condição vale também nas deduções.
TEST_F(ReceitaOrcamentariaTest, DeducoesSomadasPeloCodigoComNove)
{
    sql({"INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('2721.01.02.00', 'DEDUCAO DE TESTE', 'S')",
         "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1721.01.03.00', 'DEDUCAO INVALIDA', 'N')",
         "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE, VALOR) "
         "VALUES (5, '9510.27.21.01.02', '2721.01.02.00', 0)",
         "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, CODRE, VALOR) "
         "VALUES (5, '9510.17.21.01.03', '1721.01.03.00', 0)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (3, '10.05.2013', -100.00, 3)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (5, '11.05.2013', -50.00, 5)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (5, '01.06.2013', -7.00, 5)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '15.05.2013', -30.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (2, '16.05.2013', 10.00)",
         "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (2, '17.05.2013', -10.00)"});
    entrada.mes = 5;
    executa<ReceitaOrcamentaria>();
    QList<QByteArray> l = linhas(kArquivo);
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (QList<QByteArray>{"00000011120200 20000000000030,00052013000000",
                                    "00000097210102030000000000150,00052013000000"}));

    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<ReceitaOrcamentaria>();
    EXPECT_EQ(linhas(kArquivo), (QList<QByteArray>{"00000097210102030000000000050,00052013000000"}));
}

namespace {

Decimal d(const char* texto)
{
    return *Decimal::deTexto(QString::fromUtf8(texto));
}

} // namespace

TEST(RegraReceitaOrcamentaria, TipoMovimentoDaReceitaOrcamentaria)
{
    struct Caso
    {
        const char* codre;
        const char* valor;
        const char* tipo;
    };
    const Caso casos[] = {
        {"1112.02.00.00", "12500.00", "1"},
        {"1112.02.00.00", "0", "2"},
        {"1112.02.00.00", "-0.01", "2"},
        {"9721.01.02.00", "-180000", "3"},
        {"9721.01.02.00", "5", "3"},
        {"9.1", "0", "3"},
        {".9721", "1", "3"},
        {"", "1", "1"},
        {"1999", "0.01", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codre) + " " + c.valor);
        EXPECT_EQ(TipoMovimentoReceitaOrcamentaria(QString::fromUtf8(c.codre), d(c.valor)),
                  QString::fromUtf8(c.tipo));
    }
}
