#pragma once

#include "core/UF.h"

#include <QString>

/// Código de categoria econômica da despesa decomposto em partes (qualquer parte após a categoria
/// pode ser vazia).
class TCatec
{
public:
    explicit TCatec(const QString& value);

    QString categoria, grupo, modalidade, elemento, desdobro, subdesdobro;

    /// Forma pontuada: categoria.grupo.modalidade.elemento[.desdobro][.subdesdobro].
    QString ToString() const;
    /// Só algarismos, com o subdesdobro padrão do estado quando o código não tem um (uf: ordinal de
    /// TPCASPUF; -1 usa o padrão comum).
    QString ToString(int uf) const;

private:
    void decompoe(const QString& value);
};
