#pragma once

#include "platform/base/Valor.h"

#include <QString>

namespace relatorio {

/// Texto de um valor num relatório: nulo dá vazio; com máscara, números e datas no formato brasileiro
/// (regional::formataMascara, formataDataMascara); sem máscara, decimais com vírgula e datas
/// dd/mm/aaaa. `brancoSeZero` deixa vazio um número zero.
QString formataValor(const Valor& valor, const QString& formato, bool brancoSeZero = false);

} // namespace relatorio
