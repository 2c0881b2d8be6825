#pragma once

#include "sagres_export/GeradorArquivo.h"

// Parâmetros: o código da unidade (número), primeiro e último dia.
namespace sql {

inline constexpr char kTransfRecebida[] =
    "SELECT O.CODAUDESP AS ENT_TRANSF, "
    "CAST(CASE WHEN D.TIPO = 2 THEN '1' WHEN T.VALOR < 0 THEN '8' ELSE '9' END AS CHAR(1)) AS TIPO, "
    "SUM(T.VALOR) AS VALOR "
    "FROM TRANSFENTIDADE T "
    "INNER JOIN TABEMPRESA O ON O.EMPRESA = T.ENTIDADEORIGEM "
    "INNER JOIN TABEMPRESA D ON D.EMPRESA = T.ENTIDADEDESTINO "
    "INNER JOIN DESCON C ON C.CONTA = T.CONTADESTINO "
    "LEFT JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO "
    "WHERE (D.CODAUDESP = ?) AND (T.DTLAN BETWEEN ? AND ?) "
    "GROUP BY 1, 2";

} // namespace sql

/// Arquivo 24 (TransfRecebida.txt): as transferências recebidas no mês pela entidade do código da unidade,
/// por entidade de origem e tipo (decidido por transferência antes da soma). Consolidada ou não, só a
/// entidade da unidade.
class TransfRecebida : public GeradorArquivo
{
public:
    TransfRecebida();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
};
