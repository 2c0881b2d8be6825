#pragma once

#include "platform/base/Decimal.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QString>

// 21. ReceitaOrcamentaria: duas seleções unidas por UNION, a condição de entidade (R, EMPRESA) nas duas.
// Parâmetros: primeiro e último dia (receita bruta), primeiro e último dia (deduções).
namespace sql {

inline constexpr ComandoEntidade kReceitaBruta{
    "SELECT SUBSTRING(COALESCE(A.N6, '') FROM 1 FOR 10) AS CODRE, SUM(A.MES) AS VAREC "
    "FROM RECEITA_NIVEL(?, ?) A "
    "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
    "WHERE (R.EXTRA = 'N') AND (A.MES <> 0) AND (SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510')",
    "R", " GROUP BY 1"};

inline constexpr ComandoEntidade kReceitaDeducoes{
    "SELECT CAST('9' || SUBSTRING(D.CODRE FROM 2 FOR 11) AS VARCHAR(15)) AS CODRE, SUM(A.VAREC) AS VAREC "
    "FROM RECEIT A "
    "INNER JOIN RECORC_DEDUCOES D ON D.FICHA = A.FICHADEDUZ "
    "INNER JOIN RECDIS R ON R.FICHA = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "WHERE (R.EXTRA = 'N') AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S') "
    "AND (A.DTLAN BETWEEN ? AND ?)",
    "R", " GROUP BY 1"};

/// O comando do arquivo 21 com a mesma condição de entidade nas duas seleções; `valores`: primeiro e último
/// dia (receita bruta), primeiro e último dia (deduções).
inline ConsultaSql receitaOrcamentaria(const EntidadeExportada& entidade, const std::vector<Valor>& valores)
{
    return kReceitaBruta.consulta(entidade, {valores.begin(), valores.begin() + 2}) +
           ConsultaSql{QStringLiteral(" UNION "), {}} +
           kReceitaDeducoes.consulta(entidade, {valores.begin() + 2, valores.end()});
}

} // namespace sql

/// Arquivo 21: "3" quando o código (só os dígitos) começa por 9, qualquer que seja o valor; senão "1"
/// para valor maior que zero e "2" para zero ou negativo.
QString TipoMovimentoReceitaOrcamentaria(const QString& codre, const Decimal& valor);

/// Arquivo 21 (ReceitaOrcamentaria.txt): a receita bruta do mês por código e as deduções pelo código que
/// começa com 9, com o tipo de movimento.
class ReceitaOrcamentaria : public GeradorArquivo
{
public:
    ReceitaOrcamentaria();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
