#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// 22. ReceitaExtra: a conta do Tribunal pela regra do relacionamento da receita extra (arquivo 10, a
// mesma expressão SQL, sobre B para RECDIS e X para EXTRA), antes do comando; entidade em B.
// Parâmetros: primeiro e último dia.
namespace sql {

/// O comando depois da regra da conta (a regra vem antes, em receitaExtra()); entidade em B.
inline constexpr ComandoEntidade kReceitaExtraDepoisDaConta{
    " AS BALCO_TCE, SUM(A.VAREC) AS VAREC "
    "FROM RECEIT A "
    "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE (B.EXTRA = 'S') AND (A.DTLAN BETWEEN ? AND ?)",
    "B", " GROUP BY 1 HAVING SUM(A.VAREC) <> 0"};

/// O comando com a regra da conta `regraConta` (a do relacionamento, que os testes trocam por outra) e a
/// condição de entidade. Parâmetros: primeiro e último dia.
inline ConsultaSql receitaExtra(const QString& regraConta, const EntidadeExportada& entidade,
                                std::vector<Valor> valores)
{
    return ConsultaSql{QStringLiteral("SELECT DISTINCT ") + regraConta, {}} +
           kReceitaExtraDepoisDaConta.consulta(entidade, std::move(valores));
}

} // namespace sql

/// Arquivo 22 (ReceitaExtra.txt): a receita extraorçamentária do mês por conta do tribunal (a conta que soma
/// zero fica de fora), com o tipo de movimento.
class ReceitaExtra : public GeradorArquivo
{
public:
    ReceitaExtra();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
