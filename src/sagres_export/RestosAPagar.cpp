/*
 * Takes the year as the last four characters of the date's DDMMAAAA text.
 */
#include "sagres_export/RestosAPagar.h"

#include "sagres_export/FuncoesTce.h"

QString AnoRestos(const QDate& data)
{
    return DataDDMMAAAA(data).right(4);
}
