#include "platform/ui/LarguraColunas.h"

#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

class LarguraColunasTest : public ::testing::Test
{
protected:
    LarguraColunasTest()
        : ds({{QStringLiteral("EMPRESA"), TipoCampo::Inteiro},
              {QStringLiteral("NOME"), TipoCampo::Texto, 80},
              {QStringLiteral("CODAUDESP"), TipoCampo::Inteiro}})
    {
        ds.definicao(QStringLiteral("NOME")).rotulo = QStringLiteral("Descrição da Unidade");
        ds.definicao(QStringLiteral("CODAUDESP")).rotulo = QStringLiteral("Código SAGRES");
        ds.adicionaLinha({1, QStringLiteral("PREFEITURA MUNICIPAL"), 20101});
        ds.adicionaLinha({2, QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI E DO SEU DISTRITO"), 20201});
        modelo.recarrega();
    }

    int largura(int coluna) const { return grade.columnWidth(coluna); }
    int titulo(int coluna) const { return grade.horizontalHeader()->sectionSizeHint(coluna); }
    int conteudo(int coluna) const { return static_cast<const QAbstractItemView&>(grade).sizeHintForColumn(coluna); }
    int precisa(int coluna) const { return std::max(titulo(coluna), conteudo(coluna)); }

    /// A dica que a grade mostra com o mouse parado sobre a célula.
    QString dica(int linha, int coluna)
    {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return QStringLiteral("dica anterior não sumiu");
        const QRect celula = grade.visualRect(modelo.index(linha, coluna));
        QHelpEvent evento(QEvent::ToolTip, celula.center(), grade.viewport()->mapToGlobal(celula.center()));
        QApplication::sendEvent(grade.viewport(), &evento);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    Dataset ds;
    DatasetModel modelo{ds};
    GradeDataset grade;
};

} // namespace

TEST_F(LarguraColunasTest, CadaColunaComOQuePedeEATextoLongaComOResto)
{
    grade.defineModelo(&modelo);
    grade.resize(900, 200);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    const int disponivel = grade.viewport()->width();
    // Os códigos com o título e o conteúdo inteiros; o nome, coluna de texto longo, com o que sobra.
    for (int c : {0, 2}) {
        EXPECT_GE(largura(c), precisa(c)) << c;
        EXPECT_LT(largura(c), disponivel / 4) << "um código não toma a grade: " << c;
    }
    EXPECT_EQ(largura(0) + largura(1) + largura(2), disponivel);
    EXPECT_GE(largura(1), conteudo(1));
    EXPECT_TRUE(dica(1, 1).isEmpty()) << "texto inteiro: sem dica";

    // Grade estreita: os códigos seguem inteiros, o nome encolhe até o seu título e mostra o resto na dica.
    const int bordas = grade.width() - disponivel; // moldura e números das linhas
    grade.resize(bordas + titulo(1) + precisa(0) + precisa(2) + 60, 200);
    QTest::qWait(20);
    EXPECT_GE(largura(0), precisa(0));
    EXPECT_GE(largura(2), precisa(2));
    EXPECT_GE(largura(1), titulo(1));
    EXPECT_LT(largura(1), conteudo(1));
    EXPECT_EQ(largura(0) + largura(1) + largura(2), grade.viewport()->width());
    EXPECT_EQ(dica(1, 1), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI E DO SEU DISTRITO"));
    EXPECT_TRUE(dica(0, 0).isEmpty());

    // Grade mais estreita que os títulos: nenhum título cortado (a grade rola).
    grade.resize(120, 200);
    QTest::qWait(20);
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(largura(c), titulo(c)) << c;

    // Linhas novas, mais longas, medem a coluna de novo.
    grade.resize(900, 200);
    ds.adicionaLinha({123456789, QStringLiteral("X"), 1});
    modelo.recarrega();
    EXPECT_GE(largura(0), conteudo(0));
}

TEST_F(LarguraColunasTest, GradeSemDatasetEModeloTrocado)
{
    // Uma grade comum com a regra ligada antes e depois de trocar o modelo.
    QTableView tabela;
    Dataset outro({{QStringLiteral("A"), TipoCampo::Texto, 10}});
    DatasetModel modeloOutro(outro);
    tabela.setModel(&modeloOutro);
    LarguraColunas* regra = LarguraColunas::aplica(&tabela);
    tabela.setModel(&modelo);
    EXPECT_EQ(LarguraColunas::aplica(&tabela), regra) << "uma regra por grade";
    tabela.resize(700, 200);
    tabela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabela));
    int total = 0;
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(tabela.columnWidth(c), tabela.horizontalHeader()->sectionSizeHint(c)) << c;
        total += tabela.columnWidth(c);
    }
    EXPECT_EQ(total, tabela.viewport()->width());
    EXPECT_FALSE(tabela.horizontalHeader()->stretchLastSection());
}
