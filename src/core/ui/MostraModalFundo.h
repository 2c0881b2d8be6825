#pragma once

class QDialog;

/// Mostra a janela modal sobre um fundo translúcido e devolve o seu resultado: 1 (OK), 2 (cancelar ou
/// fechar) ou 0 quando os cinco fundos estão em uso. Não cria nem libera a janela.
/// As janelas terminam com done(1) para OK; reject() e o botão de fechar dão 2.
int MostraModalFundo(QDialog* Form);
