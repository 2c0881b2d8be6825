/*
 * Supplies building blocks for mapping dialogs: a teal title strip, a grid named DBGrid1, footer
 * buttons without auto-default, a help button, and monta, which stacks them top to bottom. On each
 * programmatic show the dialog is centred and FormShow is called.
 */
#include "mapping/ui/JanelaMapeamento.h"

#include "core/ui/EstiloPesquisa.h"
#include "platform/ui/GradeDataset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

JanelaMapeamento::JanelaMapeamento(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

QString JanelaMapeamento::estiloFaixa()
{
    return QStringLiteral("background: #008080; color: white; font-weight: bold; padding: 4px;");
}

QLabel* JanelaMapeamento::faixaTitulo(const QString& texto)
{
    auto* titulo = new QLabel(texto, this);
    titulo->setStyleSheet(estiloFaixa());
    return titulo;
}

GradeDataset* JanelaMapeamento::novaGrade()
{
    auto* grade = new GradeDataset(this);
    grade->setObjectName(QStringLiteral("DBGrid1"));
    return grade;
}

QPushButton* JanelaMapeamento::botaoRodape(const QString& texto, const QString& nome)
{
    auto* botao = new QPushButton(texto, this);
    botao->setObjectName(nome);
    // Turning off auto-default keeps Enter from triggering a footer button.
    botao->setAutoDefault(false);
    return botao;
}

QToolButton* JanelaMapeamento::botaoAjuda()
{
    auto* botao = new QToolButton(this);
    botao->setObjectName(QStringLiteral("spHelp"));
    botao->setText(QStringLiteral("?"));
    botao->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    return botao;
}

void JanelaMapeamento::monta(QLabel* titulo, GradeDataset* grade, QHBoxLayout* rodape, QWidget* situacao)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(grade, 1);
    // The status widget is optional; when it is null the footer sits right under the grid.
    if (situacao)
        layout->addWidget(situacao);
    layout->addLayout(rodape);
}

void JanelaMapeamento::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // There is no first-show guard, so every programmatic show after a hide centres the window and
    // runs FormShow again.
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    FormShow();
}
