/*
 * Exercises the folder-picker dialog by calling its slots and helpers directly, without real
 * clicks. Each test selects a folder with selecionaPasta, calls BitOkClick, BitCancelarClick,
 * criaPasta, BitNovaPastaClick or BitDeletePastaClick, and checks three things: the filesystem,
 * the dialog result and the message boxes captured by a GravadorMensagens. Each test works inside
 * its own QTemporaryDir, so the folders it creates disappear when it ends. The GravadorMensagens
 * is built before the dialog so that every box the dialog shows is recorded.
 */
#include "sagres_export/ui/TfrmOpenDiretorio.h"

#include "AmbienteTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kInvalido = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");

// Reduces the recorded boxes to their texts, in order, so one QStringList comparison also fails
// when an extra box appeared.
QStringList textos(const GravadorMensagens& msgs)
{
    QStringList t;
    for (const auto& c : msgs.caixas)
        t << c.texto;
    return t;
}

} // namespace

TEST(TfrmOpenDiretorio, EscolheAPastaTerminadaPeloSeparador)
{
    GravadorMensagens msgs;
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + QStringLiteral("/saida");
    ASSERT_TRUE(QDir().mkpath(pasta));

    TfrmOpenDiretorio janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Selecione o Diretório"));
    EXPECT_EQ(janela.BitOk->text(), QStringLiteral("Selecionar"));
    EXPECT_EQ(janela.BitCancelar->text(), QStringLiteral("Sair"));

    // Sem nada escolhido na árvore, "Selecionar" recusa e a janela segue aberta.
    EXPECT_TRUE(janela.selecao().isEmpty());
    janela.BitOkClick();
    EXPECT_EQ(textos(msgs), QStringList{kInvalido});
    // A result of 0 means the dialog was not accepted, and a refused selection leaves
    // DiretorioSelecionado empty.
    EXPECT_EQ(janela.result(), 0);
    EXPECT_TRUE(janela.DiretorioSelecionado.isEmpty());

    janela.selecionaPasta(QDir::rootPath());
    // Any other folder gains a trailing separator, so "<tmp>/saida" becomes "<tmp>/saida/"; the
    // root already ends in one.
    EXPECT_EQ(janela.selecao(), QStringLiteral("/")) << "a raiz não ganha um segundo separador";

    janela.selecionaPasta(pasta);
    EXPECT_EQ(janela.selecao(), pasta + u'/');
    janela.BitOkClick();
    EXPECT_EQ(janela.result(), 1);
    EXPECT_EQ(janela.DiretorioSelecionado, pasta + u'/');

    // Cancelling clears DiretorioSelecionado even after an accepted choice, and the count of 1
    // shows only the earlier refusal produced a box.
    janela.BitCancelarClick();
    EXPECT_TRUE(janela.DiretorioSelecionado.isEmpty());
    EXPECT_EQ(msgs.caixas.size(), 1u);
}

TEST(TfrmOpenDiretorio, CriaERemovePastas)
{
    GravadorMensagens msgs;
    QTemporaryDir raiz;
    TfrmOpenDiretorio janela;
    janela.selecionaPasta(raiz.path());

    janela.criaPasta(QStringLiteral("Nova Pasta"));
    janela.selecionaPasta(raiz.path() + QStringLiteral("/Nova Pasta"));
    janela.criaPasta(QStringLiteral("Sub"));
    EXPECT_TRUE(QFileInfo(raiz.path() + QStringLiteral("/Nova Pasta/Sub")).isDir());
    EXPECT_TRUE(msgs.caixas.empty());
    janela.selecionaPasta(raiz.path());
    // Creating a name that already exists as a folder in the selected folder yields exactly the
    // "Diretório Já Existe!" box.
    janela.criaPasta(QStringLiteral("Nova Pasta"));
    EXPECT_EQ(textos(msgs), QStringList{QStringLiteral("Diretório Já Existe!")});

    // Uma pasta com conteúdo fica, sem aviso; a vazia sai.
    janela.selecionaPasta(raiz.path() + QStringLiteral("/Nova Pasta"));
    janela.BitDeletePastaClick();
    EXPECT_TRUE(QFileInfo(raiz.path() + QStringLiteral("/Nova Pasta")).isDir());
    janela.selecionaPasta(raiz.path() + QStringLiteral("/Nova Pasta/Sub"));
    janela.BitDeletePastaClick();
    EXPECT_FALSE(QFileInfo::exists(raiz.path() + QStringLiteral("/Nova Pasta/Sub")));
    // The only box is still the earlier duplicate warning, so neither deletion showed a message.
    EXPECT_EQ(msgs.caixas.size(), 1u);
}

TEST(TfrmOpenDiretorio, NovaPastaPerguntaONomeECancelarUsaOProposto)
{
    GravadorMensagens msgs;
    QTemporaryDir raiz;
    TfrmOpenDiretorio janela;
    janela.selecionaPasta(raiz.path());

    // A pergunta: título, texto e nome proposto; cancelada, cria a pasta com o nome proposto.
    QString titulo, pergunta, proposto;
    QTimer espera;
    // BitNovaPastaClick blocks in the modal input dialog, so this timer, polling every 10 ms
    // inside that nested event loop, reads the dialog and rejects it; stopping the timer once a
    // visible QInputDialog is found makes it act only once.
    QObject::connect(&espera, &QTimer::timeout, &janela, [&] {
        auto* dialogo = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        espera.stop();
        titulo = dialogo->windowTitle();
        pergunta = dialogo->labelText();
        proposto = dialogo->textValue();
        dialogo->reject();
    });
    espera.start(10);
    janela.BitNovaPastaClick();
    EXPECT_EQ(titulo, QStringLiteral("Nova Pasta"));
    EXPECT_EQ(pergunta, QStringLiteral("Digite o Nome:"));
    EXPECT_EQ(proposto, QStringLiteral("Nova Pasta"));
    EXPECT_TRUE(QFileInfo(raiz.path() + QStringLiteral("/Nova Pasta")).isDir());
    EXPECT_TRUE(msgs.caixas.empty());

    // Um arquivo com o nome pedido não é uma pasta que já existe: a pasta não pode ser criada.
    QFile arquivo(raiz.path() + QStringLiteral("/relatorio"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    janela.criaPasta(QStringLiteral("relatorio"));
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(QStringLiteral("Não foi possível criar a pasta ")))
        << msgs.caixas[0].texto.toStdString();
    // The failed creation leaves the existing file in place as a file.
    EXPECT_TRUE(QFileInfo(arquivo.fileName()).isFile());
}

TEST(TfrmOpenDiretorio, NovaPastaPedePastaEscolhidaENomeSimples)
{
    const QString nomeInvalido = QStringLiteral(
        "Nome de Pasta Inválido!\rDigite Só o Nome da Pasta, Sem \"/\" ou \"\\\", e Diferente de \".\" e \"..\".");
    GravadorMensagens msgs;
    QTemporaryDir raiz;
    const QString base = raiz.path() + QStringLiteral("/saida");
    ASSERT_TRUE(QDir().mkpath(base));
    const QString trabalho = QDir::currentPath();
    QTemporaryDir pastaDeTrabalho;
    // Moves the working directory to an empty temporary folder so the test can see whether
    // anything is created relative to it; the original directory is restored at the end.
    QDir::setCurrent(pastaDeTrabalho.path());

    TfrmOpenDiretorio janela;
    // Sem pasta escolhida: nada é criado na pasta de trabalho do programa.
    janela.criaPasta(QStringLiteral("Nova Pasta"));
    EXPECT_EQ(textos(msgs), QStringList{kInvalido});
    EXPECT_TRUE(QDir(pastaDeTrabalho.path()).isEmpty());

    janela.selecionaPasta(base);
    const struct
    {
        QString nome;
        bool aceito;
    } casos[] = {{QStringLiteral("../fora"), false},  {QStringLiteral(".."), false},
                 {QStringLiteral("."), false},        {QStringLiteral("a/b"), false},
                 {QStringLiteral("a\\b"), false},      {QStringLiteral("   "), false},
                 {QString(), false},                  {QStringLiteral("Março 2013"), true},
                 {QStringLiteral("..pasta"), true}};
    // The recorder is cleared before each name so the comparison sees only that name's boxes;
    // "..pasta" shows only the exact names "." and ".." are refused, and "   " shows blank names
    // are refused too.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        msgs.caixas.clear();
        janela.criaPasta(c.nome);
        if (c.aceito) {
            EXPECT_TRUE(msgs.caixas.empty());
            EXPECT_TRUE(QFileInfo(base + u'/' + c.nome).isDir());
        } else {
            EXPECT_EQ(textos(msgs), QStringList{nomeInvalido});
        }
    }
    EXPECT_FALSE(QFileInfo::exists(raiz.path() + QStringLiteral("/fora")));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/a")));
    // After all cases the root holds only "saida", so no refused name such as "../fora" created
    // anything outside it.
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("saida")});
    QDir::setCurrent(trabalho);
}
