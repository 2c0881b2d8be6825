#pragma once

#include "sagres_export/TextoSql.h"

#include <QDate>
#include <QString>

// Os restos a pagar (fichas de DESDIS com conta do razão 3211...) dos arquivos 26 a 29.

namespace sql {

/// Número do documento de um pagamento de empenho (A a parcela de RATEIO_PAGAMENTO): o documento do
/// empenho no pagamento sem liquidação (NUMSUB 0), senão o da primeira liquidação do empenho. Vem no
/// comando mas não é escrito.
inline constexpr TextoSql kNumeroNota{
    "CASE WHEN A.NUMSUB = 0 THEN (SELECT FIRST 1 B2.DOCUM FROM DESPES B2 WHERE B2.PKEMP = A.PKEMP) "
    "ELSE (SELECT FIRST 1 S.DOC FROM DESSUB S WHERE S.PKEMP = A.PKEMP ORDER BY S.NUMSUB) END"};

} // namespace sql

/// Ano de uma data nos arquivos de restos: os quatro algarismos do ano; a data vazia dá "1899".
QString AnoRestos(const QDate& data);
