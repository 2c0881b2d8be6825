#pragma once

class QDialog;

/// Mostra a janela modal sobre o primeiro fundo translúcido livre (TFrmFundo a TFrmFundo5) e devolve o
/// seu resultado: 1 (OK), 2 (cancelar, fechar ou janela que não pôde ser mostrada) ou 0, sem mostrar
/// nada, quando os cinco fundos estão em uso. Não cria nem libera a janela.
/// As janelas terminam com done(1) para OK; reject() e o botão de fechar dão 2.
int MostraModalFundo(QDialog* Form);
