#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// 23. DespesaExtra: a conta do Tribunal pela regra do relacionamento da despesa extra (arquivo 11, a
// mesma expressão SQL, sobre B para DESDIS e X para EXTRA), antes do comando; entidade em B.
// Parâmetros: primeiro e último dia.
namespace sql {

/// O comando depois da regra da conta (a regra vem antes, em despesaExtra()); entidade em B.
inline constexpr ComandoEntidade kDespesaExtraDepoisDaConta{
    " AS BALCO_TCE, SUM(A.VAPAG) AS VAPAG "
    "FROM VIEWVAPAG A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE (B.EXTRA = 'S') AND (A.DTPAG BETWEEN ? AND ?)",
    "B", " GROUP BY 1 HAVING SUM(A.VAPAG) <> 0"};

/// O comando com a regra da conta `regraConta` (a do relacionamento, que os testes trocam por outra) e a
/// condição de entidade. Parâmetros: primeiro e último dia.
inline ConsultaSql despesaExtra(const QString& regraConta, const EntidadeExportada& entidade,
                                std::vector<Valor> valores)
{
    return ConsultaSql{QStringLiteral("SELECT DISTINCT ") + regraConta, {}} +
           kDespesaExtraDepoisDaConta.consulta(entidade, std::move(valores));
}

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
