#pragma once

#include "annexes/AnexoTCE.h"

/// Colunas e filtros comuns aos anexos de empenhos (I, II e III), sobre o empenho A de DESPES e a
/// ficha B de DESDIS.
namespace valores_empenho {

/// ", EMPENHADO, ANULADO, LIQUIDADO, PAGO, APAGAR": movimentos do empenho até o mês (inclusive);
/// uma soma sem linhas vale zero.
void colunas(ComandoAnexo& cmd, const QString& empenhado, int mes);

/// Filtros do vínculo (prefixos literais; grupo em branco não filtra) e da entidade (B.EMPRESA).
void filtros(ComandoAnexo& cmd, const SelecaoAnexos& selecao);

/// Os anexos de restos a pagar: `select` (colunas do empenho A, da ficha B e do credor C), os valores
/// com o saldo R de CALCULA_APAGAR na data final, `where` com o mês ligado, os filtros e `ordem`.
ComandoAnexo comandoRestos(const QString& select, const QString& where, const QString& ordem,
                           const SelecaoAnexos& selecao);

} // namespace valores_empenho
