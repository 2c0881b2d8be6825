#include "mapping/ui/TFM9.h"

#include "core/ui/ComboEntidade.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/PesquisaLista.h"
#include "mapping/TabelaTce.h"
#include "mapping/ui/TFLista.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"

#include "PontoDaGravacao.h"
#include "TesteComModuloDados.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

class TFM9Test : public TesteComModuloDados
{
protected:
    TFM9Test() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

    static TFLista* seletorAberto()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* l = qobject_cast<TFLista*>(w); l && l->isVisible())
                return l;
        }
        return nullptr;
    }

    GravadorMensagens gravador;
};

} // namespace

TEST_F(TFM9Test, CriacaoDesconectaEUmaAbaVisivel)
{
    dm->CdsEntidade.abre();
    ASSERT_TRUE(dm->Conexao.conectada());
    TFM9 janela;
    EXPECT_FALSE(dm->Conexao.conectada()) << "a próxima consulta reconecta e relê a configuração";
    EXPECT_EQ(janela.size(), QSize(948, 505));
    EXPECT_FALSE(janela.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(janela.btnOK->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(janela.btncancelar->text(), QStringLiteral("&Voltar"));
    EXPECT_EQ(janela.BitAplicar->text(), QStringLiteral("Filtrar"));
    EXPECT_EQ(janela.lblCorrigido->text(),
              QStringLiteral("Algumas Receitas foram Corrigidas Automáticamente, Clique em \"Salvar\""));

    janela.mostraSoAba(AbaRelacionamento::Deducao);
    int visiveis = 0;
    for (int i = 0; i < janela.PAGE->count(); ++i)
        visiveis += janela.PAGE->isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(visiveis, 1);
    EXPECT_TRUE(janela.PAGE->isTabVisible(janela.PAGE->indexOf(janela.tabDeducao)));
    EXPECT_FALSE(janela.PAGE->isTabVisible(janela.PAGE->indexOf(janela.tConta)));
    EXPECT_TRUE(janela.BitMarcarDED->isHidden());
    EXPECT_TRUE(janela.BitDesmarDED->isHidden());
}

// Na tela: a aba de receita extra abre, avisa (há fichas sem código), F2 na célula do código abre o
// seletor da lista 09 e o código escolhido vai para a linha; "&Voltar" não grava nada.
TEST_F(TFM9Test, F2NaCelulaDoCodigoAbreOSeletorEOCodigoVaiParaALinha)
{
    FM9 = new TFM9;
    FM9->pNome->setText(QStringLiteral("   Relacionamento da Receita Extra"));
    FM9->mostraSoAba(AbaRelacionamento::ReceitaExtra);
    int passo = 0;
    QString pedidoLista, statusSeletor;
    QString codigoNaLinha;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (passo == 0 && FM9->isVisible() && FM9->logica()) {
            passo = 1;
            Dataset& ds = FM9->logica()->dados();
            ASSERT_TRUE(ds.localiza({QStringLiteral("FICHA")}, {9001}));
            FM9->wwDBGrid1->sincronizaCursor();
            FM9->wwDBGrid1->setCurrentIndex(FM9->wwDBGrid1->model()->index(ds.registro() - 1, 1));
            FM9->wwDBGrid1->setFocus();
            QTest::keyClick(FM9->wwDBGrid1, Qt::Key_F2); // volta quando o seletor fechar
            codigoNaLinha = ds.texto(QStringLiteral("COD_TCE"));
            FM9->btncancelar->click();
        }
    });
    // Outro relógio: o primeiro fica preso no F2 enquanto o seletor está aberto.
    QTimer relogioSeletor;
    QObject::connect(&relogioSeletor, &QTimer::timeout, [&] {
        if (passo == 1) {
            if (TFLista* lista = seletorAberto()) {
                passo = 2;
                pedidoLista = lista->LISTA;
                statusSeletor = lista->lblStatus->text();
                lista->DBGrid1->selectRow(2);
                lista->btnOK->click();
            }
        }
    });
    relogio.start(20);
    relogioSeletor.start(20);
    const int resultado = MostraModalFundo(FM9);
    relogio.stop();
    relogioSeletor.stop();
    delete FM9;
    FM9 = nullptr;

    EXPECT_EQ(resultado, 2);
    EXPECT_EQ(passo, 2);
    EXPECT_EQ(pedidoLista, QStringLiteral("09"));
    EXPECT_EQ(statusSeletor, QStringLiteral("3237.01.00.00 - DEPÓSITOS DE DIVERSAS ORIGENS"));
    EXPECT_EQ(codigoNaLinha, QStringLiteral("10000012"));
    ASSERT_FALSE(gravador.caixas.empty());
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_TRUE(dm->Conexao.consulta(QStringLiteral("SELECT COD_TCE FROM RECDIS WHERE FICHA = 9001"))
                    .campo(QStringLiteral("COD_TCE"))
                    .nulo())
        << "\"&Voltar\" descarta a edição sem perguntar";
}

namespace {

// O que uma abertura pelo menu mostrou, lido com a janela na tela.
struct Abertura
{
    QString titulo;
    int entidades = -1;
    int linhas = -1;
    bool corrigido = false;
    QString status;
    QStringList problemasGrupo;
};

// Os controles do grupo da entidade estão inteiros e visíveis dentro do grupo, e o grupo dentro da faixa.
QStringList problemasDoGrupo(TFM9& j)
{
    QStringList p;
    auto dentro = [&](QWidget* w, QWidget* pai, const char* nome) {
        if (!w->isVisible())
            p << QStringLiteral("%1 escondido").arg(QLatin1String(nome));
        if (w->height() < w->minimumSizeHint().height() || w->width() < w->minimumSizeHint().width())
            p << QStringLiteral("%1 espremido: %2x%3, precisa de %4x%5")
                     .arg(QLatin1String(nome))
                     .arg(w->width())
                     .arg(w->height())
                     .arg(w->minimumSizeHint().width())
                     .arg(w->minimumSizeHint().height());
        if (!pai->rect().contains(QRect(w->mapTo(pai, QPoint(0, 0)), w->size())))
            p << QStringLiteral("%1 sai de %2").arg(QLatin1String(nome), pai->objectName());
    };
    dentro(j.gbEntidade, j.pNome, "gbEntidade");
    dentro(j.cboEnt, j.gbEntidade, "cboEnt");
    dentro(j.BitAplicar, j.gbEntidade, "BitAplicar");
    if (j.cboEnt->height() < j.cboEnt->sizeHint().height())
        p << QStringLiteral("cboEnt mais baixo que o normal");
    // Cada entidade cabe inteira no combo, e o grupo não cobre o título da faixa.
    QStyleOptionComboBox opcao;
    opcao.initFrom(j.cboEnt);
    const int campo =
        j.cboEnt->style()
            ->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, j.cboEnt)
            .width();
    for (int i = 0; i < j.cboEnt->count(); ++i) {
        if (j.cboEnt->fontMetrics().horizontalAdvance(j.cboEnt->itemText(i)) > campo)
            p << QStringLiteral("cortado no combo: ") + j.cboEnt->itemText(i);
    }
    if (j.gbEntidade->x() < j.pNome->fontMetrics().horizontalAdvance(j.pNome->text()))
        p << QStringLiteral("o grupo cobre o título");
    return p;
}

} // namespace

// As quatro aberturas pelo menu na instalação de demonstração com todas as listas do tribunal (as 09 e
// 10 já gravadas por um seletor anterior): cada aba abre sem erro, com as entidades no combo, as suas
// fichas, a correção automática e a gravação; o grupo da entidade fica inteiro e usável.
TEST_F(TFM9Test, AsQuatroAbasPeloMenuComAsListasPresentes)
{
    PesquisaLista().pesquisa(QStringLiteral("09"), {}, {});
    PesquisaLista().pesquisa(QStringLiteral("10"), {}, {});
    ASSERT_TRUE(tabelatce::existe(tabelatce::kReceitaExtra));
    ASSERT_TRUE(tabelatce::existe(tabelatce::kDespesaExtra));
    ASSERT_TRUE(tabelatce::existe(tabelatce::kReceitaOrc));
    ASSERT_TRUE(tabelatce::existe(tabelatce::kReceitaOrc2010));
    dm->CdsEntidade.abre();
    const int entidades = dm->CdsEntidade.quantidade();
    ASSERT_GT(entidades, 0);

    auto abre = [&](AbaRelacionamento aba) {
        Abertura a;
        bool viu = false;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            if (viu || !FM9 || !FM9->isVisible() || !FM9->logica())
                return;
            viu = true;
            a.titulo = FM9->windowTitle();
            a.entidades = FM9->cboEnt->count();
            a.linhas = FM9->gradeDaAba()->model() ? FM9->gradeDaAba()->model()->rowCount() : -1;
            a.corrigido = FM9->lblCorrigido->isVisible();
            a.problemasGrupo = problemasDoGrupo(*FM9);
            // O combo e o botão respondem: a entidade 1 escolhida pelo teclado e filtrada.
            FM9->cboEnt->setFocus();
            QTest::keyClick(FM9->cboEnt, Qt::Key_Down);
            QTest::mouseClick(FM9->BitAplicar, Qt::LeftButton);
            FM9->btncancelar->click();
        });
        relogio.start(20);
        gravador.caixas.clear();
        TFM9::abreDoMenu(aba);
        relogio.stop();
        EXPECT_TRUE(viu);
        return a;
    };
    auto textos = [&] {
        QStringList t;
        for (const auto& c : gravador.caixas)
            t << c.texto;
        return t;
    };
    const QString salvo = QStringLiteral("Informações Salvas Com Sucesso!");

    const struct
    {
        AbaRelacionamento aba;
        const char* titulo;
        QStringList mensagens; // a da abertura e a do "Filtrar"
    } casos[] = {
        {AbaRelacionamento::Orcamentaria, "Relacionamento da Receita Orçamentária", {salvo, salvo}},
        {AbaRelacionamento::Deducao, "Relacionamento das Receitas de Dedução", {}},
        {AbaRelacionamento::ReceitaExtra, "Relacionamento da Receita Extra Orçamentária", {salvo, salvo}},
        {AbaRelacionamento::DespesaExtra, "Relacionamento da Despesa Extra Orçamentária", {salvo, salvo}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        const Abertura a = abre(c.aba);
        EXPECT_EQ(textos(), c.mensagens);
        EXPECT_EQ(a.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(a.entidades, entidades + 1);
        EXPECT_GT(a.linhas, 0);
        EXPECT_EQ(a.problemasGrupo, QStringList());
        EXPECT_EQ(a.corrigido, c.aba == AbaRelacionamento::Orcamentaria);
    }
    // A correção da abertura da aba orçamentária foi gravada.
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT COD_TCE FROM RECDIS WHERE FICHA = 9101"))
                  .texto(QStringLiteral("COD_TCE")),
              QStringLiteral("11120800"));
}

// Outro usuário grava a ficha 2 entre a leitura da abertura e o aviso de sucesso da sua gravação. Com o
// aviso na tela, a grade já mostra o código dele: é com esse que a próxima gravação compara, e quem
// digitar por cima o viu.
TEST_F(TFM9Test, GradeMostraDuranteOAvisoDaAberturaOQueAGravacaoCompara)
{
    db::Conexao outro;
    abre(outro, amb.baseAno());
    FM9 = new TFM9;
    FM9->pNome->setText(QStringLiteral("   Relacionamento da Receita Orçamentária"));
    FM9->mostraSoAba(AbaRelacionamento::Orcamentaria);

    QStringList naGradeDuranteOAviso;
    auto gravadorDeCaixas = mensagem::instala({});
    mensagem::instala([&](const QString& t, const QString& x, mensagem::Icone i, int botoes) {
        if (x == msgrelacionamento::kSalvo) {
            const auto* modelo = qobject_cast<const DatasetModel*>(FM9->wwDBGrid4->model());
            const Dataset& ds = modelo->dataset();
            for (int linha = 0; linha < modelo->rowCount(); ++linha) {
                if (ds.valor(linha, ds.indiceCampo(QStringLiteral("FICHA"))).inteiro() == 2)
                    naGradeDuranteOAviso
                        << modelo->index(linha, modelo->colunaDoCampo(QStringLiteral("COD_TCE")))
                               .data()
                               .toString();
            }
            QTimer::singleShot(0, FM9->btncancelar, &QPushButton::click);
        }
        return gravadorDeCaixas(t, x, i, botoes);
    });
    {
        PontoDaGravacao ponto(
            dm->Conexao, QStringLiteral("SELECT RECDIS.COD_TCE"), PontoDaGravacao::Quando::Depois,
            [&] { outro.executa(QStringLiteral("UPDATE RECDIS SET COD_TCE = '11130501' WHERE FICHA = 2")); });
        MostraModalFundo(FM9);
        EXPECT_TRUE(ponto.rodou());
    }
    mensagem::instala(gravadorDeCaixas);
    delete FM9;
    FM9 = nullptr;
    EXPECT_EQ(naGradeDuranteOAviso, QStringList{QStringLiteral("11130501")});
}
