#pragma once

#include <QObject>

class QLineEdit;

/// Regras de teclado de toda a aplicação:
/// - num edit com máscara, o cursor que o foco (pelo programa, pelo Tab ou pela volta a uma janela) ou um
///   clique deixa depois da primeira posição livre da máscara vai a ela, para que nada do que se digita
///   em seguida se perca;
/// - Enter (ou o Enter do teclado numérico) num botão com o foco, de pressionar ou de ferramenta (o "..."
///   das pesquisas), o pressiona uma vez, em qualquer janela; nos outros controles vale a regra de
///   EnterProximoControle da janela ou do controle, quando há. Um só filtro decide o Enter: nada depende
///   da ordem em que as regras foram instaladas.
class TecladoAplicacao : public QObject
{
    Q_OBJECT
public:
    /// Instala o filtro na aplicação (uma vez; chamadas seguintes não fazem nada).
    static void instala();

    /// Primeira posição da máscara do edit que não tem caractere digitado; -1 sem máscara ou sem posição
    /// livre.
    static int primeiraPosicaoLivre(const QLineEdit* edit);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using QObject::QObject;
};
