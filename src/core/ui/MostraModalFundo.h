#pragma once

#include <functional>
#include <optional>

class QDialog;

/// Mostra a janela modal sobre o primeiro fundo translúcido livre (TFrmFundo a TFrmFundo5) e devolve o
/// seu resultado: 1 (OK), 2 (cancelar, fechar ou janela que não pôde ser mostrada) ou 0, sem mostrar
/// nada, quando os cinco fundos estão em uso. Não cria nem libera a janela.
/// As janelas terminam com done(1) para OK; reject() e o botão de fechar dão 2.
int MostraModalFundo(QDialog* Form);

/// Como `AbreModal` mostra a janela: sobre o fundo (MostraModalFundo) ou num laço modal simples.
enum class Fundo
{
    Com,
    Sem,
};

/// Abre de forma modal a janela de uso único que quem chama acabou de criar e a libera depois: as janelas do
/// menu, as pesquisas, as listas e as sub-janelas abrem por aqui. `le` roda logo que o laço modal acaba,
/// com a janela ainda viva, e recebe o resultado (1 OK, 2 cancelar ou fechar, 0 com os cinco fundos em
/// uso): é onde quem chama lê a escolha feita nela.
///
/// A janela é criada com a janela que a abre como pai, e sai com ela se essa for apagada durante o laço.
/// Então ela não é tocada outra vez, `le` não roda e o resultado é nulo: quem chama volta sem tocar mais
/// nela nem em si mesmo.
std::optional<int> AbreModal(QDialog* janela, const std::function<void(int)>& le = {},
                             Fundo fundo = Fundo::Com);
