/*
 * A folder picker: a tree over a file system model filtered to folders and drives, and a status
 * bar label holding the current folder with a trailing separator. Buttons create or delete a
 * folder, confirm the choice or leave. Every action reads the folder back from that label through
 * selecao, which RzShellTree1Change refreshes whenever the tree's current item changes or
 * selecionaPasta moves it. Confirming checks that the folder exists, copies it into
 * DiretorioSelecionado and ends with result 1; leaving clears it and rejects.
 */
#include "sagres_export/ui/TfrmOpenDiretorio.h"

#include "platform/app/Mensagem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString kInvalido = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");
const QString kNomeInvalido = QStringLiteral(
    "Nome de Pasta Inválido!\rDigite Só o Nome da Pasta, Sem \"/\" ou \"\\\", e Diferente de \".\" e \"..\".");

// Mensagem simples: o título do programa, sem ícone.
void avisa(const QString& texto)
{
    mensagem::mostra(QCoreApplication::applicationName(), texto, mensagem::Icone::Nenhum);
}

bool pastaExiste(const QString& pasta)
{
    // Empty text counts as no folder and is rejected before the file system is queried.
    return !pasta.isEmpty() && QFileInfo(pasta).isDir();
}

// O nome de uma pasta nova é um nome só: sem separador, e nem "." nem "..", que sairiam da seleção.
bool nomeSimples(const QString& nome)
{
    const QString t = nome.trimmed();
    // Emptiness and the dot names are tested on the trimmed text, so " .. " is rejected, while the
    // separator tests look at the text as given.
    return !t.isEmpty() && t != u"." && t != u".." && !nome.contains(u'/') && !nome.contains(u'\\');
}

} // namespace

TfrmOpenDiretorio::TfrmOpenDiretorio(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOpenDiretorio"));
    setWindowTitle(QStringLiteral("Selecione o Diretório"));
    resize(452, 389);

    BitNovaPasta = new QPushButton(QStringLiteral("Nova Pasta"), this);
    BitNovaPasta->setObjectName(QStringLiteral("BitNovaPasta"));
    BitDeletePasta = new QPushButton(QStringLiteral("Deletar Pasta"), this);
    BitDeletePasta->setObjectName(QStringLiteral("BitDeletePasta"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(BitNovaPasta);
    topo->addWidget(BitDeletePasta);
    topo->addStretch();

    m_modelo = new QFileSystemModel(this);
    // Only folders and drives are listed, without the . and .. entries, since no file can be
    // chosen.
    m_modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_modelo->setRootPath(QDir::rootPath());
    RzShellTree1 = new QTreeView(this);
    RzShellTree1->setObjectName(QStringLiteral("RzShellTree1"));
    RzShellTree1->setModel(m_modelo);
    // Hides the size, type and date columns, leaving only names.
    for (int c = 1; c < m_modelo->columnCount(); ++c)
        RzShellTree1->hideColumn(c);
    RzShellTree1->header()->hide();
    // The root index is the parent of the file system root, so the root itself appears as a
    // top-level item.
    RzShellTree1->setRootIndex(m_modelo->index(QDir::rootPath()).parent());
    // Começa mostrando a pasta pessoal, sem escolhê-la.
    const QModelIndex pessoal = m_modelo->index(QDir::homePath());
    RzShellTree1->expand(pessoal);
    RzShellTree1->scrollTo(pessoal);

    BitOk = new QPushButton(QStringLiteral("Selecionar"), this);
    BitOk->setObjectName(QStringLiteral("BitOk"));
    BitOk->setDefault(true);
    BitCancelar = new QPushButton(QStringLiteral("Sair"), this);
    BitCancelar->setObjectName(QStringLiteral("BitCancelar"));
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(BitOk);
    baixo->addWidget(BitCancelar);

    RzStatusBar1 = new QStatusBar(this);
    RzStatusBar1->setObjectName(QStringLiteral("RzStatusBar1"));
    RzStatusBar1->setSizeGripEnabled(false);
    // The only record of the chosen folder; selecao returns its text.
    m_selecao = new QLabel(RzStatusBar1);
    RzStatusBar1->addWidget(m_selecao, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(RzShellTree1, 1);
    layout->addLayout(baixo);
    layout->addWidget(RzStatusBar1);

    // The label follows currentChanged rather than clicks, so keyboard moves update it too.
    connect(RzShellTree1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfrmOpenDiretorio::RzShellTree1Change);
    connect(BitNovaPasta, &QPushButton::clicked, this, &TfrmOpenDiretorio::BitNovaPastaClick);
    connect(BitDeletePasta, &QPushButton::clicked, this, &TfrmOpenDiretorio::BitDeletePastaClick);
    connect(BitOk, &QPushButton::clicked, this, &TfrmOpenDiretorio::BitOkClick);
    connect(BitCancelar, &QPushButton::clicked, this, &TfrmOpenDiretorio::BitCancelarClick);
}

QString TfrmOpenDiretorio::selecao() const
{
    return m_selecao->text();
}

void TfrmOpenDiretorio::selecionaPasta(const QString& pasta)
{
    const QModelIndex indice = m_modelo->index(pasta);
    RzShellTree1->setCurrentIndex(indice);
    RzShellTree1->scrollTo(indice);
    // Called directly because setCurrentIndex on an index that is already current emits no change,
    // and the label would stay stale.
    RzShellTree1Change();
}

void TfrmOpenDiretorio::RzShellTree1Change()
{
    const QModelIndex atual = RzShellTree1->currentIndex();
    QString pasta = atual.isValid() ? m_modelo->filePath(atual) : QString();
    // Adds the platform separator unless one is already there, so "/dados" becomes "/dados/" while
    // "/" stays as it is; criaPasta relies on this to append a name directly.
    if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += QDir::separator();
    m_selecao->setText(pasta);
}

void TfrmOpenDiretorio::criaPasta(const QString& nome)
{
    // Sem pasta escolhida a nova iria para a pasta de trabalho do programa.
    if (selecao() == u"\\" || !pastaExiste(selecao())) {
        avisa(kInvalido);
        return;
    }
    if (!nomeSimples(nome)) {
        avisa(kNomeInvalido);
        return;
    }
    // Plain concatenation works because the selection always ends with a separator.
    const QString pasta = selecao() + nome;
    if (pastaExiste(pasta)) {
        avisa(QStringLiteral("Diretório Já Existe!"));
    } else if (!QDir().mkdir(pasta)) {
        avisa(QStringLiteral("Não foi possível criar a pasta ") + pasta + u'.');
    }
    // Rewrites the label from the tree's current item, which creating a child does not move.
    RzShellTree1Change();
}

void TfrmOpenDiretorio::BitNovaPastaClick()
{
    const QString proposto = QStringLiteral("Nova Pasta");
    bool ok = false;
    QString nome = QInputDialog::getText(this, QStringLiteral("Nova Pasta"), QStringLiteral("Digite o Nome:"),
                                         QLineEdit::Normal, proposto, &ok);
    // Cancelar a pergunta vale o nome proposto.
    if (!ok)
        nome = proposto;
    criaPasta(nome);
}

void TfrmOpenDiretorio::BitDeletePastaClick()
{
    const QString pasta = selecao();
    if (!pastaExiste(pasta)) {
        avisa(kInvalido);
        return;
    }
    // Só uma pasta vazia sai; a falha não é avisada.
    QDir().rmdir(pasta);
}

void TfrmOpenDiretorio::BitOkClick()
{
    const QString pasta = selecao();
    // The same checks as in criaPasta; done(1) gives the result code the caller's callback treats
    // as a confirmed choice.
    if (pasta == u"\\" || !pastaExiste(pasta)) {
        avisa(kInvalido);
        return;
    }
    DiretorioSelecionado = pasta;
    done(1);
}

void TfrmOpenDiretorio::BitCancelarClick()
{
    // Cleared so the caller's callback, which ignores the result code, finds no folder.
    DiretorioSelecionado.clear();
    reject();
}
