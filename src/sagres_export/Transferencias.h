#pragma once

#include <QString>

#include <limits>
#include <optional>

// As transferências entre entidades (TRANSFENTIDADE) dos arquivos 24 e 25: só as da entidade cujo código do
// tribunal é o código da unidade, consolidada ou não (sem condição de entidade). O tipo é decidido por
// transferência, antes da soma.

/// Arquivos 24 e 25: o código da unidade como número, para o comando. Vazio quando nenhuma entidade
/// pode ter esse código (vazio, com outro caractere que não dígito, ou grande demais para a coluna):
/// os dois arquivos saem sem registro.
inline std::optional<qint64> CodigoUnidadeTransferencia(const QString& unidade)
{
    if (unidade.isEmpty() || unidade.size() > 10)
        return std::nullopt;
    for (const QChar c : unidade) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const qint64 codigo = unidade.toLongLong();
    if (codigo > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return codigo;
}
