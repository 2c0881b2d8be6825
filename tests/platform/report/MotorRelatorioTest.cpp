/*
 * Drives the report engine end to end: gera runs a Definicao of bands, groups and items over a
 * Dataset with a fixed-width measurer, and the tests inspect the resulting Documento page by page
 * through items found by name. They cover page breaks with a page header and footer, group breaks
 * on unsorted data, sums per group level, and groups kept together or started on a new page. They
 * also cover memos that wrap across pages and push later items down, nested sublists, empty data,
 * landscape letter paper, unknown fields and oversized bands. Expected positions are worked out
 * from the A4 and margin constants.
 */
#include "AmbienteTeste.h"
#include "platform/dataset/Dataset.h"
#include "platform/regional/Regional.h"
#include "platform/report/MotorRelatorio.h"

#include <gtest/gtest.h>

#include <map>

using namespace relatorio;

namespace {

// Medidor fixo: 2 mm por caractere, 4 mm por linha. A4 retrato com margens de 6,35 mm: corpo de
// 284,3 mm sem cabeçalho nem rodapé.
const MedidorFixo kMedidor;
constexpr double kAlturaA4 = 297.0;
constexpr double kMargem = 6.35;
// Tolerance for positions, which are sums of doubles such as 6.35 + 20 and need not land on exact
// bits.
constexpr double kFolga = 1e-6;

QStringList textos(const Pagina& p, const QString& nome)
{
    QStringList saida;
    for (const ItemPagina* i : p.todos(nome))
        saida << i->texto();
    return saida;
}

// Same over the whole document, page after page, so the output can be compared with the full data
// sequence wherever the pages break.
QStringList textos(const Documento& d, const QString& nome)
{
    QStringList saida;
    for (const Pagina& p : d.paginas)
        saida << textos(p, nome);
    return saida;
}

/// Dataset de uma coluna de texto com os valores dados.
Dataset umaColuna(const QString& campo, const QStringList& valores)
{
    Dataset ds({{campo, TipoCampo::Texto, 20}});
    for (const QString& v : valores)
        ds.adicionaLinha({v});
    return ds;
}

// Gives L1 to Ln, starting at 1; with n = 0 the list is empty.
QStringList numerados(int n, const QString& prefixo = QStringLiteral("L"))
{
    QStringList s;
    for (int i = 1; i <= n; ++i)
        s << prefixo + QString::number(i);
    return s;
}

} // namespace

TEST(MotorRelatorio, SessentaLinhasEmTresPaginasComCabecalhoERodapeEmCada)
{
    Definicao def;
    def.cabecalhoPagina.altura = 20;
    def.cabecalhoPagina.rotulo(QStringLiteral("titulo"), {0, 0, 100, 5}, QStringLiteral("RELATÓRIO")).negrito();
    // The page item must read "Página N de 3", so the total page count has to be known when each
    // page number is filled in.
    def.cabecalhoPagina.pagina(QStringLiteral("pagina"), {150, 0, 47, 5}).alinhado(Alinhamento::Direita);
    def.detalhe.altura = 10; // 25 linhas por página: (297 - 12,7 - 20 - 10) / 10 = 25,43
    def.detalhe.campo(QStringLiteral("codigo"), {0, 0, 40, 5}, QStringLiteral("CODIGO"));
    def.rodapePagina.altura = 10;
    def.rodapePagina.linha(QStringLiteral("regua"), {0, 1, def.larguraUtil(), 0}).pontilhada();
    const Dataset ds = umaColuna(QStringLiteral("CODIGO"), numerados(60));

    const Documento doc = gera(def, ds, kMedidor);

    ASSERT_EQ(doc.paginas.size(), 3u);
    EXPECT_EQ(doc.tamanhoPagina, QSizeF(210, 297));
    // 60 rows at 25 per page: 25, 25 and the remaining 10.
    const int porPagina[] = {25, 25, 10};
    for (std::size_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const Pagina& pg = doc.paginas[p];
        EXPECT_EQ(textos(pg, QStringLiteral("titulo")), QStringList{QStringLiteral("RELATÓRIO")});
        EXPECT_EQ(textos(pg, QStringLiteral("pagina")),
                  QStringList{QStringLiteral("Página %1 de 3").arg(p + 1)});
        const auto linhas = pg.todos(QStringLiteral("codigo"));
        ASSERT_EQ(static_cast<int>(linhas.size()), porPagina[p]);
        // The first detail row of every page, not just page 1, sits right under the 20 mm page
        // header.
        EXPECT_NEAR(linhas.front()->ret.top(), kMargem + 20, kFolga);
        EXPECT_NEAR(linhas.front()->ret.left(), kMargem, kFolga);
        const ItemPagina* regua = pg.item(QStringLiteral("regua"));
        ASSERT_NE(regua, nullptr);
        EXPECT_EQ(regua->estilo, EstiloLinha::Pontilhada);
        // The footer starts 10 mm above the bottom margin, at 280.65 mm, and the ruler's y offset
        // of 1 puts it at 281.65.
        EXPECT_NEAR(regua->ret.top(), kAlturaA4 - kMargem - 10 + 1, kFolga);
        // The last row ends no lower than the footer top, so detail never overlaps the footer.
        EXPECT_LE(linhas.back()->ret.bottom(), kAlturaA4 - kMargem - 10 + kFolga);
    }
    // Across all pages each row comes back once, in data order.
    EXPECT_EQ(textos(doc, QStringLiteral("codigo")), numerados(60));
}

TEST(MotorRelatorio, GrupoInternoQuebraQuandoOExternoQuebra)
{
    Dataset ds({{QStringLiteral("EXTERNO"), TipoCampo::Texto, 5}, {QStringLiteral("INTERNO"), TipoCampo::Texto, 5},
                {QStringLiteral("VALOR"), TipoCampo::Inteiro}});
    ds.adicionaLinha({QStringLiteral("A"), QStringLiteral("x"), 1});
    ds.adicionaLinha({QStringLiteral("A"), QStringLiteral("x"), 2});
    ds.adicionaLinha({QStringLiteral("B"), QStringLiteral("x"), 4}); // mesmo interno, externo mudou
    ds.adicionaLinha({QStringLiteral("B"), QStringLiteral("y"), 8});
    ds.adicionaLinha({QStringLiteral("A"), QStringLiteral("y"), 16}); // sem ordenar: novo grupo A
    Definicao def;
    def.grupo(QStringLiteral("EXTERNO")).cabecalho.altura = 5;
    // grupo appended the first group at index 0, which this line reaches through def.grupos.
    def.grupos[0].cabecalho.campo(QStringLiteral("externo"), {0, 0, 20, 5}, QStringLiteral("EXTERNO"));
    Grupo& interno = def.grupo(QStringLiteral("INTERNO"));
    interno.cabecalho.altura = 5;
    interno.cabecalho.campo(QStringLiteral("interno"), {0, 0, 20, 5}, QStringLiteral("INTERNO"));
    interno.rodape.altura = 5;
    // Level 1 is the second group declared, so the sum restarts with each inner group. A/x gives 1
    // + 2 = 3, then B/x gives 4 even though the inner value did not change, then 8 and 16.
    interno.rodape.soma(QStringLiteral("somaInterno"), {0, 0, 20, 5}, QStringLiteral("VALOR"), 1);
    def.detalhe.altura = 5;

    const Documento doc = gera(def, ds, kMedidor);

    // A appears twice because groups break on a change between neighbouring rows, not by distinct
    // value.
    EXPECT_EQ(textos(doc, QStringLiteral("externo")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(textos(doc, QStringLiteral("interno")),
              (QStringList{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y")}));
    EXPECT_EQ(textos(doc, QStringLiteral("somaInterno")),
              (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16")}));
}

TEST(MotorRelatorio, SomasPorNivelIguaisAosTotaisCalculadosAParte)
{
    // Três níveis, valores com centavos, um negativo e um nulo.
    Dataset ds({{QStringLiteral("PODER"), TipoCampo::Texto, 2}, {QStringLiteral("UNIDADE"), TipoCampo::Texto, 2},
                {QStringLiteral("ACAO"), TipoCampo::Texto, 2}, {QStringLiteral("VALOR"), TipoCampo::Decimal, 0, 2}});
    struct Linha
    {
        const char *poder, *unidade, *acao;
        // nullopt becomes an empty Valor, and the expected totals count it as zero.
        std::optional<qint64> centavos;
    };
    const Linha linhas[] = {
        {"1", "01", "10", 1000},   {"1", "01", "10", 250},   {"1", "01", "11", std::nullopt},
        {"1", "01", "11", 399},    {"1", "02", "10", -150},  {"1", "02", "12", 123456789},
        {"2", "01", "10", 1},      {"2", "01", "10", 2},     {"2", "01", "13", 500000},
        {"2", "03", "13", 77},     {"2", "03", "14", -1000}, {"2", "03", "14", 33},
    };
    for (const Linha& l : linhas) {
        ds.adicionaLinha({QString::fromLatin1(l.poder), QString::fromLatin1(l.unidade), QString::fromLatin1(l.acao),
                          l.centavos ? Valor(Decimal(*l.centavos, 2)) : Valor()});
    }

    const QString formato = QStringLiteral("#,0.00;-#,0.00");
    const QStringList campos{QStringLiteral("PODER"), QStringLiteral("UNIDADE"), QStringLiteral("ACAO")};
    Definicao def;
    for (int nivel = 0; nivel < 3; ++nivel) {
        Grupo& g = def.grupo(campos[nivel]);
        g.cabecalho.altura = 6;
        g.cabecalho.faixa(QStringLiteral("barra%1").arg(nivel), {0, 0, 190, 6}, 0xE0E0E0);
        // The header sum, with true as the last argument, must show the same figure as the group's
        // footer total. So the engine knows each group's total before printing its rows.
        g.cabecalho.soma(QStringLiteral("adiante%1").arg(nivel), {100, 0, 60, 5}, QStringLiteral("VALOR"), nivel, true)
            .formatado(formato);
        g.rodape.altura = 5;
        g.rodape.soma(QStringLiteral("total%1").arg(nivel), {100, 0, 60, 5}, QStringLiteral("VALOR"), nivel)
            .formatado(formato);
    }
    def.detalhe.altura = 5;
    def.detalhe.calculado(QStringLiteral("chave"), {0, 0, 40, 5}, [](const Contexto& c) {
        return c.texto(QStringLiteral("PODER")) + u'/' + c.texto(QStringLiteral("UNIDADE")) + u'/' +
               c.texto(QStringLiteral("ACAO"));
    });
    // Level -1 in the detail band gives a running total over the whole report, one figure per row.
    def.detalhe.soma(QStringLiteral("acumulado"), {100, 0, 60, 5}, QStringLiteral("VALOR"), -1).formatado(formato);
    def.resumo.altura = 5;
    // In the summary band the same level yields the grand total once.
    def.resumo.soma(QStringLiteral("geral"), {100, 0, 60, 5}, QStringLiteral("VALOR"), -1).formatado(formato);

    const Documento doc = gera(def, ds, kMedidor);

    // Totais calculados aqui, à parte: grupos por vizinhança da chave até o nível.
    const auto fmt = [](qint64 centavos) { return regional::formataValor(Decimal(centavos, 2), 2); };
    QStringList esperado[3];
    QStringList acumulados;
    QStringList chaves;
    qint64 geral = 0;
    for (int nivel = 0; nivel < 3; ++nivel) {
        QString anterior;
        qint64 soma = 0;
        for (const Linha& l : linhas) {
            const QStringList partes{QString::fromLatin1(l.poder), QString::fromLatin1(l.unidade),
                                     QString::fromLatin1(l.acao)};
            // The key joins the first nivel + 1 parts, for example "1/01" at level 1. So a group
            // closes whenever that prefix differs from the previous row's.
            const QString chave = partes.mid(0, nivel + 1).join(u'/');
            // anterior is empty only before the first row, since every key has characters, which
            // keeps an empty leading group from being emitted.
            if (chave != anterior && !anterior.isEmpty()) {
                esperado[nivel] << fmt(soma);
                soma = 0;
            }
            anterior = chave;
            soma += l.centavos.value_or(0);
        }
        // Closes the last group, which no later key change would flush.
        esperado[nivel] << fmt(soma);
    }
    for (const Linha& l : linhas) {
        geral += l.centavos.value_or(0);
        acumulados << fmt(geral);
        chaves << QStringLiteral("%1/%2/%3").arg(QLatin1String(l.poder), QLatin1String(l.unidade),
                                                 QLatin1String(l.acao));
    }
    for (int nivel = 0; nivel < 3; ++nivel) {
        SCOPED_TRACE(nivel);
        EXPECT_EQ(textos(doc, QStringLiteral("total%1").arg(nivel)), esperado[nivel]);
        EXPECT_EQ(textos(doc, QStringLiteral("adiante%1").arg(nivel)), esperado[nivel]);
        // The band's background colour carries over into the page item.
        EXPECT_EQ(doc.paginas[0].todos(QStringLiteral("barra%1").arg(nivel)).front()->fundo, Cor{0xE0E0E0});
    }
    EXPECT_EQ(textos(doc, QStringLiteral("acumulado")), acumulados);
    EXPECT_EQ(textos(doc, QStringLiteral("chave")), chaves);
    EXPECT_EQ(textos(doc, QStringLiteral("geral")), QStringList{fmt(geral)});
    // Anchors the independent computation. PODER 1 sums 1000 + 250 + 0 + 399 - 150 + 123456789 =
    // 123458288 cents, and PODER 2 sums 1 + 2 + 500000 + 77 - 1000 + 33 = 499113 cents.
    EXPECT_EQ(esperado[0], (QStringList{QStringLiteral("1.234.582,88"), QStringLiteral("4.991,13")}));
}

TEST(MotorRelatorio, GrupoJuntoVaiInteiroParaAProximaPaginaEOMaiorQueUmaPaginaSegue)
{
    // Corpo de 284,3 mm: cabeçalho de grupo 10 + linhas de 10.
    QStringList grupos;
    // Group A takes 10 + 20 x 10 = 210 mm of the 284.3 mm body on page 1.
    for (int i = 0; i < 20; ++i)
        grupos << QStringLiteral("A");
    for (int i = 0; i < 10; ++i)
        grupos << QStringLiteral("B"); // 110 mm: não cabe nos 74,3 mm que sobram
    for (int i = 0; i < 40; ++i)
        grupos << QStringLiteral("C"); // 410 mm: maior que uma página
    Dataset ds({{QStringLiteral("G"), TipoCampo::Texto, 1}, {QStringLiteral("N"), TipoCampo::Inteiro}});
    for (int i = 0; i < grupos.size(); ++i)
        ds.adicionaLinha({grupos[i], i + 1});
    Definicao def;
    Grupo& g = def.grupo(QStringLiteral("G"));
    // With juntos set, B moves whole to the top of page 2 instead of starting in the space left.
    // C, which fits no page, starts right after B and flows on.
    g.juntos = true;
    g.cabecalho.altura = 10;
    g.cabecalho.campo(QStringLiteral("grupo"), {0, 0, 20, 5}, QStringLiteral("G"));
    def.detalhe.altura = 10;
    def.detalhe.campo(QStringLiteral("n"), {0, 0, 20, 5}, QStringLiteral("N"));

    const Documento doc = gera(def, ds, kMedidor);

    ASSERT_EQ(doc.paginas.size(), 3u);
    EXPECT_EQ(textos(doc.paginas[0], QStringLiteral("grupo")), QStringList{QStringLiteral("A")});
    EXPECT_EQ(doc.paginas[0].todos(QStringLiteral("n")).size(), 20u);
    // B começa no topo da página 2, inteiro; C vem logo depois, sem pular página.
    EXPECT_EQ(textos(doc.paginas[1], QStringLiteral("grupo")), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    const auto cabecalhos = doc.paginas[1].todos(QStringLiteral("grupo"));
    EXPECT_NEAR(cabecalhos[0]->ret.top(), kMargem, kFolga);
    // C's header sits 110 mm down, right after B's header and ten rows.
    EXPECT_NEAR(cabecalhos[1]->ret.top(), kMargem + 110, kFolga);
    // After B and C's header, 284.3 - 120 = 164.3 mm holds 16 C rows, and the other 24 fill page
    // 3.
    EXPECT_EQ(doc.paginas[1].todos(QStringLiteral("n")).size(), 10u + 16u);
    EXPECT_EQ(doc.paginas[2].todos(QStringLiteral("n")).size(), 24u);
    QStringList todas;
    for (int i = 1; i <= 70; ++i)
        todas << QString::number(i);
    EXPECT_EQ(textos(doc, QStringLiteral("n")), todas);
}

TEST(MotorRelatorio, GrupoEmPaginaNovaNaoDeixaAPrimeiraEmBranco)
{
    const Dataset ds = umaColuna(QStringLiteral("G"), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"),
                                                       QStringLiteral("3")});
    Definicao def;
    def.cabecalhoPagina.altura = 10;
    def.cabecalhoPagina.rotulo(QStringLiteral("cab"), {0, 0, 50, 5}, QStringLiteral("Cabeçalho"));
    Grupo& g = def.grupo(QStringLiteral("G"));
    // novaPagina starts each group on a new page, but the first group uses page 1 instead of
    // leaving it blank, so 3 groups give 3 pages.
    g.novaPagina = true;
    g.cabecalho.altura = 5;
    g.cabecalho.campo(QStringLiteral("decreto"), {0, 0, 50, 5}, QStringLiteral("G"));
    def.detalhe.altura = 5;

    const Documento doc = gera(def, ds, kMedidor);

    ASSERT_EQ(doc.paginas.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(textos(doc.paginas[p], QStringLiteral("decreto")), QStringList{QString::number(p + 1)});
        EXPECT_NE(doc.paginas[p].item(QStringLiteral("cab")), nullptr);
        // Each group header lands under the 10 mm page header, which repeats on every page.
        EXPECT_NEAR(doc.paginas[p].item(QStringLiteral("decreto"))->ret.top(), kMargem + 10, kFolga);
    }
}

TEST(MotorRelatorio, MemoLongoQuebraEmpurraOItemDeBaixoEPassaDePagina)
{
    QString texto;
    const QStringList palavras{QStringLiteral("crédito"), QStringLiteral("suplementar"), QStringLiteral("na"),
                               QStringLiteral("importância"), QStringLiteral("de"), QStringLiteral("dotações")};
    // Repeating the word list until at least 600 characters and cutting to exactly 600 gives a
    // fixed-length text. Trimming drops any edge space before it enters the dataset.
    for (int i = 0; texto.size() < 600; ++i)
        texto += palavras[i % palavras.size()] + u' ';
    texto = texto.left(600);
    ASSERT_EQ(texto.size(), 600);
    const Dataset ds = umaColuna(QStringLiteral("TEXTO"), {texto.trimmed()});

    Definicao def;
    def.titulo.altura = 250; // sobram 34,3 mm: 8 linhas do memo na primeira página
    def.detalhe.altura = 10;
    def.detalhe.rotulo(QStringLiteral("rotulo"), {0, 0, 20, 4}, QStringLiteral("Solução:"));
    def.detalhe.campo(QStringLiteral("memo"), {22, 0, 100, 4}, QStringLiteral("TEXTO")).memo(); // 50 caracteres
    def.detalhe.rotulo(QStringLiteral("depois"), {0, 5, 50, 4}, QStringLiteral("fim"));

    const Documento doc = gera(def, ds, kMedidor);

    ASSERT_EQ(doc.paginas.size(), 2u);
    const ItemPagina* parte1 = doc.paginas[0].item(QStringLiteral("memo"));
    const ItemPagina* parte2 = doc.paginas[1].item(QStringLiteral("memo"));
    ASSERT_TRUE(parte1 && parte2);
    EXPECT_EQ(parte1->linhas.size(), 8);
    // Page 1's part starts right under the 250 mm title, at 256.35 mm.
    EXPECT_NEAR(parte1->ret.top(), kMargem + 250, kFolga);
    EXPECT_NEAR(parte2->ret.top(), kMargem, kFolga);
    const QStringList linhas = parte1->linhas + parte2->linhas;
    // 600 characters at no more than 50 per line need at least 12 lines.
    EXPECT_GT(linhas.size(), 12);
    for (const QString& l : linhas)
        EXPECT_LE(l.size(), 50) << l.toStdString();
    // Joining with single spaces must rebuild the text, so wrapping only breaks at a space, drops
    // that space, and never splits a word.
    EXPECT_EQ(linhas.join(u' '), texto.trimmed()) << "nenhuma palavra perdida nem partida";
    EXPECT_NE(doc.paginas[0].item(QStringLiteral("rotulo")), nullptr);
    // The label beside the memo is not repeated on the continuation page.
    EXPECT_EQ(doc.paginas[1].item(QStringLiteral("rotulo")), nullptr);
    // O item de baixo desce o quanto o memo cresceu (1 mm abaixo do fim do memo).
    const ItemPagina* depois = doc.paginas[1].item(QStringLiteral("depois"));
    ASSERT_NE(depois, nullptr);
    EXPECT_EQ(doc.paginas[0].item(QStringLiteral("depois")), nullptr);
    // "depois" began at y 5, 1 mm below the memo's original 4 mm height. It keeps that 1 mm gap
    // below the grown memo and moves to page 2 with it.
    EXPECT_NEAR(depois->ret.top(), parte2->ret.bottom() + 1, kFolga);
    // Each memo part is as tall as its lines, at 4 mm each.
    EXPECT_NEAR(parte2->ret.height(), static_cast<double>(parte2->linhas.size()) * 4, kFolga);
}

TEST(MotorRelatorio, SublistaContinuaNaPaginaSeguinteSemPartirGrupoJunto)
{
    // Sublista de 8 unidades com 5 linhas cada: grupo de 60 mm (cabeçalho 10 + 5 x 10).
    Dataset itens({{QStringLiteral("UNIDADE"), TipoCampo::Texto, 2}, {QStringLiteral("FICHA"), TipoCampo::Inteiro},
                   {QStringLiteral("VALOR"), TipoCampo::Decimal, 0, 2}});
    for (int i = 0; i < 40; ++i)
        itens.adicionaLinha({QStringLiteral("%1").arg(i / 5 + 1, 2, 10, QLatin1Char('0')), i + 1, Decimal(100, 2)});
    // The sublist's own definition: a title, a kept-together unit group, a detail band and a
    // summary total over all its rows.
    auto sub = std::make_shared<Definicao>();
    sub->titulo.altura = 5;
    sub->titulo.rotulo(QStringLiteral("titulo"), {0, 0, 40, 5}, QStringLiteral("Anulação:"));
    Grupo& unidade = sub->grupo(QStringLiteral("UNIDADE"));
    unidade.juntos = true;
    unidade.cabecalho.altura = 10;
    unidade.cabecalho.campo(QStringLiteral("unidade"), {0, 0, 20, 5}, QStringLiteral("UNIDADE"));
    sub->detalhe.altura = 10;
    sub->detalhe.campo(QStringLiteral("ficha"), {0, 0, 20, 5}, QStringLiteral("FICHA"), QStringLiteral("0000"));
    sub->detalhe.campo(QStringLiteral("valor"), {60, 0, 40, 5}, QStringLiteral("VALOR"), QStringLiteral("#,0.00"));
    sub->resumo.altura = 5;
    sub->resumo.soma(QStringLiteral("total"), {60, 0, 40, 5}, QStringLiteral("VALOR"), -1, false)
        .formatado(QStringLiteral("#,0.00"));

    const Dataset decretos = umaColuna(QStringLiteral("DECRETO"), {QStringLiteral("7")});
    int chamadas = 0;
    Definicao def;
    def.detalhe.altura = 12;
    def.detalhe.campo(QStringLiteral("decreto"), {0, 0, 20, 5}, QStringLiteral("DECRETO"));
    // The sublist sits at x 10, y 5 in the parent detail and gets its rows from the callback,
    // which receives the parent row's context. Its item names come back prefixed with "anulados.".
    def.detalhe.sublista(QStringLiteral("anulados"), {10, 5, 150, 1}, sub, [&](const Contexto& c) {
        ++chamadas;
        EXPECT_EQ(c.texto(QStringLiteral("DECRETO")), QStringLiteral("7"));
        return &itens;
    });
    def.detalhe.rotulo(QStringLiteral("artigo3"), {0, 7, 100, 5}, QStringLiteral("Artigo 3o."));

    const Documento doc = gera(def, decretos, kMedidor);

    // One parent row means one call, even though the sublist crosses a page.
    EXPECT_EQ(chamadas, 1);
    ASSERT_EQ(doc.paginas.size(), 2u);
    const Pagina& p1 = doc.paginas[0];
    const Pagina& p2 = doc.paginas[1];
    EXPECT_EQ(textos(p1, QStringLiteral("anulados.titulo")), QStringList{QStringLiteral("Anulação:")});
    // Na primeira página: 5 + 5 + 4 x 60 = 250 mm; a 5ª unidade (até 310) vai inteira para a próxima.
    EXPECT_EQ(textos(p1, QStringLiteral("anulados.unidade")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}));
    EXPECT_EQ(textos(p2, QStringLiteral("anulados.unidade")),
              (QStringList{QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08")}));
    EXPECT_NEAR(p2.todos(QStringLiteral("anulados.unidade")).front()->ret.top(), kMargem, kFolga);
    // Sublist items are offset by the sublist's x of 10 from the left margin.
    EXPECT_NEAR(p1.todos(QStringLiteral("anulados.ficha")).front()->ret.left(), kMargem + 10, kFolga);
    QStringList fichas;
    for (int i = 1; i <= 40; ++i)
        fichas << QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(textos(doc, QStringLiteral("anulados.ficha")), fichas);
    // The summary totals all 40 rows of 1,00 and prints once, after the last unit on page 2.
    EXPECT_EQ(textos(p2, QStringLiteral("anulados.total")), QStringList{QStringLiteral("40,00")});
    // O texto de depois da sublista desce com ela e fica abaixo do total.
    EXPECT_EQ(p1.item(QStringLiteral("artigo3")), nullptr);
    const ItemPagina* artigo3 = p2.item(QStringLiteral("artigo3"));
    ASSERT_NE(artigo3, nullptr);
    // artigo3 began at y 7, below the sublist's 1 mm placeholder, and ends up below the total.
    EXPECT_GE(artigo3->ret.top(), p2.item(QStringLiteral("anulados.total"))->ret.bottom() - kFolga);
}

TEST(MotorRelatorio, SemDados)
{
    const struct
    {
        SemDados comportamento;
        std::size_t paginas;
        bool comAviso;
    } casos[] = {{SemDados::Aviso, 1, true}, {SemDados::PaginaEmBranco, 1, false}, {SemDados::Nada, 0, false}};
    const Dataset vazio = umaColuna(QStringLiteral("G"), {});
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.comportamento));
        Definicao def;
        def.semDados = c.comportamento;
        def.cabecalhoPagina.altura = 10;
        def.cabecalhoPagina.rotulo(QStringLiteral("cab"), {0, 0, 50, 5}, QStringLiteral("Cabeçalho"));
        def.cabecalhoPagina.pagina(QStringLiteral("pagina"), {150, 0, 47, 5});
        def.grupo(QStringLiteral("G")).cabecalho.rotulo(QStringLiteral("grupo"), {0, 0, 10, 5}, QStringLiteral("x"));
        def.detalhe.altura = 5;
        def.detalhe.campo(QStringLiteral("g"), {0, 0, 10, 5}, QStringLiteral("G"));

        const Documento doc = gera(def, vazio, kMedidor);

        ASSERT_EQ(doc.paginas.size(), c.paginas);
        if (c.comportamento == SemDados::PaginaEmBranco) {
            EXPECT_TRUE(doc.paginas[0].itens.empty());
        }
        if (c.comAviso) {
            const Pagina& p = doc.paginas[0];
            EXPECT_NE(p.item(QStringLiteral("cab")), nullptr);
            EXPECT_EQ(textos(p, QStringLiteral("pagina")), QStringList{QStringLiteral("Página 1 de 1")});
            ASSERT_NE(p.item(QStringLiteral("semDados")), nullptr);
            // The notice item carries def.textoSemDados and takes the body top under the 10 mm
            // page header, and no detail item is produced.
            EXPECT_EQ(p.item(QStringLiteral("semDados"))->texto(), def.textoSemDados);
            EXPECT_NEAR(p.item(QStringLiteral("semDados"))->ret.top(), kMargem + 10, kFolga);
            EXPECT_EQ(p.item(QStringLiteral("g")), nullptr);
        }
    }
}

TEST(MotorRelatorio, FaixaFixaNaoSePartePapelCartaPaisagem)
{
    // Uma faixa fixa de 20 mm com itens em duas alturas vai inteira para a página seguinte.
    Definicao def;
    def.papel = Papel::Carta;
    def.orientacao = Orientacao::Paisagem;
    def.detalhe.altura = 20;
    def.detalhe.campo(QStringLiteral("a"), {0, 0, 20, 5}, QStringLiteral("N"));
    def.detalhe.rotulo(QStringLiteral("b"), {0, 12, 20, 5}, QStringLiteral("b"));
    const Dataset ds = umaColuna(QStringLiteral("N"), numerados(11));

    const Documento doc = gera(def, ds, kMedidor);

    // Landscape Letter swaps the sides to 279.4 wide by 215.9 tall.
    EXPECT_TRUE(doc.paginas.size() == 2u && doc.paisagem);
    EXPECT_EQ(doc.tamanhoPagina, QSizeF(279.4, 215.9));
    // Corpo de 215,9 - 12,7 = 203,2 mm: 10 faixas por página.
    EXPECT_EQ(doc.paginas[0].todos(QStringLiteral("a")).size(), 10u);
    // Page 1 holds each of the two items ten times, so no band is split between its item at y 0
    // and its item at y 12. The eleventh band moves whole to page 2.
    EXPECT_EQ(doc.paginas[0].todos(QStringLiteral("b")).size(), 10u);
    EXPECT_EQ(textos(doc.paginas[1], QStringLiteral("a")), QStringList{QStringLiteral("L11")});
}

TEST(MotorRelatorio, CampoInexistenteLancaErro)
{
    const Dataset ds = umaColuna(QStringLiteral("A"), {QStringLiteral("1")});
    Definicao def;
    def.detalhe.altura = 5;
    // A field name the dataset lacks makes gera throw ErroDataset.
    def.detalhe.campo(QStringLiteral("x"), {0, 0, 10, 5}, QStringLiteral("NAOHA"));
    EXPECT_THROW(gera(def, ds, kMedidor), ErroDataset);
    Definicao comGrupo;
    // A group key alone is enough to trigger it, with no band items defined.
    comGrupo.grupo(QStringLiteral("NAOHA"));
    EXPECT_THROW(gera(comGrupo, ds, kMedidor), ErroDataset);
}

TEST(MotorRelatorio, ItemMaiorQueAPaginaNaoTravaOLaco)
{
    Definicao def;
    def.detalhe.altura = 300; // mais alto que o corpo de 284,3 mm e sem ponto de corte
    def.detalhe.faixa(QStringLiteral("caixa"), {0, 0, 100, 300}, 0xEEEEEE);
    const Dataset ds = umaColuna(QStringLiteral("N"), numerados(2));

    const Documento doc = gera(def, ds, kMedidor);

    std::size_t caixas = 0;
    for (const Pagina& p : doc.paginas) {
        for (const ItemPagina* c : p.todos(QStringLiteral("caixa"))) {
            ++caixas;
            EXPECT_NEAR(c->ret.top(), kMargem, kFolga) << "cada caixa começa numa página";
        }
    }
    // Both rows are printed, each starting a page, and the page count stays bounded, so the loop
    // ends even though no band fits.
    EXPECT_EQ(caixas, 2u);
    EXPECT_LE(doc.paginas.size(), 4u);
}
