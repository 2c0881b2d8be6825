#pragma once

#include "platform/db/Comando.h"
#include "sagres_export/ContasBancarias.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <optional>
#include <vector>

// Entidade em A (DESCON) nas listas de contas; a conta entra ligada no procedimento.
namespace sql {

/// Contas bancárias da entidade (todas, com ou sem movimento). Sem parâmetros.
inline constexpr auto kContasBancariasAntes =
    "SELECT DISTINCT A.CONTA, A.BALCO FROM DESCON A    WHERE    A.BALCO NOT LIKE " + kContaCaixa + " ";
inline constexpr ComandoEntidade kContasBancarias{kContasBancariasAntes.vista(), "A", {}};

/// Contas de caixa da entidade. Sem parâmetros.
inline constexpr auto kContasCaixaAntes =
    "SELECT DISTINCT A.CONTA, A.BALCO FROM DESCON A    WHERE    A.BALCO LIKE " + kContaCaixa + " ";
inline constexpr ComandoEntidade kContasCaixa{kContasCaixaAntes.vista(), "A", {}};

/// Movimento da conta que o banco registrou até o fim do mês e que a contabilidade não lançou até lá (ou
/// lançou em exercício anterior), conciliado neste exercício ou depois.
inline constexpr TextoSql kMovimentoConta{
    " FROM PROCEDURE_ORDCAIBANCO(?, ?, ?) "
    "WHERE (DTCONCILIA IS NULL OR DTCONCILIA <=?)"
    "AND ((DTCONTABILIZADO IS NULL OR DTCONTABILIZADO>?) OR (EXTRACT(YEAR FROM DTCONTABILIZADO)<?)) "
    "AND (EXTRACT(YEAR FROM DTCONCILIA)>=?) "};

/// Valor do mês de uma conta bancária (zero sem movimento). Parâmetros: a conta, primeiro e último dia
/// do mês, último dia do mês duas vezes, o exercício (inteiro) duas vezes.
inline constexpr auto kSaldoMensalBanco =
    "SELECT COALESCE((SUM(CREDI)-SUM(DEBIT)), 0) AS VALOR" + kMovimentoConta;

/// Valor do mês de uma conta de caixa (nulo sem movimento). Parâmetros: os mesmos do banco.
inline constexpr auto kSaldoMensalCaixa = "SELECT (SUM(CREDI)-SUM(DEBIT)) AS VALOR" + kMovimentoConta;

} // namespace sql

/// Arquivo 32 (SaldoMensal.txt): o valor do mês de cada conta bancária (movimento que o banco registrou e
/// a contabilidade não lançou até o fim do mês) e o total das contas de caixa.
class SaldoMensal : public GeradorArquivo
{
public:
    SaldoMensal();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    std::vector<Valor> parametros(const Valor& conta, const ContextoExecucao& c) const;

    EntidadeExportada m_entidade;
    std::optional<db::Comando> m_banco; // o valor do mês de uma conta bancária
};
