/*
 * Tests RelatorioErrosSagres, which lays the export error log out as pages of positioned, named
 * items. Log mimics the stored log with blank-padded fixed-width texts. gera takes it with a
 * header and a fixed measurer and returns a Documento whose items the tests read back by name. The
 * cases cover grouping of neighbouring type and ID, full solutions pushing later entries down,
 * page breaks keeping groups whole, the empty log, and reading the header from the entity register
 * of a copied year database.
 */
#include "sagres_export/RelatorioErrosSagres.h"

#include "AmbienteTeste.h"
#include "platform/dataset/Dataset.h"
#include "platform/db/ConsultaSql.h"

#include <gtest/gtest.h>

using namespace relatorio;

namespace {

// 2 mm por caractere e 4 mm por linha: as réguas de 197,3 mm comportam 90 caracteres nos memos.
const MedidorFixo kMedidor;

// Order is title, address, CGC, exercise. The first test expects each in its named item, the
// exercise prefixed with 'Exercício: '.
const RelatorioErrosSagres::Cabecalho kCabecalho{QStringLiteral("PREF. MUN. DE TESTE"),
                                                 QStringLiteral("RUA DA MATRIZ, 10"),
                                                 QStringLiteral("08.765.432/0001-10"), QStringLiteral("2013")};

/// O log como a exportação o guarda: campos de tamanho fixo completados com brancos.
class Log : public Dataset
{
public:
    // STATUS, TIPO, ID and ERRO get sizes 1, 60, 60 and 256, the same widths erro pads to. SOLUCAO
    // is a memo and is stored unpadded.
    Log()
        : Dataset({{QStringLiteral("SEQ"), TipoCampo::Inteiro},
                   {QStringLiteral("STATUS"), TipoCampo::Texto, 1, 0, false, true},
                   {QStringLiteral("TIPO"), TipoCampo::Texto, 60, 0, false, true},
                   {QStringLiteral("ID"), TipoCampo::Texto, 60, 0, false, true},
                   {QStringLiteral("ERRO"), TipoCampo::Texto, 256, 0, false, true},
                   {QStringLiteral("SOLUCAO"), TipoCampo::Memo}})
    {
    }
    void erro(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao)
    {
        // Every row is status E with right-padded texts, so the report and the textos helper must
        // trim them before comparing.
        adicionaLinha({seq, QStringLiteral("E"), tipo.leftJustified(60), id.leftJustified(60), erro.leftJustified(256),
                       solucao});
    }
};

QStringList textos(const Documento& d, const QString& nome)
{
    // Gathers every item of that name across all pages in page order, trimmed, so one check can
    // span page breaks.
    QStringList saida;
    for (const Pagina& p : d.paginas) {
        for (const ItemPagina* i : p.todos(nome))
            saida << i->texto().trimmed();
    }
    return saida;
}

QString solucaoLonga()
{
    QString s;
    // Appends numbered sentences until at least 400 characters, then trims the last blank. That is
    // over the 250 the first test needs and enough to wrap into several memo lines.
    for (int i = 1; s.size() < 400; ++i)
        s += QStringLiteral("Passo %1: corrija o cadastro da conta no sistema de contabilidade. ").arg(i);
    return s.trimmed();
}

} // namespace

TEST(RelatorioErrosSagres, LogPequenoAgrupadoPorTipoEIdComSolucaoInteira)
{
    Log log;
    const QString longa = solucaoLonga();
    log.erro(1, QStringLiteral("PPA/LDO"), QStringLiteral("01"), QStringLiteral("Lei do PPA não informada"), longa);
    log.erro(1, QStringLiteral("PPA/LDO"), QStringLiteral("02"), QStringLiteral("Data inválida"),
             QStringLiteral("Informe a data."));
    log.erro(7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), QString(), QStringLiteral("Conta sem agência"),
             QStringLiteral("Cadastre a agência."));
    log.erro(7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), QString(), QStringLiteral("Conta sem banco"),
             QStringLiteral("Cadastre o banco."));
    log.erro(1, QStringLiteral("PPA/LDO"), QStringLiteral("03"), QStringLiteral("Sem programa"),
             QStringLiteral("Cadastre o programa."));

    // Five entries in four neighbour groups: PPA/LDO 01, PPA/LDO 02, two under the bank type with
    // the same empty ID, then PPA/LDO 03.
    const Documento doc = RelatorioErrosSagres::gera(log, kCabecalho, kMedidor);

    ASSERT_EQ(doc.paginas.size(), 1u);
    // A4 in millimetres, and the five entries still fit on one page.
    EXPECT_EQ(doc.tamanhoPagina, QSizeF(210, 297));
    const Pagina& p = doc.paginas[0];
    const struct
    {
        const char* item;
        const char* texto;
    } cabecalho[] = {
        {"ppTitulo", "PREF. MUN. DE TESTE"},
        {"ppEndereco", "RUA DA MATRIZ, 10"},
        {"ppCGC", "08.765.432/0001-10"},
        {"ppExercicio", "Exercício: 2013"},
        {"ppRelatorio", "RELATORIO DE ERROS EXPORTAÇÃO SAGRES"},
        {"ppPagina", "Página 1 de 1"},
    };
    for (const auto& c : cabecalho) {
        SCOPED_TRACE(c.item);
        ASSERT_NE(p.item(QString::fromLatin1(c.item)), nullptr);
        EXPECT_EQ(p.item(QString::fromLatin1(c.item))->texto(), QString::fromUtf8(c.texto));
    }
    EXPECT_TRUE(p.item(QStringLiteral("ppTitulo"))->fonte.negrito);
    // The title sits at the 6.35 mm margin on both axes.
    EXPECT_NEAR(p.item(QStringLiteral("ppTitulo"))->ret.left(), 6.35, 1e-9);
    EXPECT_NEAR(p.item(QStringLiteral("ppTitulo"))->ret.top(), 6.35, 1e-9);

    // Grupos por vizinhança: o ID vazio repetido é um grupo só; o PPA/LDO que volta é outro grupo.
    EXPECT_EQ(textos(doc, QStringLiteral("ppTipo")),
              (QStringList{QStringLiteral("PPA/LDO"), QStringLiteral("PPA/LDO"),
                           QStringLiteral("CADASTRO DE CONTA BANCARIA"), QStringLiteral("PPA/LDO")}));
    EXPECT_EQ(textos(doc, QStringLiteral("ppId")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QString(), QStringLiteral("03")}));
    // One bar and one top and bottom line per group gives four of each, while each of the five
    // entries gets its own error label.
    EXPECT_EQ(p.todos(QStringLiteral("ppBarra")).size(), 4u);
    EXPECT_EQ(p.todos(QStringLiteral("ppLinhaSuperior")).size(), 4u);
    EXPECT_EQ(p.todos(QStringLiteral("ppLinhaInferior")).size(), 4u);
    EXPECT_TRUE(p.item(QStringLiteral("ppBarra"))->fundo.has_value());
    EXPECT_EQ(textos(doc, QStringLiteral("ppLblErro")).size(), 5);
    EXPECT_EQ(textos(doc, QStringLiteral("ppErro")).front(), QStringLiteral("Lei do PPA não informada"));

    // A solução sai inteira (não os 250 primeiros caracteres), e o achado seguinte desce com ela.
    const auto solucoes = p.todos(QStringLiteral("ppSolucao"));
    ASSERT_EQ(solucoes.size(), 5u);
    EXPECT_GT(longa.size(), 250);
    // Joining the memo lines with single blanks rebuilds the solution, so wrapping breaks only at
    // blanks and drops nothing. With 90 characters per line, 400 or more need over 4 lines.
    EXPECT_EQ(solucoes[0]->linhas.join(u' '), longa);
    EXPECT_GT(solucoes[0]->linhas.size(), 4);
    // The second bar starts no higher than the bottom of the first solution, so later items move
    // down by the memo's real height.
    EXPECT_GE(p.todos(QStringLiteral("ppBarra"))[1]->ret.top(), solucoes[0]->ret.bottom());
    EXPECT_NE(p.item(QStringLiteral("ppLinhaRodape")), nullptr);
}

TEST(RelatorioErrosSagres, VariasPaginasComGruposInteirosELogVazioDaPaginaEmBranco)
{
    Log log;
    // Forty distinct IDs make forty groups, each with a long solution, forcing several pages.
    for (int i = 1; i <= 40; ++i) {
        log.erro(i, QStringLiteral("EMPENHO"), QString::number(i), QStringLiteral("Credor sem CPF/CNPJ"),
                 solucaoLonga());
    }

    const Documento doc = RelatorioErrosSagres::gera(log, kCabecalho, kMedidor);

    ASSERT_GT(doc.paginas.size(), 2u);
    const QString total = QString::number(doc.paginas.size());
    for (std::size_t n = 0; n < doc.paginas.size(); ++n) {
        SCOPED_TRACE(n);
        const Pagina& p = doc.paginas[n];
        EXPECT_NE(p.item(QStringLiteral("ppTitulo")), nullptr);
        // Each page repeats the header and numbers itself against the final page count.
        EXPECT_EQ(p.item(QStringLiteral("ppPagina"))->texto(),
                  QStringLiteral("Página %1 de %2").arg(n + 1).arg(total));
        // Cada grupo de ID (barra + achado) fica inteiro numa página.
        EXPECT_EQ(p.todos(QStringLiteral("ppBarra")).size(), p.todos(QStringLiteral("ppLblSolucao")).size());
        EXPECT_EQ(p.todos(QStringLiteral("ppBarra")).size(), p.todos(QStringLiteral("ppSolucao")).size());
    }
    EXPECT_EQ(textos(doc, QStringLiteral("ppId")).size(), 40);

    // An empty log still gives one page, with no items at all, not even the header.
    const Documento vazio = RelatorioErrosSagres::gera(Log(), kCabecalho, kMedidor);
    ASSERT_EQ(vazio.paginas.size(), 1u);
    EXPECT_TRUE(vazio.paginas[0].itens.empty());
}

TEST(RelatorioErrosSagres, CabecalhoVemDoCadastroDaEntidade)
{
    AmbienteTeste amb;
    amb.copiaBaseAno(true);
    db::Conexao conexao;
    abre(conexao, amb.baseAno());
    db::ConsultaSql qrCliente(conexao, QStringLiteral("SELECT * FROM CADCLI"));

    // The title, address and CGC come from the register row, and the exercise is the one passed
    // in.
    const auto c = RelatorioErrosSagres::leCabecalho(qrCliente, QStringLiteral("2013"));

    EXPECT_EQ(c.titulo, QStringLiteral("PREF. MUN. DE SÃO JOÃO DO CARIRI"));
    EXPECT_EQ(c.endereco, QStringLiteral("RUA JOÃO PESSOA, 25 - CENTRO"));
    EXPECT_EQ(c.cgc, QStringLiteral("08.765.432/0001-10"));
    EXPECT_EQ(c.exercicio, QStringLiteral("2013"));
    // After reading, the query must be left inactive.
    EXPECT_FALSE(qrCliente.ativo());
}
