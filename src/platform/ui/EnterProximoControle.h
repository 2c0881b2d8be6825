#pragma once

class QKeyEvent;
class QWidget;

/// Enter (ou o Enter do teclado numérico) leva o foco ao controle seguinte da ordem de tabulação; a
/// tecla não chega ao controle. Com as setas, a seta para baixo também avança e a seta para cima volta.
/// Só marca a janela ou o controle: quem decide o Enter em todas as janelas é o filtro de TecladoAplicacao,
/// que pressiona o botão com o foco antes de olhar esta regra.
class EnterProximoControle
{
public:
    enum class Setas { Nao, Sim };

    /// Em qualquer controle da janela (só o Enter).
    static void instala(QWidget* janela);
    /// Só no controle dado.
    static void instalaNoControle(QWidget* controle, Setas setas);

    /// A tecla que o controle recebe leva o foco adiante (ou para trás) quando ele ou a sua janela têm a
    /// regra; verdadeiro quando a tecla foi usada.
    static bool trataTecla(QWidget* controle, const QKeyEvent& tecla);

    EnterProximoControle() = delete;
};
