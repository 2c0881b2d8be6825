/*
 * Tests TrataErro, which turns a database error message into one or more message boxes recorded by
 * GravadorMensagens. Keywords are matched without regard to ASCII case, and each match adds its
 * own box. The deadlock match only warns, and later tests still run. A message that matches
 * nothing gets the generic box. A locked-database message makes TrataErro read CADCLI in the year
 * base to name who locked it, and the error raised by Dataset::verificaObrigatorios reaches the
 * required-value test. ExtraiRestricao cuts the constraint piece out of a message.
 */
#include "core/TrataErros.h"

#include "platform/dataset/Dataset.h"
#include "platform/db/Conexao.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

namespace {

const QString kErro = QStringLiteral("Erro");
const QString kAtencao = QStringLiteral("Atenção");

// One expected box. The icon defaults to error, since only the deadlock box uses a warning.
struct CaixaEsperada
{
    QString titulo, texto;
    mensagem::Icone icone = mensagem::Icone::Erro;
};

// Compares the recorded boxes with the expected ones in order. A count mismatch fails the ASSERT,
// which leaves only this helper, not the calling test.
void confere(const GravadorMensagens& msgs, const std::vector<CaixaEsperada>& esperadas)
{
    ASSERT_EQ(msgs.caixas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(msgs.caixas[i].titulo, esperadas[i].titulo);
        EXPECT_EQ(msgs.caixas[i].texto, esperadas[i].texto);
        EXPECT_EQ(msgs.caixas[i].icone, esperadas[i].icone);
    }
}

} // namespace

TEST(TrataErro, PalavrasChaveMostramAsCaixasNaOrdemDaTabela)
{
    const QString fk =
        QStringLiteral("violation of FOREIGN KEY constraint \"FK_EMPENHO_FICHA\" on table \"EMPENHO\"");
    const QString pk =
        QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_DESDIS\" on table \"DESDIS\"");
    const QString unico =
        QStringLiteral("attempt to store duplicate value (visible to active transactions) in "
                       "unique index \"RDB$1\"");
    const QString anulado = QStringLiteral("exception 7\nVALOR_MENOR_ANULADO\nvalor menor que o anulado");
    const QString coluna = QStringLiteral("Dynamic SQL Error\nColumn unknown\ncódigo");
    const QString impasse =
        QStringLiteral("lock conflict on no wait transaction\ndeadlock\nupdate conflicts");
    const QString obrigatorio = QStringLiteral("Field 'NOME' must have a value");
    const QString varias = QStringLiteral("fk_a sem aspas e pk_b e must have a value");
    const QString outro = QStringLiteral("validation error for column \"NOME\", value \"*** null ***\"");
    const QString impasseEColuna = QStringLiteral("deadlock; valor_menor_anulado; column unknown X");

    // The foreign-key and anulação boxes append the text from the keyword onward, stopping after a
    // double quote if one follows. The primary/unique, unique-index and unknown-column boxes
    // append the whole message uppercased (only a–z, so ó stays). The required-value box appends
    // the quoted field title on its own line, trimmed and with runs of spaces collapsed, and with
    // no quotes it appends nothing. The deadlock box appends the message unchanged.
    const struct
    {
        const char* nome;
        QString mensagem;
        std::vector<CaixaEsperada> caixas;
    } casos[] = {
        {"impasse", impasse, {{kAtencao, msgerro::kImpasse + impasse, mensagem::Icone::Aviso}}},
        {"anulação",
         anulado,
         {{kErro, msgerro::kAnulacao + QStringLiteral("\nVALOR_MENOR_ANULADO\nvalor menor que o anulado")}}},
        {"chave estrangeira",
         fk,
         {{kErro, msgerro::kChaveEstrangeira + QStringLiteral("\nFK_EMPENHO_FICHA\"")}}},
        {"chave primária",
         pk,
         {{kErro,
           msgerro::kChavePrimaria +
               QStringLiteral(
                   "VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT \"PK_DESDIS\" ON TABLE \"DESDIS\"")}}},
        {"índice único", unico, {{kErro, msgerro::kChavePrimaria + unico.toUpper()}}},
        {"valor obrigatório: o título do campo numa segunda linha",
         obrigatorio,
         {{kErro, msgerro::kObrigatorio + QStringLiteral("\nNOME")}}},
        {"valor obrigatório com título de grade",
         QStringLiteral("Field ' PROPONENTES          F2 Pesquisa' must have a value"),
         {{kErro, msgerro::kObrigatorio + QStringLiteral("\nPROPONENTES F2 Pesquisa")}}},
        {"coluna inexistente",
         coluna,
         {{kErro,
           msgerro::kColunaInexistente + QStringLiteral("DYNAMIC SQL ERROR\nCOLUMN UNKNOWN\nCóDIGO")}}},
        {"várias palavras: uma caixa por teste, em ordem",
         varias,
         {{kErro, msgerro::kChaveEstrangeira + QStringLiteral("\nfk_a sem aspas e pk_b e must have a value")},
          {kErro, msgerro::kChavePrimaria + QStringLiteral("FK_A SEM ASPAS E PK_B E MUST HAVE A VALUE")},
          {kErro, msgerro::kObrigatorio}}},
        {"impasse não interrompe os testes seguintes",
         impasseEColuna,
         {{kAtencao, msgerro::kImpasse + impasseEColuna, mensagem::Icone::Aviso},
          {kErro, msgerro::kAnulacao + QStringLiteral("\nvalor_menor_anulado; column unknown X")},
          {kErro, msgerro::kColunaInexistente + QStringLiteral("DEADLOCK; VALOR_MENOR_ANULADO; COLUMN UNKNOWN X")}}},
        {"nenhuma palavra", outro, {{kErro, msgerro::kGenerico + outro}}},
        {"vazio", QString(), {{kErro, msgerro::kGenerico}}},
    };
    // A new GravadorMensagens is made for each case before TrataErro runs, and its boxes are then
    // checked against that case's list.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        GravadorMensagens msgs;
        EXPECT_TRUE(TrataErro(c.mensagem));
        confere(msgs, c.caixas);
    }
}

// O campo que falta é dito pelo título que o usuário vê (o da coluna), ou pelo nome quando não há título;
// o que a janela não deixa preencher traz também o que fazer, na linha seguinte.
TEST(TrataErro, CampoObrigatorioDoDatasetCaiNoTesteDeValor)
{
    const struct
    {
        const char* rotulo;
        const char* seVazio;
        const char* esperado;
        const char* linha;
    } casos[] = {
        {"", "", "Field 'NOME' must have a value", "NOME"},
        {" Situação", "", "Field ' Situação' must have a value", "Situação"},
        {"Modalidade", "Grave a licitação antes de incluir os participantes.",
         "Field 'Modalidade' must have a value\nGrave a licitação antes de incluir os participantes.",
         "Modalidade\nGrave a licitação antes de incluir os participantes."},
    };
    // The raw message keeps the rotulo's leading space, but the box trims it. A seVazio line is
    // carried into the box after the title.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        Dataset d({Campo{QStringLiteral("NOME"), TipoCampo::Texto, 10, 0, true}});
        d.definicao(QStringLiteral("NOME")).rotulo = QString::fromUtf8(c.rotulo);
        d.definicao(QStringLiteral("NOME")).seVazio = QString::fromUtf8(c.seVazio);
        d.adicionaLinha({Valor()});
        QString texto;
        // verificaObrigatorios reports the null NOME by throwing. If it did not throw, texto would
        // stay empty and the first expectation would fail.
        try {
            d.verificaObrigatorios();
        } catch (const ErroDataset& e) {
            texto = QString::fromStdString(e.what());
        }
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
        GravadorMensagens msgs;
        TrataErro(texto);
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto, msgerro::kObrigatorio + u'\n' + QString::fromUtf8(c.linha));
    }
}

TEST(TrataErro, ExtraiRestricao)
{
    // Positions are 1-based. Position 4 lands on F, and the piece runs up to and including the
    // next double quote, or to the end if there is none. At position 3 the start is itself the
    // quote, which gives just "\n\"".
    const QString m = QStringLiteral("ab\"FK_X\" resto");
    EXPECT_EQ(ExtraiRestricao(m, 4), QStringLiteral("\nFK_X\""));
    EXPECT_EQ(ExtraiRestricao(m, 9), QStringLiteral("\n resto"));
    EXPECT_EQ(ExtraiRestricao(m, 3), QStringLiteral("\n\""));
}

TEST(TrataErro, BaseBloqueadaConsultaQuemBloqueou)
{
    const QString bloqueio = QStringLiteral("exception 1\noperação não permitida, banco de dados bloqueado!");
    const QString catastrofe = QStringLiteral("Falha catastrófica no servidor");

    AmbienteTeste amb;
    amb.instalaCompleto(true);
    db::Conexao c;
    abre(c, amb.baseAno());
    // The lock box joins BLOQNOME and BLOQMSG with \r, as the expected text shows. The test's
    // connection is closed before each TrataErro call.
    c.executa(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = ?, BLOQMSG = ?"),
              {QStringLiteral("MARIA"), QStringLiteral("Fechamento do mês")});
    c.desconecta();
    {
        GravadorMensagens msgs;
        EXPECT_TRUE(TrataErro(bloqueio));
        confere(msgs, {{kErro, msgerro::kBloqueado +
                                   QStringLiteral("MARIA\rMensagem do usuário: Fechamento do mês\r\rErro:") +
                                   bloqueio}});
    }

    {
        // Letras acentuadas maiúsculas não viram minúsculas: o texto não é o da base bloqueada.
        GravadorMensagens msgs;
        const QString maiusculas = QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!");
        TrataErro(maiusculas);
        confere(msgs, {{kErro, msgerro::kGenerico + maiusculas}});
    }

    abre(c, amb.baseAno());
    c.executa(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'N'"));
    c.desconecta();
    {
        GravadorMensagens msgs;
        // With the base reachable and BLOQBANCO = 'N', this message comes back with its own text
        // and no generic prefix.
        EXPECT_TRUE(TrataErro(catastrofe));
        confere(msgs, {{kErro, catastrofe}});
    }

    // Sem a base, a consulta falha: vale a caixa genérica, mesmo depois de uma caixa de outro teste.
    QFile::remove(amb.baseAno());
    {
        GravadorMensagens msgs;
        const QString comChave = QStringLiteral("FK_X ") + catastrofe;
        EXPECT_TRUE(TrataErro(comChave));
        // The foreign-key box comes first. The generic box follows with the full message, FK_X
        // prefix included.
        confere(msgs, {{kErro,
                        msgerro::kChaveEstrangeira + QStringLiteral("\nFK_X Falha catastrófica no servidor")},
                       {kErro, msgerro::kGenerico + comChave}});
    }
}
