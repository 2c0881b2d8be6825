/*
 * Lets the user pick the program that opens generated files and stores its path as a module
 * parameter. Each time the program shows the dialog, the stored path is loaded into edCaminho. The
 * "..." button fills that field from Qt's own file dialog. Salvar writes whatever the field holds
 * and confirms with a message. Nothing is stored until Salvar is pressed.
 */
#include "mapping/ui/TfrmCaminhoNotas.h"

#include "core/ui/EstiloPesquisa.h"
#include "mapping/ParametrosModulo.h"
#include "platform/app/Mensagem.h"
#include "platform/ui/DimensionaCaixaArquivo.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TfrmCaminhoNotas* frmCaminhoNotas = nullptr;

namespace {
const QString kTitulo = QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos");
const QString kNota = QStringLiteral(
    "Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\n"
    "para visualizar o arquivo basta dar um duplo clique no arquivo desejado\n"
    "\n"
    "Ex: /usr/bin/gedit");
} // namespace

TfrmCaminhoNotas::TfrmCaminhoNotas(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCaminhoNotas"));
    setWindowTitle(kTitulo);
    resize(556, 165);

    pTitulo = new QLabel(kTitulo, this);
    pTitulo->setObjectName(QStringLiteral("pTitulo"));
    pTitulo->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3);"
        " color: white; font-weight: bold; padding: 3px;"));
    // An ignored horizontal size lets the long title be cut short instead of forcing the dialog to
    // grow wider.
    pTitulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    GroupBox1 = new QGroupBox(QStringLiteral(" Salvo Arquivos em: "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    edCaminho = new QLineEdit(GroupBox1);
    edCaminho->setObjectName(QStringLiteral("edCaminho"));
    btnAbrir = new QToolButton(GroupBox1);
    btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    btnAbrir->setText(QStringLiteral("..."));
    auto* grupo = new QHBoxLayout(GroupBox1);
    grupo->setContentsMargins(8, 2, 8, 4);
    grupo->addWidget(edCaminho, 1);
    grupo->addWidget(btnAbrir);

    lblNota = new QLabel(kNota, this);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setStyleSheet(QStringLiteral("color: blue;"));

    btnOK = new QPushButton(QStringLiteral("&Salvar"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // With autoDefault off, pressing Enter in the path field does not save.
    btnOK->setAutoDefault(false);
    auto* linha = new QHBoxLayout;
    linha->addWidget(GroupBox1, 1);
    // The Salvar button lines up with the bottom edge of the group box next to it.
    linha->addWidget(btnOK, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(pTitulo);
    layout->addLayout(linha);
    layout->addWidget(lblNota);

    // Os programas não têm extensão própria aqui: "Aplicativos" mostra as pastas e todos os arquivos. Um
    // filtro de permissão não serve: o modelo da caixa esconde por ele tudo o que se pode ler, pastas e
    // programas também.
    OpenDialog1 = new QFileDialog(this, kTitulo);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    // Qt's own dialog is used, and its model applies the directory filter set below.
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    // Only one file that already exists can be accepted, so a folder or a typed new name is
    // rejected.
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setNameFilter(QStringLiteral("Aplicativos (*)"));
    OpenDialog1->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    DimensionaCaixaArquivo(*OpenDialog1);

    connect(btnAbrir, &QToolButton::clicked, this, &TfrmCaminhoNotas::btnAbrirClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnOKClick);
}

void TfrmCaminhoNotas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Shows the system starts are skipped, so restoring the window does not overwrite a path being
    // edited.
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    // Each show reloads the stored path, which drops any unsaved text from an earlier showing.
    edCaminho->setText(parametrosmodulo::leEditor());
}

void TfrmCaminhoNotas::btnAbrirClick()
{
    // Cancelling leaves the field unchanged.
    if (OpenDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList escolhidos = OpenDialog1->selectedFiles();
    if (!escolhidos.isEmpty())
        edCaminho->setText(QDir::toNativeSeparators(escolhidos.first()));
}

void TfrmCaminhoNotas::btnOKClick()
{
    // The field's text is passed on as it stands, even when empty.
    parametrosmodulo::gravaEditor(edCaminho->text());
    mensagem::mostra(msgparametros::kTitulo, msgparametros::kSalvo, mensagem::Icone::Informacao);
}
