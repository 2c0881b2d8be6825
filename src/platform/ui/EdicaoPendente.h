#pragma once

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

/// O que ainda está sendo editado numa janela quando um botão grava ou descarta: quem grava leva ao
/// registro e confere o que está na edição; quem descarta não confere nada.
namespace edicao {

/// Leva ao registro o que a janela ainda edita (a data digitada num edit de data, o editor aberto de uma
/// célula) e o confere, com o valor de um edit de valor. Falso quando um valor foi recusado: o aviso com o
/// nome do campo sai e o foco volta a ele.
bool confirma(QWidget* janela);

/// Liga um botão que grava (salvar, ok, aplicar, copiar): a ação só roda depois de confirma() da sua
/// janela, seja o botão clicado, acionado pelo atalho ou por click().
void aoGravar(QAbstractButton* botao, QObject* contexto, std::function<void()> acao);

/// Liga um botão que descarta (cancelar, voltar, sair): o que é descartado não é conferido, e os avisos
/// de digitação ainda pendentes na sua janela, de antes ou de durante a ação, caem; os das outras janelas
/// ficam.
void aoDescartar(QAbstractButton* botao, QObject* contexto, std::function<void()> acao);

} // namespace edicao
