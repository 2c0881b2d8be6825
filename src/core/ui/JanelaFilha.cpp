#include "core/ui/JanelaFilha.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

JanelaFilha::JanelaFilha(QWidget* parent)
    : QWidget(parent), m_rolagem(new QScrollArea(this)), m_conteudo(new QWidget)
{
    m_rolagem->setObjectName(QStringLiteral("rolagemFormulario"));
    m_rolagem->setFrameShape(QFrame::NoFrame);
    m_rolagem->setWidgetResizable(true);
    m_conteudo->setObjectName(QStringLiteral("conteudoFormulario"));
    m_rolagem->setWidget(m_conteudo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rolagem);
}

void JanelaFilha::closeEvent(QCloseEvent* evento)
{
    if (podeFechar())
        evento->accept();
    else
        evento->ignore();
}
