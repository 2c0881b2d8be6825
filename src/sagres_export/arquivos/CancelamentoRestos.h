#pragma once

#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QDate>
#include <QString>

// Entidade em B (DESDIS).
namespace sql {

/// Anulações (VADEM negativo) de empenhos de restos a pagar no mês; o empenho anulado (PKEMPA) dá
/// NUMEST, DATAE e DTLIQ, nulos quando ele não existe. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kCancelamentoRestosAntes{
    "SELECT T.CODAUDESP AS UNIDADE, "
    "(SELECT E.NEMPG FROM DESPES E WHERE E.PKEMP = A.PKEMPA) AS NUMEST, "
    "(SELECT E.DATAE FROM DESPES E WHERE E.PKEMP = A.PKEMPA) AS DATAE, "
    "(SELECT E.DTLIQ FROM DESPES E WHERE E.PKEMP = A.PKEMPA) AS DTLIQ, "
    "A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST "
    "FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = A.CODLO_ANT "
    "WHERE (A.VADEM < 0) AND (A.DATAE >= ? AND A.DATAE <= ?)"};
inline constexpr TextoSql kCancelamentoRestosDepois{" AND B.BALCO LIKE '3211%' "};
inline constexpr ComandoEntidade kCancelamentoRestos{kCancelamentoRestosAntes.vista(), "B",
                                                     kCancelamentoRestosDepois.vista()};

} // namespace sql

/// Histórico da anulação de restos (arquivo 26): "NAO INFORMADO" quando PRODU é vazio (também nulo);
/// senão LimpaTexto(RemoveQuebraLinha(PRODU)) cortado em 120 caracteres (a quebra de linha some, não vira
/// branco).
QString HistoricoCancelamentoRestos(const QString& PRODU);

/// "S" quando o empenho anulado tinha sido liquidado (data de liquidação válida), senão "N".
QString LiquidadoRestos(const QDate& DTLIQ);

/// Arquivo 26 (CancelamentoRestos.txt): as anulações do mês de empenhos de restos a pagar, com o ano, o
/// número e a liquidação do empenho anulado.
class CancelamentoRestos : public GeradorArquivo
{
public:
    CancelamentoRestos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
