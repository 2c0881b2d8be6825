/*
 * Tests SelecaoAnexos without a database. It covers how a month sets the start and end dates and
 * the labels, and how verifica decides from the two typed date strings between month, period, no
 * choice and invalid date. It also covers how a cleared period falls back to the month, and how an
 * entity code and label become the code, the name and the consolidated flag.
 */
#include "AmbienteTeste.h"
#include "annexes/SelecaoAnexos.h"

#include <gtest/gtest.h>

namespace {

// Takes day, month and year, in the dd/mm/aaaa order of the cases, and reorders them for QDate.
QDate d(int dia, int mes, int ano)
{
    return QDate(ano, mes, dia);
}

} // namespace

TEST(SelecaoAnexos, DatasDoMes)
{
    struct Caso
    {
        QString ano;
        int mes;
        QDate ini, fim;
        QString mm, texto, nome;
    };
    // January 2013 starts on the 2nd, while every other month checked starts on the 1st. February
    // 2012 ends on the 29th and February 2013 on the 28th.
    const Caso casos[] = {
        {QStringLiteral("2013"), 1, d(2, 1, 2013), d(31, 1, 2013), QStringLiteral("01"), QStringLiteral("01 - Janeiro"),
         QStringLiteral("JANEIRO")},
        {QStringLiteral("2012"), 2, d(1, 2, 2012), d(29, 2, 2012), QStringLiteral("02"), QStringLiteral("02 - Fevereiro"),
         QStringLiteral("FEVEREIRO")},
        {QStringLiteral("2013"), 2, d(1, 2, 2013), d(28, 2, 2013), QStringLiteral("02"), QStringLiteral("02 - Fevereiro"),
         QStringLiteral("FEVEREIRO")},
        {QStringLiteral("2013"), 3, d(1, 3, 2013), d(31, 3, 2013), QStringLiteral("03"), QStringLiteral("03 - Março"),
         QStringLiteral("MARÇO")},
        {QStringLiteral("2013"), 12, d(1, 12, 2013), d(31, 12, 2013), QStringLiteral("12"),
         QStringLiteral("12 - Dezembro"), QStringLiteral("DEZEMBRO")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " " + c.ano.toStdString());
        SelecaoAnexos s(c.ano);
        s.defineMes(c.mes);
        EXPECT_EQ(s.DtIni(), c.ini);
        EXPECT_EQ(s.DtFim(), c.fim);
        EXPECT_EQ(s.MM(), c.mm);
        EXPECT_EQ(s.textoMes(), c.texto);
        EXPECT_EQ(s.nomeMesMaiusculo(), c.nome);
    }
    // itensMes offers all twelve months.
    EXPECT_EQ(SelecaoAnexos::itensMes().size(), 12);
}

TEST(SelecaoAnexos, CliqueEscolheMesOuPeriodo)
{
    using R = SelecaoAnexos::Resultado;
    struct Caso
    {
        const char* nome;
        int mes; // 0: nenhum
        QString ini, fim;
        R resultado;
        QDate dtIni, dtFim;
        QString mensagem;
    };
    // The empty date mask as the edit shows it. Partial masks such as "/  /" and "//" also count
    // as no date.
    const QString vazio = QStringLiteral("  /  /    ");
    // Two filled, valid dates win over the month, even when reversed. A single filled date is
    // ignored: the month applies, or nothing does when no month is set. A typed date that is
    // incomplete or does not exist is rejected, with a message naming which date.
    const Caso casos[] = {
        {"nada escolhido", 0, {}, {}, R::SemEscolha, {}, {}, QStringLiteral("Escolha o Mês de Referência ou Informe um Período !")},
        {"só a data inicial", 0, QStringLiteral("01/02/2013"), vazio, R::SemEscolha, {}, {},
         QStringLiteral("Escolha o Mês de Referência ou Informe um Período !")},
        {"máscara vazia conta como vazio", 0, QStringLiteral("/  /"), QStringLiteral("//"), R::SemEscolha, {}, {},
         QStringLiteral("Escolha o Mês de Referência ou Informe um Período !")},
        {"período sem mês", 0, QStringLiteral("01/02/2013"), QStringLiteral("15/03/2013"), R::Periodo, d(1, 2, 2013),
         d(15, 3, 2013), {}},
        {"período vence o mês", 5, QStringLiteral("10/01/2013"), QStringLiteral("20/01/2013"), R::Periodo,
         d(10, 1, 2013), d(20, 1, 2013), {}},
        {"início depois do fim é aceito", 0, QStringLiteral("20/01/2013"), QStringLiteral("10/01/2013"), R::Periodo,
         d(20, 1, 2013), d(10, 1, 2013), {}},
        {"só uma data: vale o mês", 5, vazio, QStringLiteral("20/01/2013"), R::Mes, d(1, 5, 2013), d(31, 5, 2013), {}},
        {"data inicial incompleta", 5, QStringLiteral("12/03/20  "), vazio, R::DataInvalida, {}, {},
         QStringLiteral("A data inicial do período está incompleta ou não é uma data válida (dd/mm/aaaa) !")},
        {"data final que não existe", 0, QStringLiteral("01/02/2013"), QStringLiteral("31/02/2013"), R::DataInvalida, {},
         {}, QStringLiteral("A data final do período está incompleta ou não é uma data válida (dd/mm/aaaa) !")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SelecaoAnexos s(QStringLiteral("2013"));
        s.defineMes(c.mes);
        const auto v = s.verifica(c.ini, c.fim);
        EXPECT_EQ(v.resultado, c.resultado);
        EXPECT_EQ(v.mensagem, c.mensagem);
        // A selection can print exactly when there is no message.
        EXPECT_EQ(v.podeImprimir(), c.mensagem.isEmpty());
        if (v.podeImprimir()) {
            EXPECT_EQ(s.DtIni(), c.dtIni);
            EXPECT_EQ(s.DtFim(), c.dtFim);
        }
        // Focus goes back to the month only when nothing was chosen.
        EXPECT_EQ(v.focaMes, c.resultado == R::SemEscolha);
    }
}

TEST(SelecaoAnexos, PeriodoApagadoNaoVoltaNoCliqueSeguinte)
{
    SelecaoAnexos s(QStringLiteral("2013"));
    s.defineMes(3);
    // The period replaces the dates but keeps MM.
    ASSERT_EQ(s.verifica(QStringLiteral("01/01/2013"), QStringLiteral("30/06/2013")).resultado,
              SelecaoAnexos::Resultado::Periodo);
    EXPECT_EQ(s.DtFim(), d(30, 6, 2013));
    EXPECT_EQ(s.MM(), QStringLiteral("03")) << "o mês continua para os anexos que comparam meses";

    // As datas apagadas, o clique seguinte volta ao mês sem que o mês seja escolhido de novo.
    ASSERT_EQ(s.verifica(QStringLiteral("  /  /    "), QStringLiteral("  /  /    ")).resultado,
              SelecaoAnexos::Resultado::Mes);
    // Clearing both dates makes verifica use the stored month again: 1 to 31 March.
    EXPECT_EQ(s.DtIni(), d(1, 3, 2013));
    EXPECT_EQ(s.DtFim(), d(31, 3, 2013));

    // Sem mês, o período não deixa mês nenhum para os anexos.
    SelecaoAnexos p(QStringLiteral("2013"));
    ASSERT_TRUE(p.verifica(QStringLiteral("01/01/2013"), QStringLiteral("30/06/2013")).podeImprimir());
    // With no month, MM is empty and mes() is 0.
    EXPECT_EQ(p.MM(), QString());
    EXPECT_EQ(p.mes(), 0);
}

TEST(SelecaoAnexos, EntidadePeloCodigoGuardadoNoItem)
{
    struct Caso
    {
        int codigo;
        QString texto, codEmp, nome;
        bool consolidado;
    };
    // CodEmp pads to two digits but keeps a three-digit code whole. The name is the uppercased
    // text after "NN - ", cut to 49 characters, as the 60-character case shows.
    const Caso casos[] = {
        {0, QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("00"), QStringLiteral("CONSOLIDADO"), true},
        {2, QStringLiteral("02 - Fundo Municipal de Saúde"), QStringLiteral("02"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"),
         false},
        {100, QStringLiteral("100 - Câmara Municipal"), QStringLiteral("100"), QStringLiteral("CÂMARA MUNICIPAL"), false},
        {7, QStringLiteral("07 - ") + QString(60, u'x'), QStringLiteral("07"), QString(49, u'X'), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        SelecaoAnexos s(QStringLiteral("2013"));
        s.defineEntidade(c.codigo, c.texto);
        EXPECT_EQ(s.codigoEntidade(), c.codigo);
        EXPECT_EQ(s.CodEmp(), c.codEmp);
        EXPECT_EQ(s.nomeEntidade(), c.nome);
        EXPECT_EQ(s.consolidado(), c.consolidado);
        EXPECT_EQ(s.textoEntidade(), c.texto);
    }
    // A default-constructed selection is consolidated.
    EXPECT_TRUE(SelecaoAnexos().consolidado());
}
