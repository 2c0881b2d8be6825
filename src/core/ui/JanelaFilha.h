#pragma once

#include <QWidget>

class QScrollArea;

/// Janela filha da janela principal (a exportação e os anexos). A janela principal só a fecha ou troca
/// quando `podeFechar()` deixa: uma janela ocupada (uma exportação em curso) recusa, ou cancela o seu
/// trabalho primeiro. O mesmo vale para o botão de fechar da própria janela.
///
/// O formulário da janela é montado em `conteudo()`, dentro de uma área de rolagem que ocupa a janela:
/// com espaço, ele acompanha o tamanho da janela; numa área das filhas menor que ele (um notebook, a
/// principal restaurada), aparecem as barras de rolagem em vez de o formulário sair cortado. A área de
/// rolagem nunca fica com o foco: a janela abre com ele no primeiro controle do formulário, e o controle
/// que recebe o foco rola para a vista junto com o título do seu grupo.
class JanelaFilha : public QWidget
{
    Q_OBJECT
public:
    explicit JanelaFilha(QWidget* parent = nullptr);
    ~JanelaFilha() override;

    /// Verdadeiro quando a janela pode ser fechada agora.
    virtual bool podeFechar() { return true; }
    /// O programa vai terminar (um sinal do sistema): sem perguntar nada, a janela fecha agora e devolve
    /// verdadeiro, ou, ocupada, encerra o seu trabalho, devolve falso e fecha sozinha quando ele acaba.
    virtual bool encerra() { return true; }

    /// A área de rolagem do formulário.
    QScrollArea* rolagem() const { return m_rolagem; }

protected:
    /// Onde a janela põe o layout do seu formulário.
    QWidget* conteudo() const { return m_conteudo; }

    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* primeiroControle() const;
    void mostraNaRolagem(QWidget* controle);

    QScrollArea* m_rolagem;
    QWidget* m_conteudo;
    QMetaObject::Connection m_focoMudou;
    bool m_focoInicial = false;
};
