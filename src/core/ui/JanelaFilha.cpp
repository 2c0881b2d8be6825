#include "core/ui/JanelaFilha.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

JanelaFilha::JanelaFilha(QWidget* parent)
    : QWidget(parent), m_rolagem(new QScrollArea(this)), m_conteudo(new QWidget)
{
    m_rolagem->setObjectName(QStringLiteral("rolagemFormulario"));
    m_rolagem->setFrameShape(QFrame::NoFrame);
    m_rolagem->setWidgetResizable(true);
    // Sem o foco, as setas e o que se digita nunca vão para a área (que rolaria o formulário).
    m_rolagem->setFocusPolicy(Qt::NoFocus);
    m_rolagem->viewport()->setFocusPolicy(Qt::NoFocus);
    m_conteudo->setObjectName(QStringLiteral("conteudoFormulario"));
    m_rolagem->setWidget(m_conteudo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rolagem);
    // O foco chega pelo Tab, pelo Enter, por um clique ou pelo programa (a mensagem de um campo vazio).
    m_focoMudou = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && m_conteudo->isAncestorOf(agora))
            mostraNaRolagem(agora);
    });
}

JanelaFilha::~JanelaFilha()
{
    // O foco que passa de um controle a outro enquanto os filhos saem não rola mais nada.
    disconnect(m_focoMudou);
}

void JanelaFilha::closeEvent(QCloseEvent* evento)
{
    if (podeFechar())
        evento->accept();
    else
        evento->ignore();
}

void JanelaFilha::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (m_focoInicial || evento->spontaneous())
        return;
    m_focoInicial = true;
    if (QWidget* primeiro = primeiroControle())
        primeiro->setFocus(Qt::OtherFocusReason);
}

QWidget* JanelaFilha::primeiroControle() const
{
    for (QWidget* w = m_conteudo->nextInFocusChain(); w && w != m_conteudo; w = w->nextInFocusChain()) {
        if (m_conteudo->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(m_conteudo) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

void JanelaFilha::mostraNaRolagem(QWidget* controle)
{
    const QSize vista = m_rolagem->viewport()->size();
    const auto noConteudo = [this](const QWidget* w) {
        return QRect(w->mapTo(m_conteudo, QPoint(0, 0)), w->size());
    };
    QRect alvo = noConteudo(controle);
    // Com ele, o título do seu grupo (o grupo inteiro quando cabe), para o usuário saber o que preenche.
    for (QWidget* p = controle->parentWidget(); p && p != m_conteudo; p = p->parentWidget()) {
        if (auto* grupo = qobject_cast<QGroupBox*>(p)) {
            const QRect inteiro = noConteudo(grupo) | alvo;
            const QRect titulo(inteiro.topLeft(), alvo.bottomRight());
            if (inteiro.width() <= vista.width() && inteiro.height() <= vista.height())
                alvo = inteiro;
            else if (titulo.width() <= vista.width() && titulo.height() <= vista.height())
                alvo = titulo;
            break;
        }
    }
    // O canto de cima à esquerda vence quando o alvo é maior que a área.
    const auto rola = [](QScrollBar* barra, int inicio, int fim, int tamanho) {
        int valor = barra->value();
        if (fim > valor + tamanho)
            valor = fim - tamanho;
        if (inicio < valor)
            valor = inicio;
        barra->setValue(valor);
    };
    rola(m_rolagem->horizontalScrollBar(), alvo.left(), alvo.right() + 1, vista.width());
    rola(m_rolagem->verticalScrollBar(), alvo.top(), alvo.bottom() + 1, vista.height());
}
