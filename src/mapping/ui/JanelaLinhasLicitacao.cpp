/*
 * Builds the dialog for the lines of one bid and defers loading until the first programmatic show.
 * At that point the key (EMPRESA, NUMERO, MODALIDADE) set by the opener goes into the read-only
 * boxes and into the subclass's abre. Saving runs the subclass's salva and then reloads the model
 * so the grid shows what was stored. Voltar rejects the dialog.
 */
#include "mapping/ui/JanelaLinhasLicitacao.h"

#include "core/BaseDados.h"

#include "core/TrataErros.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/GradeDataset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

JanelaLinhasLicitacao::JanelaLinhasLicitacao(QWidget* owner, const QString& nome, const QString& titulo,
                                             const QSize& tamanho)
    : QDialog(owner), edLicitacao(new QLineEdit(this)), edModalidade(new QLineEdit(this)),
      GridPro(new GradeDataset(this)), btnOK(new QPushButton(QStringLiteral("&Salvar"), this)),
      btncancelar(new QPushButton(QStringLiteral("&Voltar"), this))
{
    // The shared connection is closed as soon as the window is built, before any data for it is
    // opened.
    licitacao::fechaConexao(dm->Conexao);
    setObjectName(nome);
    setWindowTitle(titulo);
    resize(tamanho);
    edLicitacao->setObjectName(QStringLiteral("edLicitacao"));
    edModalidade->setObjectName(QStringLiteral("edModalidade"));
    edLicitacao->setEnabled(false);
    edModalidade->setEnabled(false);
    GridPro->setObjectName(QStringLiteral("GridPro"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setAutoDefault(false);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Licitação: ")));
    cabecalho->addWidget(edLicitacao);
    cabecalho->addWidget(new QLabel(QStringLiteral("Modalidade: ")));
    cabecalho->addWidget(edModalidade, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btncancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addWidget(GridPro, 1);
    layout->addLayout(botoes);

    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(btncancelar, this, [this] { reject(); });
}

void JanelaLinhasLicitacao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous shows, such as restoring from minimized, and any later show are ignored, so
    // centring and abre happen only once.
    if (evento->spontaneous() || m_aberta)
        return;
    m_aberta = true;
    if (const QScreen* tela = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->geometry().center());
        move(r.topLeft());
    }
    edLicitacao->setText(NUMERO);
    edModalidade->setText(MODALIDADE);
    // The key must already be set: if the window is shown first, abre receives 0 and empty
    // strings.
    m_modelo = abre(ChaveLicitacao{EMPRESA, NUMERO, MODALIDADE});
    // Edit errors raised by the model are passed to TrataErro.
    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
}

void JanelaLinhasLicitacao::btnOKClick()
{
    // Before the first show there is no model, so the button does nothing.
    if (!m_modelo)
        return;
    salva();
    // salva returns nothing, so the reload always follows it, whatever it stored.
    m_modelo->recarrega();
}
