#pragma once

#include "sagres_export/ContasBancarias.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

// Entidade em A (DESCON), nas duas seleções.
namespace sql {

/// Saldo inicial de cada conta bancária aberta até o fim do mês e, numa linha só (sempre presente, com
/// soma nula quando não há caixa), o das contas de caixa. Parâmetros: último dia do mês, duas vezes.
inline constexpr auto kSaldoInicialAntes =
    "SELECT A.CONTA, SUM(A.SALDOINICIAL) AS SALDOINICIAL FROM DESCON A WHERE A.DTLAN <= ? "
    " AND A.BALCO NOT LIKE " +
    kContaCaixa + " ";
inline constexpr auto kSaldoInicialMeio = " GROUP BY A.CONTA UNION ALL "
                                          "SELECT '000000000000', SUM(A.SALDOINICIAL) FROM DESCON A "
                                          "WHERE A.DTLAN <= ?  AND A.BALCO LIKE " +
                                          kContaCaixa + " ";
/// As duas seleções, cada uma com a mesma condição de entidade.
inline constexpr ComandoEntidade kSaldoInicialBancos{kSaldoInicialAntes.vista(), "A",
                                                     kSaldoInicialMeio.vista()};
inline constexpr ComandoEntidade kSaldoInicialCaixa{{}, "A"};

/// O comando inteiro. Parâmetros: último dia do mês, duas vezes.
inline ConsultaSql saldoInicial(const EntidadeExportada& entidade, std::vector<Valor> valores)
{
    return kSaldoInicialBancos.consulta(entidade, std::move(valores)) + kSaldoInicialCaixa.consulta(entidade);
}

} // namespace sql

/// Arquivo 31 (SaldoInicial.txt): o saldo inicial de cada conta bancária aberta até o fim do mês e o
/// total das contas de caixa. Não é gerado quando os arquivos iniciais não são exportados.
class SaldoInicial : public GeradorArquivo
{
public:
    SaldoInicial();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
