#include "AmbienteTeste.h"
#include "platform/dataset/Dataset.h"
#include "platform/report/MotorRelatorio.h"
#include "platform/ui/MedidorFonte.h"
#include "platform/ui/PreviaRelatorio.h"
#include "platform/ui/SaidaRelatorio.h"

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace relatorio;

namespace {

/// Duas páginas: 30 linhas de 10 mm com cabeçalho, faixa sombreada e réguas.
Documento duasPaginas()
{
    Dataset ds({{QStringLiteral("N"), TipoCampo::Inteiro}, {QStringLiteral("VALOR"), TipoCampo::Decimal, 0, 2}});
    for (int i = 1; i <= 30; ++i)
        ds.adicionaLinha({i, Decimal(i * 12345, 2)});
    Definicao def;
    def.cabecalhoPagina.altura = 12;
    def.cabecalhoPagina.faixa(QStringLiteral("barra"), {0, 0, def.larguraUtil(), 6}, 0xC0DCC0);
    def.cabecalhoPagina.rotulo(QStringLiteral("titulo"), {0, 0, 120, 6}, QStringLiteral("RELAÇÃO DE TESTE")).negrito();
    def.cabecalhoPagina.pagina(QStringLiteral("pagina"), {140, 0, 57, 6}).alinhado(Alinhamento::Direita);
    def.detalhe.altura = 10;
    def.detalhe.campo(QStringLiteral("n"), {0, 0, 20, 5}, QStringLiteral("N"), QStringLiteral("0000"));
    def.detalhe.campo(QStringLiteral("valor"), {120, 0, 40, 5}, QStringLiteral("VALOR"), QStringLiteral("#,0.00"))
        .alinhado(Alinhamento::Direita);
    def.rodapePagina.altura = 5;
    def.rodapePagina.linha(QStringLiteral("regua"), {0, 1, def.larguraUtil(), 0}).pontilhada();
    return gera(def, ds, MedidorFonte());
}

} // namespace

TEST(SaidaRelatorio, FontesLiberationMedidas)
{
    const Fonte normal;
    EXPECT_EQ(QFontInfo(MedidorFonte::fonteQt(normal)).family(), QStringLiteral("Liberation Sans"))
        << "fontes Liberation instaladas (fonts-liberation)";
    const MedidorFonte medidor;
    // Liberation Sans tem as larguras da Arial: "W" 0,944 em e "i" 0,222 em; 10 pt = 3,528 mm.
    EXPECT_NEAR(medidor.largura(QStringLiteral("W"), normal), 0.944 * 3.528, 0.05);
    EXPECT_NEAR(medidor.largura(QStringLiteral("i"), normal), 0.222 * 3.528, 0.05);
    EXPECT_NEAR(medidor.alturaLinha(normal), 1.15 * 3.528, 0.15);
    Fonte negrito = normal;
    negrito.negrito = true;
    EXPECT_GT(medidor.largura(QStringLiteral("RELATÓRIO"), negrito), medidor.largura(QStringLiteral("RELATÓRIO"), normal));
}

TEST(SaidaRelatorio, DocumentoDeDuasPaginasEmPdf)
{
    const Documento doc = duasPaginas();
    ASSERT_EQ(doc.paginas.size(), 2u);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("teste.pdf"));

    ASSERT_TRUE(saida::salvaPdf(doc, arquivo));

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const QString texto = QString::fromLatin1(pdf);
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("LiberationSans"))) << "fonte embutida";
    EXPECT_FALSE(saida::salvaPdf(doc, dir.filePath(QStringLiteral("nao/existe/teste.pdf"))));
}

TEST(SaidaRelatorio, PreviaAbreEm100PorCentoENavega)
{
    PreviaRelatorio previa(duasPaginas());
    auto* spin = previa.findChild<QSpinBox*>(QStringLiteral("spinPagina"));
    auto* zoom = previa.findChild<QComboBox*>(QStringLiteral("cboZoom"));
    ASSERT_TRUE(spin && zoom);
    EXPECT_EQ(zoom->currentData().toDouble(), 1.0);
    EXPECT_EQ(previa.findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), QStringLiteral("de 2"));
    for (const char* nome : {"btnImprimir", "btnSalvarPdf", "btnFechar"})
        EXPECT_NE(previa.findChild<QPushButton*>(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(previa.findChild<QPushButton*>(QStringLiteral("btnImprimir"))->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(previa.findChild<QPushButton*>(QStringLiteral("btnSalvarPdf"))->text(), QStringLiteral("Salvar PDF"));
    EXPECT_EQ(previa.findChild<QPushButton*>(QStringLiteral("btnFechar"))->text(), QStringLiteral("Fechar"));

    EXPECT_EQ(previa.pagina(), 1);
    previa.findChild<QPushButton*>(QStringLiteral("btnProxima"))->click();
    EXPECT_EQ(previa.pagina(), 2);
    EXPECT_EQ(spin->value(), 2);
    EXPECT_FALSE(previa.findChild<QPushButton*>(QStringLiteral("btnProxima"))->isEnabled());
    spin->setValue(1);
    EXPECT_EQ(previa.pagina(), 1);
    zoom->setCurrentIndex(zoom->findData(2.0));
    const QWidget* folha = previa.findChild<QWidget*>(QStringLiteral("folha"));
    EXPECT_NEAR(folha->width(), 210.0 / 25.4 * folha->logicalDpiX() * 2.0, 1.0);
}
