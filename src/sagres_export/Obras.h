#pragma once

#include "sagres_export/TextoSql.h"

#include <QString>

// As obras (CADOBRA) dos arquivos 35 a 38, com a entidade em A.

namespace sql {

/// Toda obra iniciada até o fim do mês (arquivos 36 e 38). Parâmetro: último dia do mês.
inline constexpr TextoSql kObrasIniciadasAntes{"SELECT * FROM  CADOBRA A  WHERE A.DATAINI <= ?"};

} // namespace sql

/// Chave da obra (arquivos 35 a 38): FormataCodigo(NUMERO, 4) seguido de FormataCodigo(ANO, 4), nos
/// oito primeiros caracteres (um número de mais de quatro caracteres empurra o ano para a direita: 12345
/// de 2013 dá "12345201"); nulos dão zeros ("0000" + "0000").
QString ChaveObra(const QString& NUMERO, const QString& ANO);
