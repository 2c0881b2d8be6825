#pragma once

#include "sagres_export/DeducoesReceita.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// Entidade em R (RECDIS).
namespace sql {

inline constexpr TextoSql kReceitaPrevistaAntes{
    "SELECT DISTINCT SUBSTRING(COALESCE(A.N6, '') FROM 1 FOR 10) AS CODRE, "
    "SUM(COALESCE(A.ORCADA_INICIAL, 0)) AS TOTOR "
    "FROM RECEITA_NIVEL(?, ?) A "
    "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
    "WHERE (COALESCE(A.N6,'') <> '')"};
inline constexpr TextoSql kReceitaPrevistaDepois{
    " AND (COALESCE(A.ORCADA_INICIAL, 0) <> 0)  AND (SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510') "
    "GROUP BY 1"};
/// Em janeiro vêm também as deduções válidas, de todas as entidades, somadas por código.
inline constexpr auto kReceitaPrevistaDepoisJaneiro =
    kReceitaPrevistaDepois + " UNION SELECT " + kCodigoDeducao +
    " AS CODRE,  SUM(D.VALOR) AS TOTOR "
    "FROM RECORC_DEDUCOES D "
    "INNER JOIN RECDIS R ON R.FICHA = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "WHERE (R.EXTRA = 'N') AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S') "
    "GROUP BY 1";

/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoEntidade kReceitaPrevista{kReceitaPrevistaAntes.vista(), "R",
                                                  kReceitaPrevistaDepois.vista()};
/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoEntidade kReceitaPrevistaJaneiro{kReceitaPrevistaAntes.vista(), "R",
                                                         kReceitaPrevistaDepoisJaneiro.vista()};

} // namespace sql

/// Arquivo 12 (ReceitaPrevista.txt): a previsão inicial de cada código de receita e, em janeiro, o valor
/// de cada código de dedução. Vazio com chINICIAL marcada.
class ReceitaPrevista : public GeradorArquivo
{
public:
    ReceitaPrevista();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
