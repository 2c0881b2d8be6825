/*
 * Tests window helpers. OrdenaGrid sorts the Dataset behind a QTableView on a column click.
 * DesabilitaEdicao and HabilitaEdicao switch the controls of a window between view and edit mode
 * by type, object name and properties. AbreAjuda warns when the help file is missing. Formulario
 * builds one dialog with a control of each kind, carrying the campo, tag, foraDoModo and
 * botaoSimples properties the mode functions read.
 */
#include "core/ui/FuncoesJanela.h"

#include "platform/db/ConsultaSql.h"
#include "platform/ui/DatasetModel.h"

#include "AmbienteTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Lists the first column in current row order, e.g. "a,b,c", to show the effect of a sort.
QString primeiraColuna(const Dataset& d)
{
    QStringList r;
    for (int i = 0; i < d.quantidade(); ++i)
        r << d.valor(i, 0).texto();
    return r.join(u',');
}

} // namespace

TEST(OrdenaGrid, CliquesAlternamCrescenteEDecrescente)
{
    Dataset d({Campo{QStringLiteral("NOME")}, Campo{QStringLiteral("COD"), TipoCampo::Inteiro}});
    d.adicionaLinha({QStringLiteral("b"), 2});
    d.adicionaLinha({QStringLiteral("c"), 1});
    d.adicionaLinha({QStringLiteral("a"), 3});
    DatasetModel modelo(d);
    QTableView grade;
    grade.setModel(&modelo);

    const struct
    {
        int coluna;
        const char* ordem;
    } cliques[] = {{0, "a,b,c"}, {0, "c,b,a"}, {0, "a,b,c"}, {1, "c,b,a"}, {0, "a,b,c"}};
    // A second click on the same column flips to descending, and a click on another column starts
    // ascending (COD 1,2,3 gives c,b,a). Each click moves to registro 1 and row 0, even though the
    // cursor was put on record 2 first.
    for (const auto& c : cliques) {
        d.vaiPara(2);
        OrdenaGrid(&grade, c.coluna);
        EXPECT_EQ(primeiraColuna(d), QString::fromLatin1(c.ordem));
        EXPECT_EQ(d.registro(), 1) << "vai ao primeiro registro";
        EXPECT_EQ(grade.currentIndex().row(), 0);
    }

    // Já na ordem do campo (crescente): o primeiro clique inverte.
    d.ordena(QStringLiteral("COD"));
    // COD was sorted by d.ordena, not by a click, yet OrdenaGrid still treats it as ascending and
    // goes descending: COD 3,2,1 gives a,b,c.
    OrdenaGrid(&grade, 1);
    EXPECT_EQ(primeiraColuna(d), QStringLiteral("a,b,c"));
}

TEST(OrdenaGrid, ConsultaFechadaOuGradeSemDatasetNadaMudam)
{
    db::Conexao conexao;
    db::ConsultaSql consulta(conexao);
    consulta.defineCampos({Campo{QStringLiteral("NOME")}});
    DatasetModel modelo(consulta);
    QTableView grade;
    grade.setModel(&modelo);
    OrdenaGrid(&grade, 0);
    // The ConsultaSql was never opened, so no sort field is set. A null view and a view without a
    // model must simply return.
    EXPECT_TRUE(consulta.campoOrdem().isEmpty());
    OrdenaGrid(nullptr, 0);
    QTableView semModelo;
    OrdenaGrid(&semModelo, 0);
}

namespace {

/// Janela com um controle de cada tipo.
struct Formulario
{
    QDialog janela;
    // Creates a child of the dialog with the given object name. When campo is given, it also sets
    // the "campo" property, which the mode functions use to tell bound controls from unbound ones.
    template <class T> T* cria(const char* nome, const char* campo = nullptr)
    {
        auto* w = new T(&janela);
        w->setObjectName(QString::fromLatin1(nome));
        if (campo)
            w->setProperty("campo", QString::fromLatin1(campo));
        return w;
    }
    // These members are built after janela because of declaration order, so the dialog exists when
    // cria parents them.
    QLineEdit* edLigado = cria<QLineEdit>("edNome", "NOME");
    QLineEdit* edSolto = cria<QLineEdit>("edPesquisa");
    QPlainTextEdit* memo = cria<QPlainTextEdit>("mmObs");
    QComboBox* cbLigado = cria<QComboBox>("cbTipo", "TIPO");
    QComboBox* cbSolto = cria<QComboBox>("cbFiltro");
    QComboBox* cb99 = cria<QComboBox>("cbEntidade");
    QDateEdit* dtLigado = cria<QDateEdit>("dtInicio", "DATA");
    QCheckBox* ch = cria<QCheckBox>("chAtivo");
    QToolButton* sp = cria<QToolButton>("spPesquisa");
    QPushButton* bitOk = cria<QPushButton>("BtnOk");
    QPushButton* bitCancelar = cria<QPushButton>("btnCancelar");
    QPushButton* bitNovo = cria<QPushButton>("btnNovo");
    QPushButton* simplesOk = cria<QPushButton>("btnOK");
    QPushButton* simplesOkCaixa = cria<QPushButton>("BtnOk2");
    QPushButton* simplesCancelar = cria<QPushButton>("btncancelar");
    QPushButton* foraOk = cria<QPushButton>("btnOK");
    QPushButton* foraVoltar = cria<QPushButton>("btnSair");

    Formulario()
    {
        cb99->setProperty("tag", 99);
        for (QPushButton* b : {foraOk, foraVoltar})
            b->setProperty("foraDoModo", true);
        for (QPushButton* b : {simplesOk, simplesOkCaixa, simplesCancelar})
            b->setProperty("botaoSimples", true);
        // After the rename, this button has bitOk's exact name. As a simple button its name is
        // compared as written, so "BtnOk" is not taken as OK and it follows the opposite state,
        // like btnNovo.
        simplesOkCaixa->setObjectName(QStringLiteral("BtnOk"));
        for (QLineEdit* e : {edLigado, edSolto})
            e->setText(QStringLiteral("texto"));
        memo->setPlainText(QStringLiteral("texto"));
    }
};

} // namespace

TEST(ModoDeEdicao, CadaTipoDeControleEAsDuasRegrasDeNome)
{
    Formulario f;
    const struct
    {
        const char* modo;
        void (*aplica)(QWidget*);
        bool edicao;
    } modos[] = {{"consulta", DesabilitaEdicao, false},
                 {"edição", HabilitaEdicao, true},
                 {"consulta de novo", DesabilitaEdicao, false}};
    for (const auto& m : modos) {
        SCOPED_TRACE(m.modo);
        // cb99 is re-enabled each round, so finding it still enabled shows the mode function
        // skipped it.
        f.cb99->setEnabled(true);
        m.aplica(&f.janela);
        EXPECT_EQ(f.edLigado->isEnabled(), m.edicao);
        EXPECT_EQ(f.edLigado->text(), QStringLiteral("texto")) << "campo ligado mantém o valor";
        EXPECT_EQ(f.edSolto->isEnabled(), m.edicao);
        EXPECT_TRUE(f.edSolto->text().isEmpty());
        EXPECT_EQ(f.memo->isEnabled(), m.edicao);
        EXPECT_TRUE(f.memo->toPlainText().isEmpty());
        EXPECT_TRUE(f.cbLigado->isEnabled()) << "lista ligada fica habilitada, só que somente leitura";
        EXPECT_EQ(f.cbLigado->property("somenteLeitura").toBool(), !m.edicao);
        EXPECT_EQ(f.cbSolto->isEnabled(), m.edicao);
        EXPECT_TRUE(f.cb99->isEnabled()) << "tag 99 fica como está";
        EXPECT_EQ(f.dtLigado->isEnabled(), m.edicao);
        EXPECT_EQ(f.dtLigado->isReadOnly(), !m.edicao);
        EXPECT_EQ(f.ch->isEnabled(), m.edicao);
        EXPECT_EQ(f.sp->isEnabled(), m.edicao);
        EXPECT_EQ(f.bitOk->isEnabled(), m.edicao) << "nome comparado em maiúsculas";
        EXPECT_EQ(f.bitCancelar->isEnabled(), m.edicao);
        EXPECT_EQ(f.bitNovo->isEnabled(), !m.edicao);
        EXPECT_EQ(f.simplesOk->isEnabled(), m.edicao);
        EXPECT_EQ(f.simplesCancelar->isEnabled(), m.edicao);
        EXPECT_EQ(f.simplesOkCaixa->isEnabled(), !m.edicao) << "botão simples: nome comparado como escrito";
        EXPECT_TRUE(f.foraOk->isEnabled() && f.foraVoltar->isEnabled()) << "fora do modo: sempre habilitados";
    }
}

TEST(ModoDeEdicao, EditorAbertoNumaGradeNaoEDaJanela)
{
    QDialog janela;
    auto* grade = new QTableWidget(1, 1, &janela);
    grade->setItem(0, 0, new QTableWidgetItem(QStringLiteral("valor")));
    grade->openPersistentEditor(grade->item(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(grade->cellWidget(0, 0));
    ASSERT_NE(editor, nullptr);
    // The grid's persistent editor is a child of the dialog too. Neither mode clears or disables
    // it, and its value still reaches the item once the editor is closed.
    for (void (*aplica)(QWidget*) : {DesabilitaEdicao, HabilitaEdicao}) {
        aplica(&janela);
        EXPECT_EQ(editor->text(), QStringLiteral("valor"));
        EXPECT_TRUE(editor->isEnabled());
    }
    grade->closePersistentEditor(grade->item(0, 0));
    EXPECT_EQ(grade->item(0, 0)->text(), QStringLiteral("valor"));
}

TEST(AbreAjuda, ArquivoAusenteAvisa)
{
    AmbienteTeste amb;
    GravadorMensagens msgs;
    // With no help file in the test environment, AbreAjuda records exactly one warning box instead
    // of opening the topic.
    AbreAjuda(QStringLiteral("::/IDH_Topic190.htm"));
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Arquivo de Ajuda"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Aviso);
    EXPECT_EQ(msgs.caixas[0].texto,
              QStringLiteral("O Arquivo de Ajuda do TOLV 8.0 (TOLV9.chm), \r\nNão foi Encontrado, Faça uma "
                             "Atualização do Item \"Arquivo de Ajuda do TOLV 8.0\"."));
}
