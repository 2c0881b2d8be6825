#include "platform/ui/TecladoAplicacao.h"

#include "platform/ui/EnterProximoControle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <vector>

namespace {

// Quais caracteres mostrados pela máscara recebem digitação (os outros são separadores fixos). Os
// modificadores de caixa (<, >, !) não ocupam posição; "\" torna literal o caractere seguinte.
std::vector<bool> posicoesDigitaveis(const QString& mascara)
{
    std::vector<bool> digitavel;
    bool literal = false;
    for (const QChar c : mascara) {
        if (literal) {
            digitavel.push_back(false);
            literal = false;
            continue;
        }
        switch (c.unicode()) {
        case u'\\':
            literal = true;
            break;
        case u'<':
        case u'>':
        case u'!':
            break;
        default:
            digitavel.push_back(QStringLiteral("AaNnXx90Dd#HhBb").contains(c));
        }
    }
    return digitavel;
}

// O cursor que ficou depois da primeira posição livre vai a ela (sem texto selecionado).
void trazCursor(QLineEdit* edit)
{
    if (edit->hasSelectedText())
        return;
    const int livre = TecladoAplicacao::primeiraPosicaoLivre(edit);
    if (livre >= 0 && edit->cursorPosition() > livre)
        edit->setCursorPosition(livre);
}

// O botão que o Enter pressiona: o de pressionar e o de ferramenta (o "..." das pesquisas); a caixa de
// marcar e a opção não.
QAbstractButton* botaoDoEnter(QWidget* w)
{
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w))
        return static_cast<QAbstractButton*>(w);
    return nullptr;
}

// O Enter que chega ao botão com o foco o pressiona uma vez; ele não segue para o botão padrão do diálogo
// nem para a janela.
bool pressiona(QAbstractButton* botao, const QKeyEvent& tecla)
{
    if (!botao || (tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Segurar o Enter não repete a ação do botão (uma exportação, uma gravação).
    if (!tecla.isAutoRepeat() && botao->isEnabled() && botao->isVisible())
        botao->click();
    return true;
}

} // namespace

void TecladoAplicacao::instala()
{
    static TecladoAplicacao* instalado = nullptr;
    if (instalado || !qApp)
        return;
    instalado = new TecladoAplicacao(qApp);
    qApp->installEventFilter(instalado);
}

int TecladoAplicacao::primeiraPosicaoLivre(const QLineEdit* edit)
{
    const QString mascara = edit->inputMask();
    if (mascara.isEmpty())
        return -1;
    // inputMask() devolve a máscara e, depois do último ";", o caractere dos brancos quando não é o espaço.
    const qsizetype separador = mascara.lastIndexOf(u';');
    const bool comBranco = separador >= 0 && separador == mascara.size() - 2;
    const QChar branco = comBranco ? mascara.back() : QChar(u' ');
    const std::vector<bool> digitavel = posicoesDigitaveis(comBranco ? mascara.left(separador) : mascara);
    const QString mostrado = edit->displayText();
    for (qsizetype i = 0; i < mostrado.size() && static_cast<std::size_t>(i) < digitavel.size(); ++i) {
        if (digitavel[static_cast<std::size_t>(i)] && mostrado[i] == branco)
            return static_cast<int>(i);
    }
    return -1;
}

bool TecladoAplicacao::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
        // O clique já pôs o cursor onde o mouse estava (o filtro vê a soltura depois do clique).
        if (auto* edit = qobject_cast<QLineEdit*>(objeto); edit && !edit->inputMask().isEmpty())
            trazCursor(edit);
        return false;
    case QEvent::KeyPress: {
        auto* controle = qobject_cast<QWidget*>(objeto);
        if (!controle)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // O Enter num botão o pressiona e nunca leva o foco adiante, qualquer que seja a regra da janela;
        // com Shift ou Ctrl segue como está, também quando sobe do botão para a janela.
        if (enter && (botaoDoEnter(controle) || botaoDoEnter(QApplication::focusWidget())))
            return pressiona(botaoDoEnter(controle), *tecla);
        return EnterProximoControle::trataTecla(controle, *tecla);
    }
    default:
        return false;
    }
}
