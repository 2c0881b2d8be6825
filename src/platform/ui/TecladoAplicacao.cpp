#include "platform/ui/TecladoAplicacao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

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
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* botao = qobject_cast<QPushButton*>(objeto);
        if (!botao || (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) ||
            (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Segurar o Enter não repete a ação do botão (uma exportação, uma gravação).
        if (!tecla->isAutoRepeat() && botao->isEnabled())
            botao->click();
        return true;
    }
    default:
        return false;
    }
}
