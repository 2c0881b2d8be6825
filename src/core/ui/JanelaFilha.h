#pragma once

#include <QWidget>

/// Janela filha da janela principal (a exportação e os anexos). A janela principal só a fecha ou troca
/// quando `podeFechar()` deixa: uma janela ocupada (uma exportação em curso) recusa, ou cancela o seu
/// trabalho primeiro. O mesmo vale para o botão de fechar da própria janela.
class JanelaFilha : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    /// Verdadeiro quando a janela pode ser fechada agora.
    virtual bool podeFechar() { return true; }
    /// O programa vai terminar (um sinal do sistema): sem perguntar nada, a janela fecha agora e devolve
    /// verdadeiro, ou, ocupada, encerra o seu trabalho, devolve falso e fecha sozinha quando ele acaba.
    virtual bool encerra() { return true; }

protected:
    void closeEvent(QCloseEvent* evento) override;
};
