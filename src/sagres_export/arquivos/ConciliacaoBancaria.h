#pragma once

#include "platform/base/Decimal.h"
#include "sagres_export/ContasBancarias.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QString>

#include <optional>

// Entidade em B (DESCON).
namespace sql {

/// Grupo do item da conciliação no arquivo (A a linha de CONCILIA): 0 dá '1' (o saldo contábil), 1 dá
/// '2', 2 dá '5', 3 dá '3' e 4 dá '4'.
inline constexpr TextoSql kGrupoConciliacao{
    "CASE A.GRUPO WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '5' WHEN 3 THEN '3' WHEN 4 THEN '4' END"};

/// Itens da conciliação das contas bancárias (o caixa fica de fora) com data no mês, na ordem em que o
/// procedimento os devolve; VALOR = CREDI + DEBIT. Parâmetros: último dia do mês (do procedimento),
/// primeiro e último dia do mês.
inline constexpr auto kConciliacaoBancariaAntes =
    "SELECT A.CONTA, " + kGrupoConciliacao +
    " AS GRUPO, A.NOME, A.DTLAN, A.CHEQN, (A.CREDI + A.DEBIT) AS VALOR, A.SALDO, B.BALCO "
    "FROM CONCILIA(?) A "
    "INNER JOIN DESCON B ON B.CONTA = A.CONTA "
    " WHERE GRUPO < 5  AND B.BALCO NOT LIKE " +
    kContaCaixa + "  AND (A.DTLAN >= ? AND A.DTLAN <= ?)";
inline constexpr ComandoEntidade kConciliacaoBancaria{kConciliacaoBancariaAntes.vista(), "B", {}};

} // namespace sql

/// Valor de um item da conciliação bancária (arquivo 30): no grupo "1" do arquivo (o saldo contábil,
/// grupo 0 do procedimento) o SALDO, nos outros o VALOR (CREDI + DEBIT); nulo vale zero. O sinal fica: o
/// campo do arquivo escreve o valor absoluto.
Decimal ValorConciliacao(const QString& GRUPO, const std::optional<Decimal>& SALDO,
                         const std::optional<Decimal>& VALOR);

/// O item da conciliação só vai ao arquivo quando o valor arredondado a duas casas não é zero (o número
/// de sequência avança mesmo assim).
bool ConciliacaoComValor(const Decimal& valor);

/// Arquivo 30 (ConciliacaoBancaria.txt): os itens da conciliação do mês de cada conta bancária, como o
/// procedimento CONCILIA os devolve, numerados em sequência.
class ConciliacaoBancaria : public GeradorArquivo
{
public:
    ConciliacaoBancaria();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;

private:
    int m_sequencia = 0; // avança também nos itens sem valor, que não são escritos
};
