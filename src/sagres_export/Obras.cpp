/*
 * Builds the eight-character work key from a work's number and year.
 */
#include "sagres_export/Obras.h"

#include "sagres_export/FuncoesTce.h"

QString ChaveObra(const QString& NUMERO, const QString& ANO)
{
    return (FormataCodigo(NUMERO, 4) + FormataCodigo(ANO, 4)).left(8);
}
