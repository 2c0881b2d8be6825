#include "mapping/ui/TFrmAgPoliticoOrdenador.h"

#include "core/BaseDados.h"
#include "mapping/ui/TFrmPesqUnidadeOrc.h"
#include "platform/db/Transacao.h"
#include "platform/ui/EditaDataNula.h"

#include "Atalho.h"
#include "EsperaTravaCurta.h"
#include "TesteComModuloDados.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TFrmAgPoliticoOrdenadorTest : public TesteComModuloDados
{
protected:
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        dm->Conexao.executa(QStringLiteral("DELETE FROM VORER_ORDENADOR"));
    }

    static void ordenador(const QString& cpf, const QString& unidade, const QString& nome)
    {
        dm->Conexao.executa(QStringLiteral("INSERT INTO VORER_ORDENADOR (CODIGO, UNIDADE, NOME) VALUES (?, ?, ?)"),
                            {cpf, unidade, nome});
    }

    static QStringList tabela()
    {
        const Dataset d = dm->Conexao.consulta(QStringLiteral(
            "SELECT CODIGO, UNIDADE, NOME, DTPRESTACAO FROM VORER_ORDENADOR ORDER BY CODIGO, UNIDADE"));
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(d.valor(i, 0).texto(), d.valor(i, 1).texto(), d.valor(i, 2).texto(),
                          d.valor(i, 3).data().toString(QStringLiteral("dd.MM.yyyy")));
        return r;
    }

    /// Aperta o botão da pesquisa e age sobre ela quando estiver na tela.
    static void pesquisa(QPushButton* botao, std::function<void(TFrmPesqUnidadeOrc&)> acao)
    {
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (!FrmPesqUnidadeOrc || !FrmPesqUnidadeOrc->isVisible())
                return;
            espera.stop();
            acao(*FrmPesqUnidadeOrc);
        });
        espera.start(10);
        botao->click();
    }

    static void ativa(QWidget& janela)
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    /// Deixa na tabela só a ANA (CPF 111, unidade 02002), com a data de envio dada (nula: sem data).
    static void soAna(const Valor& dataDeEnvio)
    {
        dm->Conexao.executa(QStringLiteral("DELETE FROM VORER_ORDENADOR"));
        dm->Conexao.executa(QStringLiteral("INSERT INTO VORER_ORDENADOR (CODIGO, UNIDADE, NOME, DTPRESTACAO) "
                                           "VALUES ('111', '02002', 'ANA', ?)"),
                            {dataDeEnvio});
    }

    /// A primeira linha da lista escolhida pelo duplo clique e posta em "&Alterar".
    static void alteraPrimeira(TFrmAgPoliticoOrdenador& j)
    {
        j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(0, 0));
        j.DBGrid1DblClick();
        j.BitAlterar->click();
    }

    static QStringList coluna(QTableView* grade, int c)
    {
        QStringList r;
        for (int i = 0; i < grade->model()->rowCount(); ++i)
            r << grade->model()->index(i, c).data().toString();
        return r;
    }

    GravadorMensagens msgs;
};

} // namespace

TEST_F(TFrmAgPoliticoOrdenadorTest, JanelaModosEOrdemDaLista)
{
    ordenador(QStringLiteral("222"), QStringLiteral("02002"), QStringLiteral("BRUNO"));
    ordenador(QStringLiteral("111"), QStringLiteral("02003"), QStringLiteral("CARLA"));
    ordenador(QStringLiteral("333"), QStringLiteral("02004"), QStringLiteral("ANA"));
    TFrmAgPoliticoOrdenador j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Cadastro de Ordenador de Despesa"));
    EXPECT_EQ(j.size(), QSize(695, 474));
    EXPECT_EQ(j.pTitulo->text(), QStringLiteral("  Cadastro de Ordenadores de Despesa"));
    EXPECT_EQ(j.pLista->text(), QStringLiteral("Lista de Ordenadores de Despesa"));
    EXPECT_EQ(j.btnPasta2->text(), QStringLiteral("Cadastrar Ordenador para todas as Unidade Orçamentárias"));
    EXPECT_EQ(j.DBEdit3->maxLength(), 50);
    EXPECT_EQ(j.DBEdit2->maxLength(), 5);
    QStringList titulos;
    for (int c = 0; c < j.DBGrid1->model()->columnCount(); ++c)
        titulos << j.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral(" CPF"), QStringLiteral(" NOME"), QStringLiteral(" UNIDADE"),
                                    QStringLiteral(" DESCRIÇÃO DA UNIDADE"), QStringLiteral(" DATA")}));
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 3);

    auto botoesHabilitados = [&j] {
        for (QPushButton* b : {j.BitInsirir, j.BitAlterar, j.BitExcluir, j.BitExcluirTodos, j.BitOk, j.BitCancelar,
                               j.BitSair, j.btnPasta1, j.btnPasta2})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    };
    // Consulta: edições fechadas, botões todos habilitados.
    EXPECT_FALSE(j.emEdicao());
    for (QWidget* w : {static_cast<QWidget*>(j.DBEdit1), static_cast<QWidget*>(j.DBEdit3),
                       static_cast<QWidget*>(j.EvDBDateEdit1), static_cast<QWidget*>(j.DBEdit2)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    botoesHabilitados();
    j.BitInsirir->click();
    EXPECT_TRUE(j.emEdicao());
    for (QWidget* w : {static_cast<QWidget*>(j.DBEdit1), static_cast<QWidget*>(j.DBEdit3),
                       static_cast<QWidget*>(j.EvDBDateEdit1), static_cast<QWidget*>(j.DBEdit2)})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    botoesHabilitados();
    j.BitCancelar->click();
    EXPECT_FALSE(j.emEdicao());
    botoesHabilitados();

    // Clique no título: crescente, depois decrescente.
    j.DBGrid1->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(coluna(j.DBGrid1, 1), (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO"), QStringLiteral("CARLA")}));
    j.DBGrid1->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(coluna(j.DBGrid1, 1), (QStringList{QStringLiteral("CARLA"), QStringLiteral("BRUNO"), QStringLiteral("ANA")}));

    // Duplo clique mostra a linha no painel, sem mudar o modo.
    j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(1, 0));
    j.DBGrid1DblClick();
    EXPECT_EQ(j.DBEdit1->text(), QStringLiteral("222"));
    EXPECT_EQ(j.DBEdit3->text(), QStringLiteral("BRUNO"));
    EXPECT_EQ(j.DBEdit2->text(), QStringLiteral("02002"));
    EXPECT_EQ(j.DBText1->text(), QStringLiteral("GABINETE DO PREFEITO"));
    EXPECT_FALSE(j.emEdicao());
}

// Inclusão pelo teclado: Enter passa de um campo ao outro, a saída da unidade a procura, "&Ok" grava.
TEST_F(TFrmAgPoliticoOrdenadorTest, InclusaoPeloTeclado)
{
    TFrmAgPoliticoOrdenador j;
    ativa(j);
    j.BitInsirir->click();
    EXPECT_EQ(QApplication::focusWidget(), j.DBEdit1);
    QTest::keyClicks(j.DBEdit1, QStringLiteral("12345678901"));
    QTest::keyClick(j.DBEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.DBEdit3);
    QTest::keyClicks(j.DBEdit3, QStringLiteral("JOSÉ DA SILVA"));
    QTest::keyClick(j.DBEdit3, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), j.EvDBDateEdit1);
    QTest::keyClick(j.EvDBDateEdit1, Qt::Key_Home);
    QTest::keyClicks(j.EvDBDateEdit1, QStringLiteral("05062013"));
    QTest::keyClick(j.EvDBDateEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.DBEdit2);
    QTest::keyClicks(j.DBEdit2, QStringLiteral("02003"));
    QTest::keyClick(j.DBEdit2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.btnPasta1);
    EXPECT_EQ(j.DBText1->text(), QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO"));
    j.BitOk->click();
    EXPECT_TRUE(msgs.caixas.empty());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("12345678901|02003|JOSÉ DA SILVA|05.06.2013")});
    EXPECT_FALSE(j.emEdicao());
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(j.DBGrid1->model()->index(0, 3).data().toString(), QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO"));

    // Uma unidade desconhecida limpa a unidade e o nome e avisa.
    j.BitAlterar->click();
    j.DBEdit2->setFocus();
    j.DBEdit2->selectAll();
    QTest::keyClicks(j.DBEdit2, QStringLiteral("77777"));
    QTest::keyClick(j.DBEdit2, Qt::Key_Return);
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Unidade Orçamentária não Encontrada!"));
    EXPECT_TRUE(j.DBEdit2->text().isEmpty());
    EXPECT_TRUE(j.DBText1->text().isEmpty());
    // Gravar sem unidade: campo obrigatório, nada muda na base, a linha fica até "&Cancelar".
    j.BitOk->click();
    EXPECT_EQ(msgs.caixas.back().texto,
              QStringLiteral("Atenção!!! \r\rCampo de Preencimento Obrigatório!!!\r\rFavor "
                             "Informar um Valor\nUnidade Orçamentária"));
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("12345678901|02003|JOSÉ DA SILVA|05.06.2013")});
    EXPECT_FALSE(j.emEdicao());
    j.BitCancelar->click();
    EXPECT_EQ(j.DBEdit2->text(), QStringLiteral("02003"));
    // O Esc não fecha a janela; "&Voltar" fecha.
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_TRUE(j.isVisible());
    j.BitSair->click();
    EXPECT_FALSE(j.isVisible());
}

// A pesquisa de unidades: OK traz código e nome; "&Voltar" limpa os dois; no modo de consulta nada muda.
TEST_F(TFrmAgPoliticoOrdenadorTest, PesquisaDeUnidades)
{
    TFrmAgPoliticoOrdenador j;
    j.show();
    j.BitInsirir->click();
    QStringList codigos;
    QString painel;
    pesquisa(j.btnPasta1, [&](TFrmPesqUnidadeOrc& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Pesquisa Unidade Orçamentária"));
        EXPECT_TRUE(p.rbComeca->isChecked());
        EXPECT_EQ(p.DBGrid1->model()->rowCount(), 0);
        p.rbContem->click();
        p.MaskEdit1->setText(QStringLiteral("municipal;educa"));
        p.BitBtn3->click();
        codigos = coluna(p.DBGrid1, 0);
        p.btnUltimo->click();
        painel = p.StatusBar1->findChild<QLabel*>()->text();
        p.BitBtn1->click();
    });
    EXPECT_EQ(codigos, QStringList{QStringLiteral("02003")});
    EXPECT_EQ(painel, QStringLiteral(" Registro 1 de 1"));
    EXPECT_EQ(j.DBEdit2->text(), QStringLiteral("02003"));
    EXPECT_EQ(j.DBText1->text(), QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO"));
    EXPECT_EQ(j.focusWidget(), j.DBEdit1);

    pesquisa(j.btnPasta1, [](TFrmPesqUnidadeOrc& p) { p.BitBtn2->click(); });
    EXPECT_TRUE(j.DBEdit2->text().isEmpty());
    EXPECT_TRUE(j.DBText1->text().isEmpty());
    EXPECT_TRUE(j.cadastro.buffer().campo(QStringLiteral("UNIDADE")).nulo());

    // OK sem linha conta como qualquer outro resultado.
    pesquisa(j.btnPasta1, [](TFrmPesqUnidadeOrc& p) { p.BitBtn1->click(); });
    EXPECT_TRUE(j.cadastro.buffer().campo(QStringLiteral("UNIDADE")).nulo());

    // Modo de consulta: a escolha não muda nada.
    j.BitCancelar->click();
    ordenador(QStringLiteral("999"), QStringLiteral("02002"), QStringLiteral("X"));
    j.BitOk->click();
    j.DBGrid1DblClick();
    pesquisa(j.btnPasta1, [](TFrmPesqUnidadeOrc& p) {
        p.BitBtn3->click();
        p.BitBtn1->click();
    });
    EXPECT_EQ(j.DBEdit2->text(), QStringLiteral("02002"));
    EXPECT_EQ(j.cadastro.buffer().pendentes(), 0);
    EXPECT_FALSE(j.cadastro.buffer().editando());
}

// A cópia lê os textos do painel e volta ao modo de consulta com a lista relida.
TEST_F(TFrmAgPoliticoOrdenadorTest, CopiaParaTodasPelosTextosDoPainel)
{
    TFrmAgPoliticoOrdenador j;
    j.show();
    j.BitInsirir->click();
    j.DBEdit1->setText(QStringLiteral("888"));
    j.DBEdit3->setText(QStringLiteral("MARTA"));
    j.EvDBDateEdit1->setText(QStringLiteral("99/99/2013"));
    msgs.resposta = mensagem::Sim;
    j.btnPasta2->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Data de Envio Inválida!, Operação Cancelada."));
    EXPECT_TRUE(j.emEdicao());

    j.EvDBDateEdit1->defineData(QDate(2013, 7, 1));
    j.btnPasta2->click();
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Ordenadores de Despesa Cadastrados Com Sucesso!"));
    EXPECT_FALSE(j.emEdicao());
    const QStringList linhas = tabela();
    EXPECT_FALSE(linhas.isEmpty());
    for (const QString& l : linhas)
        EXPECT_TRUE(l.startsWith(u"888|") && l.endsWith(u"|MARTA|01.07.2013")) << l.toStdString();
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), linhas.size());
}

// A data de envio digitada tecla a tecla sobre a data gravada (ou sobre o campo vazio) só vale quando a
// edição termina: uma data inexistente ou incompleta é recusada com um aviso que nomeia o campo, o foco
// fica nela, a janela continua em edição e nada muda na base; vazia grava nula, válida grava a data.
TEST_F(TFrmAgPoliticoOrdenadorTest, DataDigitadaSoValeQuandoAEdicaoTermina)
{
    struct Caso
    {
        const char* nome;
        const char* gravada; // data da linha antes ("" = sem data)
        bool apaga;          // apaga o campo antes de digitar (senão digita por cima, do começo)
        QString teclas;
        const char* esperada; // data na base depois de "&Ok"
        QString aviso;        // vazio: nenhum
    } casos[] = {
        {"inexistente sobre data", "15.03.2013", false, QStringLiteral("31022013"), "15.03.2013",
         QStringLiteral(
             "A data 31/02/2013 em \"Data de Envio\" não existe.\rDigite uma data válida (dd/mm/aaaa) ou "
             "apague a data.")},
        {"inexistente sobre vazio", "", false, QStringLiteral("31022013"), "",
         QStringLiteral(
             "A data 31/02/2013 em \"Data de Envio\" não existe.\rDigite uma data válida (dd/mm/aaaa) ou "
             "apague a data.")},
        {"incompleta", "15.03.2013", true, QStringLiteral("1203"), "15.03.2013",
         QStringLiteral("A data em \"Data de Envio\" está incompleta: 12/03/____.\rDigite dia, mês e ano "
                        "(dd/mm/aaaa) ou apague a data.")},
        {"apagada", "15.03.2013", true, QString(), "", QString()},
        {"válida", "15.03.2013", false, QStringLiteral("05062013"), "05.06.2013", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        soAna(*c.gravada ? Valor(QDate::fromString(QString::fromLatin1(c.gravada), u"dd.MM.yyyy")) : Valor());
        msgs.caixas.clear();
        TFrmAgPoliticoOrdenador j;
        ativa(j);
        alteraPrimeira(j);
        j.EvDBDateEdit1->setFocus();
        if (c.apaga) {
            j.EvDBDateEdit1->selectAll();
            QTest::keyClick(j.EvDBDateEdit1, Qt::Key_Backspace);
        } else {
            QTest::keyClick(j.EvDBDateEdit1, Qt::Key_Home);
        }
        QTest::keyClicks(j.EvDBDateEdit1, c.teclas);
        EXPECT_EQ(j.cadastro.buffer().campo(QStringLiteral("DTPRESTACAO")).data(),
                  QDate::fromString(QString::fromLatin1(c.gravada), u"dd.MM.yyyy"))
            << "nada vai ao registro enquanto se digita";

        // Sair para outro campo: a data recusada avisa e o foco volta a ela.
        QTest::keyClick(j.EvDBDateEdit1, Qt::Key_Tab);
        QApplication::processEvents();
        if (!c.aviso.isEmpty()) {
            ASSERT_EQ(msgs.caixas.size(), 1u);
            EXPECT_EQ(msgs.caixas[0].texto, c.aviso);
            EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(QApplication::focusWidget(), j.EvDBDateEdit1);
        } else {
            EXPECT_TRUE(msgs.caixas.empty());
        }

        QTest::mouseClick(j.BitOk, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(tabela(), QStringList{QStringLiteral("111|02002|ANA|") + QString::fromLatin1(c.esperada)});
        if (!c.aviso.isEmpty()) {
            ASSERT_EQ(msgs.caixas.size(), 2u) << "o \"&Ok\" avisa de novo e não grava";
            EXPECT_EQ(msgs.caixas[1].texto, c.aviso);
            EXPECT_TRUE(j.emEdicao());
            EXPECT_EQ(QApplication::focusWidget(), j.EvDBDateEdit1);
            EXPECT_EQ(j.EvDBDateEdit1->displayText(),
                      c.teclas.size() == 8
                          ? c.teclas.left(2) + u'/' + c.teclas.mid(2, 2) + u'/' + c.teclas.mid(4)
                          : QStringLiteral("12/03/____"))
                << "o que foi digitado fica para corrigir";
            j.BitCancelar->click();
        } else {
            EXPECT_TRUE(msgs.caixas.empty());
            EXPECT_FALSE(j.emEdicao());
        }
    }
}

// Um texto digitado fica na forma composta ("E" + acento combinante é "É" na tela e na base); um caractere
// que o Windows-1252 não tem (ideograma, emoji) é recusado no campo, com um aviso, e não chega à base.
TEST_F(TFrmAgPoliticoOrdenadorTest, TextoCompostoECaractereForaDoWin1252)
{
    TFrmAgPoliticoOrdenador j;
    ativa(j);
    j.BitInsirir->click();
    QTest::keyClicks(j.DBEdit1, QStringLiteral("12345678901"));
    j.DBEdit3->setFocus();
    // O acento combinante chega como a tecla de um método de entrada; o emoji, colado.
    const auto tecla = [](QWidget* w, const QString& texto) {
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &solta);
    };
    QTest::keyClicks(j.DBEdit3, QStringLiteral("JOSE"));
    tecla(j.DBEdit3, QStringLiteral("\u0301"));
    QTest::keyClicks(j.DBEdit3, QStringLiteral(" DA SILVA"));
    EXPECT_EQ(j.DBEdit3->text(), QStringLiteral("JOSÉ DA SILVA"));
    tecla(j.DBEdit3, QStringLiteral("\u4E2D"));
    EXPECT_EQ(j.DBEdit3->text(), QStringLiteral("JOSÉ DA SILVA"));
    QApplication::processEvents();
    QApplication::clipboard()->setText(QStringLiteral("\U0001F600"));
    QTest::keyClick(j.DBEdit3, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(j.DBEdit3->text(), QStringLiteral("JOSÉ DA SILVA"));
    QApplication::processEvents();
    const QString fim =
        QStringLiteral(" não pode ser gravado em \"Nome do Ordenador\": a base de dados e os arquivos do "
                       "Tribunal não o representam.\rO texto ficou como estava.");
    ASSERT_EQ(msgs.caixas.size(), 2u);
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("O caractere \"\u4E2D\"") + fim);
    EXPECT_EQ(msgs.caixas[1].texto, QStringLiteral("O caractere \"\U0001F600\"") + fim);
    EXPECT_EQ(QApplication::focusWidget(), j.DBEdit3);
    j.DBEdit2->setFocus();
    QTest::keyClicks(j.DBEdit2, QStringLiteral("02003"));
    j.BitOk->click();
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("12345678901|02003|JOSÉ DA SILVA|")});
}

// Dois usuários: o nome digitado por cima do que o outro acabou de trocar é recusado e fica na tela; a
// troca da data pelo outro não impede a do nome.
TEST_F(TFrmAgPoliticoOrdenadorTest, OutroUsuarioTrocaOMesmoOrdenadorEnquantoEleEEditado)
{
    ordenador(QStringLiteral("222"), QStringLiteral("02002"), QStringLiteral("BRUNO"));
    db::Conexao outro;
    abre(outro, amb.baseAno());
    TFrmAgPoliticoOrdenador j;
    ativa(j);
    auto digitaNome = [&j](const QString& nome) {
        j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(0, 0));
        j.DBGrid1DblClick();
        j.BitAlterar->click();
        j.DBEdit3->setFocus();
        j.DBEdit3->selectAll();
        QTest::keyClicks(j.DBEdit3, nome);
        QTest::keyClick(j.DBEdit3, Qt::Key_Return);
    };

    digitaNome(QStringLiteral("BRUNO COSTA"));
    outro.executa(QStringLiteral("UPDATE VORER_ORDENADOR SET DTPRESTACAO = '01.03.2013' WHERE CODIGO = '222'"));
    j.BitOk->click();
    EXPECT_TRUE(msgs.caixas.empty());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("222|02002|BRUNO COSTA|01.03.2013")});

    digitaNome(QStringLiteral("BRUNO C."));
    outro.executa(QStringLiteral("UPDATE VORER_ORDENADOR SET NOME = 'BRUNO DA COSTA' WHERE CODIGO = '222'"));
    j.BitOk->click();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto,
              QStringLiteral("Ocorreram Problemas...\rO registro foi alterado ou excluído por outro usuário enquanto era editado."));
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("222|02002|BRUNO DA COSTA|01.03.2013")});
    EXPECT_EQ(j.DBEdit3->text(), QStringLiteral("BRUNO C."));
    EXPECT_EQ(j.cadastro.buffer().pendentes(), 1);
}

// "&Excluir Todos" com um ordenador que outro usuário alterou e não confirmou: passada a espera da trava,
// a recusa em português (ele está alterando agora), nada excluído e a lista como estava; solta a trava, a
// mesma exclusão passa.
TEST_F(TFrmAgPoliticoOrdenadorTest, ExcluirTodosComUmOrdenadorTravadoPorOutroUsuario)
{
    ordenador(QStringLiteral("222"), QStringLiteral("02002"), QStringLiteral("BRUNO"));
    ordenador(QStringLiteral("333"), QStringLiteral("02002"), QStringLiteral("CARLA"));
    const EsperaTravaCurta espera;
    db::Conexao outro;
    abre(outro, amb.baseAno());
    db::Transacao dele(outro);
    outro.executa(QStringLiteral("UPDATE VORER_ORDENADOR SET NOME = 'CARLA S.' WHERE CODIGO = '333'"));
    TFrmAgPoliticoOrdenador j;
    ativa(j);
    msgs.resposta = mensagem::Sim;

    j.BitExcluirTodos->click();
    QStringList textos;
    for (const auto& c : msgs.caixas)
        textos << c.texto;
    EXPECT_EQ(textos,
              (QStringList{QStringLiteral("Deseja Realmente Excluir Toda a Lista de Ordenadores?"),
                           QStringLiteral("Ocorreram Problemas...\rO registro está sendo alterado por outro "
                                          "usuário neste momento.\rTente de novo depois que ele gravar ou "
                                          "cancelar a alteração.")}));
    EXPECT_EQ(coluna(j.DBGrid1, 0), (QStringList{QStringLiteral("222"), QStringLiteral("333")}));
    dele.rollback();
    EXPECT_EQ(tabela().size(), 2) << "nada excluído";

    msgs.caixas.clear();
    j.BitExcluirTodos->click();
    EXPECT_TRUE(tabela().isEmpty());
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 0);
    ASSERT_EQ(msgs.caixas.size(), 2u);
    EXPECT_EQ(msgs.caixas[1].texto, QStringLiteral("Operação Realizada com Sucesso!"));
}

// Apagada ainda na tela, com a lista cheia e um registro em edição (o tradutor de erros termina o laço
// modal com a janela aberta e o menu a apaga): a grade sai antes da lista que ela lê. Até o fim da grade,
// qualquer pintura (um processEvents de uma caixa de mensagem durante a saída, por exemplo) lê a lista;
// aqui ela é lida no fim da grade. Na compilação com os sanitizadores, ler a lista já liberada derruba o
// teste.
TEST_F(TFrmAgPoliticoOrdenadorTest, ApagadaAindaNaTela)
{
    for (int i = 0; i < 40; ++i)
        ordenador(QStringLiteral("%1").arg(100 + i), QStringLiteral("02002"), QStringLiteral("NOME %1").arg(i));
    auto* j = new TFrmAgPoliticoOrdenador;
    ativa(*j);
    j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(20, 1));
    j->BitAlterar->click();
    QTest::keyClicks(j->DBEdit3, QStringLiteral(" ALTERADO"));
    ASSERT_TRUE(j->isVisible());

    QStringList lidos;
    QObject::connect(j->DBGrid1, &QObject::destroyed, [j, &lidos] {
        const Dataset& lista = j->cadastro.cdsLista;
        for (int i = 0; i < lista.quantidade(); ++i)
            lidos << lista.valor(i, 0).texto();
    });
    delete j;
    EXPECT_EQ(lidos.size(), 40);
    EXPECT_EQ(tabela().size(), 40) << "nada gravado";
}

// Depois de "&Ok" recusar a data inexistente, "&Cancelar" e "&Voltar" pelo atalho descartam sem conferir
// de novo: nenhuma caixa, a janela volta à consulta (ou fecha) e as teclas seguintes vão a ela.
TEST_F(TFrmAgPoliticoOrdenadorTest, CancelarOuVoltarDepoisDaDataRecusada)
{
    for (const Qt::Key atalho : {Qt::Key_C, Qt::Key_V}) {
        SCOPED_TRACE(atalho == Qt::Key_C ? "Cancelar" : "Voltar");
        soAna(Valor(QDate(2013, 3, 15)));
        msgs.caixas.clear();
        TFrmAgPoliticoOrdenador j;
        ativa(j);
        alteraPrimeira(j);
        j.EvDBDateEdit1->setFocus();
        QTest::keyClick(j.EvDBDateEdit1, Qt::Key_Home);
        QTest::keyClicks(j.EvDBDateEdit1, QStringLiteral("31022013"));
        acionaAtalho(j.EvDBDateEdit1, Qt::Key_O);
        ASSERT_EQ(msgs.caixas.size(), 1u) << "o \"&Ok\" recusa a data";
        ASSERT_EQ(QApplication::focusWidget(), j.EvDBDateEdit1);

        acionaAtalho(j.EvDBDateEdit1, atalho);
        QApplication::processEvents();
        EXPECT_EQ(msgs.caixas.size(), 1u) << "nenhuma caixa depois de descartar";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(tabela(), QStringList{QStringLiteral("111|02002|ANA|15.03.2013")});
        if (atalho == Qt::Key_C) {
            EXPECT_FALSE(j.emEdicao());
            EXPECT_TRUE(j.isVisible());
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->window(), &j) << "as teclas seguintes vão à janela";
            EXPECT_EQ(j.EvDBDateEdit1->displayText(), QStringLiteral("15/03/2013"));
        } else {
            EXPECT_FALSE(j.isVisible());
        }
    }
}
