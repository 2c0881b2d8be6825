#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// Entidade em DESCON, no fim do comando.
namespace sql {

inline constexpr TextoSql kContasFonte{
    "SELECT DESCON.CONTA, CAST(COALESCE(DESCON.FONCODIGO, 0) AS INTEGER) AS FONCODIGO FROM DESCON "};

/// Janeiro: todas as contas, menos o caixa e as contas sem conta do tribunal. Sem parâmetros.
inline constexpr auto kContasFonteJaneiro = kContasFonte + " WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' ";
/// Outros meses: as contas com data de referência no mês. Parâmetros: primeiro e último dia do mês.
inline constexpr auto kContasFonteMes = kContasFonte + " WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' AND "
                                                       "(DESCON.DT_INSERIR >= ? AND DESCON.DT_INSERIR<= ?)";

inline constexpr ComandoEntidade kRelacionamentoCCorrenteJaneiro{kContasFonteJaneiro.vista(), "DESCON", {}};
inline constexpr ComandoEntidade kRelacionamentoCCorrenteMes{kContasFonteMes.vista(), "DESCON", {}};

} // namespace sql

/// Arquivo 8 (RelacionamentoCCorrenteFontePagadora.txt): as contas bancárias (menos o caixa) com a sua
/// fonte de recurso; em janeiro todas, nos outros meses as de data de referência no mês. Um registro fixo
/// abre o arquivo quando há contas.
class RelacionamentoCCorrenteFontePagadora : public GeradorArquivo
{
public:
    RelacionamentoCCorrenteFontePagadora();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
};
