/*
 * Checks AcertoReferencia, which sets DT_INSERIR of one program, action or unit to the first day
 * of a month.year reference, and checks its message for each outcome. Each table case takes a
 * snapshot of every date in the three tables, then runs executa with the quadro, reference and
 * code. It then requires that exactly the listed keys changed, so a wrong match or a stray update
 * shows up as a difference. Static helpers list the twelve references of a year and parse one
 * reference into its first day.
 */
#include "mapping/AcertoReferencia.h"

#include "core/BaseDados.h"

#include "TesteComModuloDados.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Quadro = AcertoReferencia::Quadro;
using Resultado = AcertoReferencia::Resultado;

class AcertoReferenciaTest : public TesteComModuloDados
{
protected:
    /// DT_INSERIR de cada programa (P), ação (A) e unidade (U).
    std::map<QString, QString> datas()
    {
        // Keys carry a P, A or U prefix so codes from the three tables can share one map. Dates
        // are in ISO form.
        const Dataset d = dm->Conexao.consulta(QStringLiteral(
            "SELECT 'P' || PROGRAMA K, DT_INSERIR FROM TABPROGRAMA UNION ALL "
            "SELECT 'A' || PROJATIV, DT_INSERIR FROM TABPROJATIV UNION ALL "
            "SELECT 'U' || CODLO, DT_INSERIR FROM TABUNIDADE"));
        std::map<QString, QString> r;
        for (int i = 0; i < d.quantidade(); ++i)
            r[d.valor(i, 0).texto()] = d.valor(i, 1).data().toString(Qt::ISODate);
        return r;
    }
};

} // namespace

// Cada caso parte da base de demonstração: a mensagem e exatamente as datas que mudaram.
TEST_F(AcertoReferenciaTest, ExecutarPorQuadroMesECodigo)
{
    const struct
    {
        const char* nome;
        Quadro quadro;
        QString referencia, codigo;
        // The message is checked separately through the static mensagem, whose wording also
        // depends on quadro: programa, ação or unidade.
        Resultado resultado;
        QString mensagem;
        // Keys (prefix plus code) whose date must become the given ISO day. Every other date must
        // stay as it was.
        std::map<QString, QString> mudancas;
    } casos[] = {
        {"programa para maio", Quadro::Programa, "05.2013", "0001", Resultado::Efetuado,
         "Operação Efetuada Com Sucesso!", {{"P0001", "2013-05-01"}}},
        {"ação sem data para agosto", Quadro::Acao, "08.2013", "2030", Resultado::Efetuado,
         "Operação Efetuada Com Sucesso!", {{"A2030", "2013-08-01"}}},
        {"unidade para novembro, mês de um algarismo", Quadro::Unidade, "11.2013", "02004", Resultado::Efetuado,
         "Operação Efetuada Com Sucesso!", {{"U02004", "2013-11-01"}}},
        {"mês digitado com um algarismo", Quadro::Programa, "7.2013", "0010", Resultado::Efetuado,
         "Operação Efetuada Com Sucesso!", {{"P0010", "2013-07-01"}}},
        {"sem mês", Quadro::Programa, "", "0001", Resultado::SemReferencia,
         "Selecione um Referência Antes de Executar ...", {}},
        {"sem mês nem código", Quadro::Acao, "", "", Resultado::SemReferencia,
         "Selecione um Referência Antes de Executar ...", {}},
        {"sem programa", Quadro::Programa, "05.2013", "", Resultado::SemCodigo,
         "Digite um Programa Antes de Executar ...", {}},
        {"sem ação", Quadro::Acao, "05.2013", "", Resultado::SemCodigo, "Digite uma Ação Antes de Executar ...", {}},
        {"sem unidade", Quadro::Unidade, "05.2013", "", Resultado::SemCodigo,
         "Digite uma Unidade Antes de Executar ...", {}},
        {"programa inexistente", Quadro::Programa, "05.2013", "9999", Resultado::NaoEncontrado,
         "Programa Não Encontrada, Verifique a Existencia dessa Conta", {}},
        {"ação inexistente", Quadro::Acao, "05.2013", "9999", Resultado::NaoEncontrado,
         "Ação Não Encontrada, Verifique a Existencia dessa Conta", {}},
        {"unidade inexistente", Quadro::Unidade, "05.2013", "99999", Resultado::NaoEncontrado,
         "Unidade Não Encontrada, Verifique a Existencia dessa Conta", {}},
        {"brancos no fim do código não contam, como no banco", Quadro::Programa, "06.2013", "0001 ",
         Resultado::Efetuado, "Operação Efetuada Com Sucesso!", {{"P0001", "2013-06-01"}}},
        {"código mais longo que qualquer chave", Quadro::Unidade, "05.2013", QString(300, u'0'),
         Resultado::NaoEncontrado, "Unidade Não Encontrada, Verifique a Existencia dessa Conta", {}},
        {"mês 13", Quadro::Programa, "13.2013", "0001", Resultado::Erro,
         "Ocorreram Alguns Erros, Operação Cancelada", {}},
        {"mês que não é data", Quadro::Unidade, "maio", "02004", Resultado::Erro,
         "Ocorreram Alguns Erros, Operação Cancelada", {}},
        {"mês com aspas e comando", Quadro::Acao, "05.2013' WHERE 1=1 --", "2010", Resultado::Erro,
         "Ocorreram Alguns Erros, Operação Cancelada", {}},
        {"código com aspas", Quadro::Programa, "05.2013", "0001' OR '1'='1", Resultado::NaoEncontrado,
         "Programa Não Encontrada, Verifique a Existencia dessa Conta", {}},
        {"código com condição", Quadro::Unidade, "05.2013", "' OR CODLO IS NOT NULL OR ''='", Resultado::NaoEncontrado,
         "Unidade Não Encontrada, Verifique a Existencia dessa Conta", {}},
        {"código com comentário", Quadro::Acao, "05.2013", "x' OR 1=1 --", Resultado::NaoEncontrado,
         "Ação Não Encontrada, Verifique a Existencia dessa Conta", {}},
    };
    // Codes with quotes or SQL text must act as literal values that find no row. A reference that
    // is not a valid month gives Erro. Neither changes any date.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new snapshot for each case, because earlier cases already changed dates in the shared
        // base: P0001 becomes May in the first case and June in the trailing-blank case.
        const std::map<QString, QString> antes = datas();
        AcertoReferencia acerto(dm->Conexao);
        const Resultado r = acerto.executa({c.quadro, c.referencia, c.codigo});
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(AcertoReferencia::mensagem(c.quadro, r), c.mensagem);
        // Starts from the snapshot and overlays the expected changes. The ASSERT requires each
        // changed key to exist already, so a mistyped key in a case cannot pass as a new entry.
        std::map<QString, QString> esperado = antes;
        for (const auto& [chave, data] : c.mudancas) {
            ASSERT_TRUE(esperado.count(chave)) << chave.toStdString();
            esperado[chave] = data;
        }
        EXPECT_EQ(datas(), esperado);
    }
}

// Cada comando se confirma sozinho: outra conexão vê a data gravada.
TEST_F(AcertoReferenciaTest, GravacaoConfirmadaNaHora)
{
    AcertoReferencia acerto(dm->Conexao);
    ASSERT_EQ(acerto.executa({Quadro::Programa, QStringLiteral("05.2013"), QStringLiteral("0020")}),
              Resultado::Efetuado);
    // Opened separately on the same yearly base, so the read shares neither dm->Conexao nor its
    // transaction.
    db::Conexao outra;
    abre(outra, amb.baseAno());
    const Dataset d =
        outra.consulta(QStringLiteral("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = ?"), {QStringLiteral("0020")});
    EXPECT_EQ(d.campo(QStringLiteral("DT_INSERIR")).data(), QDate(2013, 5, 1));
}

TEST(AcertoReferencia, MesesDoAnoEPrimeiroDia)
{
    // References run from 01 to 12 with a two-digit month, a dot and the given year.
    const QStringList meses = AcertoReferencia::referencias(QStringLiteral("2013"));
    ASSERT_EQ(meses.size(), 12);
    EXPECT_EQ(meses.first(), QStringLiteral("01.2013"));
    EXPECT_EQ(meses[4], QStringLiteral("05.2013"));
    EXPECT_EQ(meses.last(), QStringLiteral("12.2013"));

    // Accepts a one- or two-digit month, as "2.2014" shows. The invalid list gives an empty result
    // for month 0 or 13, another separator, a two-digit or zero year, and extra parts.
    EXPECT_EQ(AcertoReferencia::primeiroDia(QStringLiteral("12.2013")), QDate(2013, 12, 1));
    EXPECT_EQ(AcertoReferencia::primeiroDia(QStringLiteral("2.2014")), QDate(2014, 2, 1));
    for (const char* invalido : {"", "00.2013", "13.2013", "05/2013", "05.13", "05.2013.1", "01.05.2013", "05.0000"})
        EXPECT_FALSE(AcertoReferencia::primeiroDia(QString::fromUtf8(invalido))) << invalido;
}
