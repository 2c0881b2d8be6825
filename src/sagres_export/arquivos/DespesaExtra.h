#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// 23. DespesaExtra: a conta do Tribunal pela regra do relacionamento da despesa extra (arquivo 11, a
// mesma expressão SQL, sobre B para DESDIS e X para EXTRA), no primeiro lugar de monta(); entidade em B.
// Parâmetros: primeiro e último dia.
namespace sql {

inline constexpr ComandoContaEntidade kDespesaExtra{
    "SELECT DISTINCT ",
    " AS BALCO_TCE, SUM(A.VAPAG) AS VAPAG "
    "FROM VIEWVAPAG A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE (B.EXTRA = 'S') AND (A.DTPAG BETWEEN ? AND ?)",
    "B", "EMPRESA", " GROUP BY 1 HAVING SUM(A.VAPAG) <> 0"};

} // namespace sql

/// Arquivo 23 (DespesaExtra.txt): a despesa extraorçamentária paga no mês por conta do tribunal (a conta que
/// soma zero fica de fora), com o tipo de movimento.
class DespesaExtra : public GeradorArquivo
{
public:
    DespesaExtra();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
