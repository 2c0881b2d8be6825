#pragma once

#include "core/UF.h"

#include <QString>

/// Código de receita (pontos permitidos).
class TCodre
{
public:
    explicit TCodre(const QString& value) : codre(value) {}

    QString codre;

    /// Só algarismos, cortado ao tamanho do código de receita do estado.
    QString ToString(int uf) const;
};
