#pragma once

#include "platform/base/Decimal.h"

#include <QString>

#include <optional>

// Regras dos arquivos 21 a 25, 33 e 34 que não dependem da base: tipos de movimento, natureza do
// lançamento contábil, código da unidade das transferências. O tipo da transferência e a conta do caixa
// do lançamento contábil ficam nos comandos (SqlArquivos21a34.h): são decididos antes da soma.
namespace regras21a34 {

/// Arquivo 21: "3" quando o código (só os dígitos) começa por 9, qualquer que seja o valor; senão "1"
/// para valor maior que zero e "2" para zero ou negativo.
QString tipoMovimentoReceitaOrcamentaria(const QString& codre, const Decimal& valor);

/// Arquivos 22 e 23: "1" para valor maior que zero, "2" para zero ou negativo.
QString tipoMovimento(const Decimal& valor);

/// Arquivos 24 e 25: o código da unidade como número, para o comando. Vazio quando nenhuma entidade
/// pode ter esse código (vazio, com outro caractere que não dígito, ou grande demais para a coluna):
/// os dois arquivos saem sem registro.
std::optional<qint64> codigoUnidadeTransferencia(const QString& unidade);

/// Arquivo 34: "2" (crédito) para líquido positivo, "1" (débito) para negativo, vazio para zero
/// (nenhum registro).
QString naturezaLancamento(const Decimal& valor);

} // namespace regras21a34
