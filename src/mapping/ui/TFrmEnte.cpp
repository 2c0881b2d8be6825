/*
 * Dialog for the module's configuration values, read with parametrosmodulo::leEnte on each
 * program-requested show and written back with parametrosmodulo::gravaEnte. Only the licitação
 * checkbox is visible. The three hidden line edits carry the other values from the read to the
 * write unchanged. Salvar writes all four and shows a confirmation without closing the dialog,
 * while Voltar closes with reject and writes nothing.
 */
#include "mapping/ui/TFrmEnte.h"

#include "platform/app/Mensagem.h"
#include "core/ui/EstiloPesquisa.h"
#include "mapping/ParametrosModulo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmEnte* FrmEnte = nullptr;

// CustomizeWindowHint with WindowTitleHint and no WindowCloseButtonHint gives a title bar without
// a close button.
TFrmEnte::TFrmEnte(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmEnte"));
    setWindowTitle(QStringLiteral("Parâmetros de Configuração ..."));
    // Fixed size, so the dialog cannot be resized.
    setFixedSize(429, 162);

    pTitulo = new QLabel(QStringLiteral("  Parâmetros de Configuração ..."), this);
    pTitulo->setObjectName(QStringLiteral("pTitulo"));
    pTitulo->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3);"
        " color: white; font-weight: bold; padding: 6px;"));

    GroupBox1 = new QGroupBox(QStringLiteral("..:: Parâmetros de Licitação ::.."), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    chLicita = new QCheckBox(QStringLiteral("Usar Cadastro de Licitação do Módulo VOR-ER"), GroupBox1);
    chLicita->setObjectName(QStringLiteral("chLicita"));
    auto* grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(chLicita);

    // Fora da área visível: a janela lê e regrava estas chaves sem mostrá-las.
    edEnte = new QLineEdit(this);
    edEnte->setObjectName(QStringLiteral("edEnte"));
    edReceita = new QLineEdit(this);
    edReceita->setObjectName(QStringLiteral("edReceita"));
    edDespesa = new QLineEdit(this);
    edDespesa->setObjectName(QStringLiteral("edDespesa"));
    for (QLineEdit* e : {edEnte, edReceita, edDespesa})
        e->hide();

    btnOK = new QPushButton(QStringLiteral("&Salvar"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btncancelar = new QPushButton(QStringLiteral("&Voltar"), this);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setAutoDefault(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pTitulo);
    layout->addWidget(GroupBox1);
    layout->addStretch();
    layout->addLayout(rodape);

    connect(btnOK, &QPushButton::clicked, this, &TFrmEnte::btnOKClick);
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmEnte::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A window-system show, such as a restore, does not reread the values, so an unsaved checkbox
    // change survives it.
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    FormShow();
}

void TFrmEnte::FormShow()
{
    // All four controls are refilled from the stored values, discarding anything changed since the
    // last show.
    const ParametrosEnte p = parametrosmodulo::leEnte();
    edEnte->setText(p.enteTrans);
    edReceita->setText(p.receitaExtra);
    edDespesa->setText(p.despesaExtra);
    chLicita->setChecked(p.licitacao);
}

void TFrmEnte::btnOKClick()
{
    // The hidden edits are written back with the text they got in FormShow, so these three keys
    // are saved as they were read.
    parametrosmodulo::gravaEnte({chLicita->isChecked(), edEnte->text(), edReceita->text(), edDespesa->text()});
    mensagem::mostra(msgparametros::kTitulo, msgparametros::kSalvo, mensagem::Icone::Informacao);
}
