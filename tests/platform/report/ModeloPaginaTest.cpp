#include "platform/report/ModeloPagina.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace relatorio;

namespace {

ItemPagina texto(const QString& nome, QRectF ret, QStringList linhas, double pontos = 7, bool negrito = false)
{
    ItemPagina i;
    i.nome = nome;
    i.ret = ret;
    i.linhas = std::move(linhas);
    i.alturaLinha = 3.1;
    i.fonte.pontos = pontos;
    i.fonte.negrito = negrito;
    return i;
}

void confere(const ItemPagina& a, const ItemPagina& b)
{
    SCOPED_TRACE(b.nome.toStdString());
    EXPECT_EQ(a.tipo, b.tipo);
    EXPECT_EQ(a.nome, b.nome);
    for (auto medida : {&QRectF::x, &QRectF::y, &QRectF::width, &QRectF::height})
        EXPECT_EQ(std::bit_cast<quint64>((a.ret.*medida)()), std::bit_cast<quint64>((b.ret.*medida)()));
    EXPECT_EQ(a.linhas, b.linhas);
    EXPECT_EQ(a.linhas.size(), b.linhas.size());
    EXPECT_EQ(a.alturaLinha, b.alturaLinha);
    EXPECT_EQ(a.fonte, b.fonte);
    EXPECT_EQ(a.alinhamento, b.alinhamento);
    EXPECT_EQ(a.estilo, b.estilo);
    EXPECT_EQ(a.espessura, b.espessura);
    EXPECT_EQ(a.fundo, b.fundo);
}

} // namespace

// A página guarda os itens compactos (medidas, nomes e aparências em tabelas, textos num buffer, os de
// uma linha repetidos uma vez só) e os devolve como entraram: as medidas pelos bits, as linhas (nenhuma,
// uma vazia, várias, uma linha com quebra dentro), a aparência; o número de página trocado no fim só
// muda o seu item; itens novos depois de a página encolher também.
TEST(ModeloPagina, ItensVoltamComoEntraram)
{
    std::vector<ItemPagina> itens{
        texto(QStringLiteral("VALOR"), {0.1 + 0.2, 284.29999999999995, 27.46 - 0.01 - 1.6, 3.7}, {QStringLiteral("0,00")}),
        texto(QStringLiteral("VALOR"), {-0.0, 1e-300, 27.46, 3.7}, {QStringLiteral("0,00")}, 8, true),
        texto(QStringLiteral("memo"), {6.35, 40, 100, 12.4},
              {QStringLiteral("primeira linha"), QString(), QStringLiteral("terceira")}),
        texto(QStringLiteral("rotulo"), {6.35, 40, 100, 3.1}, {QStringLiteral("Valor\nEmpenhado")}),
        texto(QStringLiteral("vazio"), {6.35, 50, 100, 3.1}, {QString()}),
        texto(QStringLiteral("ppPagina"), {220, 7.35, 60, 4}, {QString()}),
    };
    ItemPagina linha;
    linha.tipo = ItemPagina::Tipo::Linha;
    linha.nome = QStringLiteral("ppGrade");
    linha.ret = {153.35, 60, 0, 4};
    linha.estilo = EstiloLinha::Pontilhada;
    linha.espessura = 0.3;
    itens.push_back(linha);
    ItemPagina faixa = linha;
    faixa.tipo = ItemPagina::Tipo::Faixa;
    faixa.fundo = Cor{0xC0DCC0};
    itens.push_back(faixa);

    Pagina p;
    for (std::size_t i = 0; i + 1 < itens.size(); ++i)
        p.itens.push_back(itens[i]);
    p.itens.encolhe();
    p.itens.push_back(itens.back());
    ASSERT_EQ(p.itens.size(), itens.size());
    std::size_t n = 0;
    for (const ItemPagina& lido : p.itens)
        confere(lido, itens[n++]);
    EXPECT_EQ(n, itens.size());

    p.itens.trocaLinhas(5, {QStringLiteral("Página 3 de 9")});
    itens[5].linhas = QStringList{QStringLiteral("Página 3 de 9")};
    for (std::size_t i = 0; i < itens.size(); ++i)
        confere(p.itens[i], itens[i]);

    // Os itens achados por nome ficam de pé enquanto a página existir, também depois de outras buscas.
    const ItemPagina* memo = p.item(QStringLiteral("memo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(p.todos(QStringLiteral("VALOR")).size(), 2u);
    EXPECT_EQ(memo->texto(), QStringLiteral("primeira linha\n\nterceira"));
    EXPECT_EQ(p.item(QStringLiteral("nenhum")), nullptr);
    const Pagina copia = p;
    confere(copia.itens[2], itens[2]);
}
