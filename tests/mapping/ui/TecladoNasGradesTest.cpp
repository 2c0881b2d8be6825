#include "mapping/ui/TFSagresUnidade.h"
#include "mapping/ui/TFrmPropostas.h"
#include "mapping/ui/TfrmContaCorrentePI.h"

#include "core/BaseDados.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"
#include "platform/ui/TecladoAplicacao.h"

#include "Atalho.h"
#include "TesteComModuloDados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>

// O teclado nas células das grades das janelas, tecla a tecla como o usuário, até o que a gravação pelo
// atalho do botão deixa na base: as células de lista não mudam de item sem que ele seja escolhido, e o
// texto que uma célula recusa volta selecionado, para ser digitado por cima.

namespace {

class TecladoNasGradesTest : public TesteComModuloDados
{
protected:
    TecladoNasGradesTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true})
    {
        TecladoAplicacao::instala();
    }

    static void ativa(QWidget& janela)
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    /// A tecla vai aonde o usuário a manda: à lista aberta, senão ao controle com o foco.
    static void tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {})
    {
        QWidget* alvo = QApplication::activePopupWidget();
        if (alvo && alvo->focusWidget())
            alvo = alvo->focusWidget();
        if (!alvo)
            alvo = QApplication::focusWidget();
        ASSERT_NE(alvo, nullptr);
        QTest::keyClick(alvo, tecla, modificadores);
    }

    /// O texto tecla a tecla no controle com o foco (a primeira, sobre a célula, abre o editor dela).
    static void digita(const QString& texto)
    {
        for (const QChar c : texto)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }

    /// A lista aberta do editor da célula, ou nulo.
    static QComboBox* listaAberta(const GradeDataset& grade, const QModelIndex& celula)
    {
        auto* lista = qobject_cast<QComboBox*>(grade.indexWidget(celula));
        return lista && lista->view()->isVisible() ? lista : nullptr;
    }

    /// A linha do dataset da grade cujo campo tem o texto (-1 se não há).
    static int linha(const GradeDataset& grade, const QString& campo, const QString& texto)
    {
        const Dataset& d = grade.modelo()->dataset();
        for (int r = 0; r < d.quantidade(); ++r) {
            if (d.valor(r, d.indiceCampo(campo)).texto().trimmed() == texto)
                return r;
        }
        return -1;
    }

    static QString le(const QString& sql, const QString& chave)
    {
        const Valor v = dm->Conexao.consulta(sql, {chave}).valor(0, 0);
        if (std::holds_alternative<QDate>(v.dado()))
            return v.data().toString(QStringLiteral("dd.MM.yyyy"));
        return v.texto().trimmed();
    }

    /// Uma janela de grade, a célula onde as teclas começam e como a gravação é lida.
    struct Janela
    {
        const char* nome;
        std::function<std::unique_ptr<QDialog>()> cria;
        QString coluna;   // o campo da célula
        QString chave;    // o campo que acha a linha
        QString linha;    // o valor dele na linha (vazio: a primeira)
        Qt::Key atalho;   // o do botão que grava
        QString sucesso;  // a caixa da gravação
        QString consulta; // o valor gravado da linha, pela chave
    };

    static Janela propostas(const QString& coluna, const QString& documento, const QString& consulta)
    {
        return {"propostas",
                [] {
                    auto j = std::make_unique<TFrmPropostas>();
                    j->EMPRESA = 1;
                    j->NUMERO = QStringLiteral("00012/2013");
                    j->MODALIDADE = QStringLiteral("1 - Concorrência");
                    return j;
                },
                coluna,
                QStringLiteral("DOCUMENTO"),
                documento,
                Qt::Key_S,
                QStringLiteral("Operação Concluída Com Sucesso!"),
                consulta};
    }

    static Janela unidades(const QString& coluna, const QString& consulta)
    {
        return {"unidades orçamentárias",
                [] { return std::make_unique<TFSagresUnidade>(); },
                coluna,
                QStringLiteral("CODLO"),
                QStringLiteral("02002"),
                Qt::Key_O,
                QStringLiteral("Alteração Salva Com Sucesso!"),
                consulta};
    }

    GravadorMensagens msgs;
};

} // namespace

// Em toda célula de lista: o item escolhido na lista aberta pelo Enter vai ao registro e fecha o editor, e
// as setas seguintes mudam de linha; o Tab que chega à célula não abre a lista. Gravado pelo atalho, o
// valor que havia continua na base (a proposta vencedora continua vencedora).
TEST_F(TecladoNasGradesTest, SetasNaCelulaDeListaMudamDeLinhaENaoDeItem)
{
    const QString sqlSituacao =
        QStringLiteral("SELECT SITUACAO FROM VEZOV_PROPOSTA WHERE NUMERO = '00012/2013' AND DOCUMENTO = ?");
    const QString sqlTipo = QStringLiteral("SELECT CODTCE FROM TABUNIDADE WHERE CODLO = ?");
    const Janela janelas[] = {
        propostas(QStringLiteral("SITUACAO"), QStringLiteral("56.789.012/0001-34"), sqlSituacao),
        unidades(QStringLiteral("CODTCE"), sqlTipo),
    };
    const struct
    {
        const char* nome;
        /// As teclas, com a célula de lista atual, ou a anterior quando `antes`.
        std::function<void(GradeDataset&, const QModelIndex&)> digita;
        bool antes;
        int deslocamento; // da linha atual
    } sequencias[] = {
        {"F2, Enter, seta para baixo",
         [](GradeDataset& g, const QModelIndex& c) {
             tecla(Qt::Key_F2);
             ASSERT_NE(listaAberta(g, c), nullptr) << "F2 abre a lista";
             tecla(Qt::Key_Return);
             EXPECT_EQ(g.indexWidget(c), nullptr) << "o Enter escolhe e fecha o editor";
             tecla(Qt::Key_Down);
         },
         false, 1},
        {"F2, Enter, seta para cima",
         [](GradeDataset& g, const QModelIndex& c) {
             tecla(Qt::Key_F2);
             ASSERT_NE(listaAberta(g, c), nullptr) << "F2 abre a lista";
             tecla(Qt::Key_Return);
             tecla(Qt::Key_Up);
         },
         false, -1},
        {"Tab do editor da célula anterior, seta para baixo",
         [](GradeDataset& g, const QModelIndex& anterior) {
             g.edit(anterior);
             ASSERT_NE(QApplication::focusWidget(), &g) << "o editor da célula anterior";
             tecla(Qt::Key_Tab);
             const QModelIndex c = anterior.siblingAtColumn(anterior.column() + 1);
             EXPECT_EQ(g.currentIndex(), c);
             EXPECT_EQ(g.indexWidget(c), nullptr) << "o Tab não abre a lista";
             tecla(Qt::Key_Down);
         },
         true, 1},
        {"Tab da célula anterior, seta para baixo",
         [](GradeDataset& g, const QModelIndex& anterior) {
             tecla(Qt::Key_Tab);
             EXPECT_EQ(g.currentIndex(), anterior.siblingAtColumn(anterior.column() + 1));
             tecla(Qt::Key_Down);
         },
         true, 1},
    };
    for (const Janela& j : janelas) {
        for (const auto& s : sequencias) {
            SCOPED_TRACE(std::string(j.nome) + ": " + s.nome);
            msgs.caixas.clear();
            const QString antes = le(j.consulta, j.linha);
            ASSERT_FALSE(antes.isEmpty());
            std::unique_ptr<QDialog> janela = j.cria();
            ativa(*janela);
            auto* grade = janela->findChild<GradeDataset*>();
            ASSERT_NE(grade, nullptr);
            const int coluna = grade->modelo()->colunaDoCampo(j.coluna);
            const int r = linha(*grade, j.chave, j.linha);
            ASSERT_GT(r, 0);
            ASSERT_LT(r, grade->model()->rowCount() - 1);
            const QModelIndex celula = grade->model()->index(r, coluna);
            const QString mostrado = celula.data().toString();
            grade->setFocus();
            const QModelIndex inicio = s.antes ? celula.siblingAtColumn(coluna - 1) : celula;
            grade->setCurrentIndex(inicio);
            s.digita(*grade, inicio);
            EXPECT_EQ(listaAberta(*grade, celula), nullptr);
            EXPECT_EQ(grade->currentIndex().row(), r + s.deslocamento);
            EXPECT_EQ(grade->modelo()->dataset().registro(), r + s.deslocamento + 1);
            EXPECT_EQ(grade->model()->index(r, coluna).data().toString(), mostrado);

            acionaAtalho(QApplication::focusWidget(), j.atalho);
            ASSERT_FALSE(msgs.caixas.empty()) << "gravou";
            EXPECT_EQ(msgs.caixas.back().texto, j.sucesso);
            EXPECT_EQ(le(j.consulta, j.linha), antes);
        }
    }
}

// O texto que a célula recusa (valor negativo, número que não cabe, data que não existe) volta a ela todo
// selecionado: o que se digita depois do aviso toma o lugar dele, e é o que vai à base.
TEST_F(TecladoNasGradesTest, TextoRecusadoVoltaSelecionadoParaSerDigitadoPorCima)
{
    Janela contas{"contas correntes",
                  [] {
                      dm->CdsEntidade.abre();
                      return std::make_unique<TfrmContaCorrentePI>();
                  },
                  QStringLiteral("DT_INSERIR"),
                  QStringLiteral("CONTA"),
                  QString(), // a primeira linha
                  Qt::Key_S,
                  QStringLiteral("Informações Salvas Com Sucesso!"),
                  QStringLiteral("SELECT DT_INSERIR FROM DESCON WHERE CONTA = ?")};
    const struct
    {
        Janela janela;
        QString recusado;
        QString aviso; // o começo da caixa
        QString digitado;
        QString gravado;
    } casos[] = {
        {propostas(QStringLiteral("VALOR"), QStringLiteral("12.345.678/0001-90"),
                   QStringLiteral("SELECT VALOR FROM VEZOV_PROPOSTA WHERE NUMERO = '00012/2013' AND "
                                  "DOCUMENTO = ?")),
         QStringLiteral("-5"), QStringLiteral("\"VALOR\" não aceita valor negativo."), QStringLiteral("7"),
         QStringLiteral("7")},
        {unidades(QStringLiteral("CODAUDESP"),
                  QStringLiteral("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = ?")),
         QStringLiteral("99999999999"),
         QStringLiteral("O valor \"99999999999\" não cabe em \"Env. SAGRES\"."), QStringLiteral("12"),
         QStringLiteral("12")},
        {contas, QStringLiteral("31022013"), QStringLiteral("A data 31/02/2013 em "),
         QStringLiteral("28022013"), QStringLiteral("28.02.2013")},
    };
    for (const auto& c : casos) {
        const Janela& j = c.janela;
        SCOPED_TRACE(std::string(j.nome) + ": " + c.recusado.toStdString());
        msgs.caixas.clear();
        std::unique_ptr<QDialog> janela = j.cria();
        ativa(*janela);
        auto* grade = janela->findChild<GradeDataset*>();
        ASSERT_NE(grade, nullptr);
        const int r = j.linha.isEmpty() ? 0 : linha(*grade, j.chave, j.linha);
        ASSERT_GE(r, 0);
        const Dataset& d = grade->modelo()->dataset();
        const QString chave = d.valor(r, d.indiceCampo(j.chave)).texto().trimmed();
        grade->setFocus();
        grade->setCurrentIndex(grade->model()->index(r, grade->modelo()->colunaDoCampo(j.coluna)));

        digita(c.recusado);
        tecla(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !msgs.caixas.empty(); }));
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_TRUE(msgs.caixas[0].texto.startsWith(c.aviso)) << msgs.caixas[0].texto.toStdString();
        QApplication::processEvents();

        digita(c.digitado);
        acionaAtalho(QApplication::focusWidget(), j.atalho);
        EXPECT_EQ(msgs.caixas.back().texto, j.sucesso);
        EXPECT_EQ(msgs.caixas.size(), 2u) << "nenhuma outra recusa";
        EXPECT_EQ(le(j.consulta, chave), c.gravado);
    }
}
