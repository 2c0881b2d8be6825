#include "mapping/ui/TfrmContaCorrentePI.h"

#include "core/BaseDados.h"
#include "core/ui/ComboEntidade.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/GradeDataset.h"

#include "TesteComModuloDados.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TfrmContaCorrentePITest : public TesteComModuloDados
{
protected:
    static int contas(const QString& condicao = {})
    {
        return static_cast<int>(
            dm->Conexao.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM DESCON") + condicao).campo(QStringLiteral("N")).inteiro());
    }

    GravadorMensagens msgs;
};

} // namespace

// A criação desconecta a base; a abertura lista as contas de todas as entidades com o consolidado
// escolhido; "Aplicar" filtra; "Alterar Todas" sem data avisa; "&Salvar" grava as datas da grade.
TEST_F(TfrmContaCorrentePITest, JanelaFiltroAlterarTodasESalvar)
{
    dm->CdsEntidade.abre();
    TfrmContaCorrentePI j;
    EXPECT_FALSE(dm->Conexao.conectada());
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Acerta Conta Corrente para Exportar para o  SAGRES"));
    EXPECT_EQ(j.size(), QSize(756, 448));
    EXPECT_EQ(j.pTitulo->text(), QStringLiteral("   Relação de Contas Corrente"));
    EXPECT_EQ(j.gbEntidade->title(), QStringLiteral(" Selecione a Entidade "));
    EXPECT_EQ(j.btnOK->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(j.btncancelar->text(), QStringLiteral("&Voltar"));
    EXPECT_EQ(j.cboEnt->itemText(0), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(j.cboEnt->currentIndex(), 0);
    const QAbstractItemModel* m = j.DBGrid1->model();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        titulos << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("DATA"), QStringLiteral("CONTA"), QStringLiteral("BC"),
                                    QStringLiteral("AG"), QStringLiteral("TITULO"), QStringLiteral("PLANO"),
                                    QStringLiteral("EP"), QStringLiteral("ENTIDADE")}));
    EXPECT_EQ(m->rowCount(), contas());
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);

    j.cboEnt->setCurrentIndex(j.cboEnt->findData(2));
    j.btnAplicar->click();
    EXPECT_EQ(m->rowCount(), contas(QStringLiteral(" WHERE EMPRESA = 2")));

    j.BitAlterar->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Data Inválida!"));

    j.EvDateEdit1->defineData(QDate(2013, 4, 1));
    j.BitAlterar->click();
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("01/04/2013"));
    // Uma data apagada na grade fica nula.
    ASSERT_TRUE(m->rowCount() > 1);
    EXPECT_TRUE(j.DBGrid1->model()->setData(m->index(1, 0), QString()));
    EXPECT_EQ(m->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 128, 128));
    j.btnOK->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_EQ(contas(QStringLiteral(" WHERE EMPRESA = 2 AND DT_INSERIR = '01.04.2013'")),
              contas(QStringLiteral(" WHERE EMPRESA = 2")) - 1);
    EXPECT_EQ(contas(QStringLiteral(" WHERE EMPRESA = 2 AND DT_INSERIR IS NULL")), 1);

    // "&Voltar" descarta o que não foi gravado e fecha.
    j.EvDateEdit1->defineData(QDate(2013, 8, 1));
    j.BitAlterar->click();
    j.btncancelar->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(contas(QStringLiteral(" WHERE DT_INSERIR = '01.08.2013'")), 0);
}

// A célula "DATA" tem a máscara da edição de data. Digitada tecla a tecla sobre a data da conta: uma data
// inexistente ou incompleta é recusada com um aviso em português que nomeia a coluna, nada vai ao
// registro e a célula reabre com o que foi digitado; apagada fica sem data; válida vai ao registro e
// "&Salvar" a grava.
TEST_F(TfrmContaCorrentePITest, DataDigitadaNaCelula)
{
    dm->Conexao.executa(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '15.03.2013'"));
    dm->CdsEntidade.abre();
    TfrmContaCorrentePI j;
    j.show();
    QApplication::setActiveWindow(&j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    const QAbstractItemModel* m = j.DBGrid1->model();
    const QString conta = m->index(0, 1).data().toString();
    const auto editor = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };

    struct Caso
    {
        const char* nome;
        QString teclas;   // a primeira abre o editor da célula
        bool apaga;       // apaga o editor depois da primeira tecla
        QDate esperada;   // no registro
        QString aviso;    // vazio: nenhum
        QString reaberta; // o texto da célula reaberta
    } casos[] = {
        {"inexistente", QStringLiteral("31022013"), false, QDate(2013, 3, 15),
         QStringLiteral("A data 31/02/2013 em \"DATA\" não existe.\rDigite uma data válida (dd/mm/aaaa) ou "
                        "apague a data."),
         QStringLiteral("31/02/2013")},
        {"texto livre", QStringLiteral("3102201301/01/2013"), false, QDate(2013, 3, 15),
         QStringLiteral("A data 31/02/2013 em \"DATA\" não existe.\rDigite uma data válida (dd/mm/aaaa) ou "
                        "apague a data."),
         QStringLiteral("31/02/2013")},
        {"incompleta", QStringLiteral("1203"), false, QDate(2013, 3, 15),
         QStringLiteral(
             "A data em \"DATA\" está incompleta: 12/03/____.\rDigite dia, mês e ano (dd/mm/aaaa) ou "
             "apague a data."),
         QStringLiteral("12/03/____")},
        {"apagada", QStringLiteral("1"), true, QDate(), QString(), QString()},
        {"válida", QStringLiteral("05062013"), false, QDate(2013, 6, 5), QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        msgs.caixas.clear();
        j.DBGrid1->setCurrentIndex(m->index(0, 0));
        j.DBGrid1->setFocus();
        QTest::keyClick(j.DBGrid1, c.teclas[0].toLatin1());
        ASSERT_NE(editor(), nullptr) << "a tecla abre o editor da célula";
        EXPECT_EQ(editor()->inputMask(), QStringLiteral("99/99/9999;_"));
        QTest::keyClicks(editor(), c.teclas.mid(1));
        if (c.apaga) {
            editor()->selectAll();
            QTest::keyClick(editor(), Qt::Key_Backspace);
        }
        QTest::keyClick(editor(), Qt::Key_Return);
        QTest::qWait(20); // o editor grava e o aviso sai depois que ele fecha
        EXPECT_EQ(
            j.contas.cdsConta.valor(0, j.contas.cdsConta.indiceCampo(QStringLiteral("DT_INSERIR"))).data(),
            c.esperada);
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(msgs.caixas.empty());
            continue;
        }
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(msgs.caixas[0].texto, c.aviso);
        ASSERT_NE(editor(), nullptr) << "a célula reabre para corrigir";
        EXPECT_EQ(j.DBGrid1->currentIndex(), m->index(0, 0));
        EXPECT_EQ(editor()->displayText(), c.reaberta);
        QTest::keyClick(editor(), Qt::Key_Escape);
        EXPECT_EQ(
            j.contas.cdsConta.valor(0, j.contas.cdsConta.indiceCampo(QStringLiteral("DT_INSERIR"))).data(),
            c.esperada);
    }
    j.btnOK->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT DT_INSERIR FROM DESCON WHERE CONTA = ?"), {conta})
                  .campo(QStringLiteral("DT_INSERIR"))
                  .data(),
              QDate(2013, 6, 5));
}
