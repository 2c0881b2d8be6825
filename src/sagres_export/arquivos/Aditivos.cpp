/*
 * Writes file 43 from the month's amendments, appending the year to the contract and term numbers.
 */
#include "sagres_export/arquivos/Aditivos.h"

Aditivos::Aditivos()
    : GeradorArquivo({.arquivo = "Aditivos.txt", .titulo = u"43. ADITIVOS", .leiaute = leiaute::kAditivos})
{}

ConsultaSql Aditivos::consulta(QuadroGerador& q)
{
    // The month's first and last day bind the two DTLAN "?" in that order.
    return {sql::kAditivos.texto(), {q.contexto().inicio(), q.contexto().fim()}};
}

void Aditivos::linha(LinhaGerador& l)
{
    const QString& ano = l.contexto().ano();
    // With year "2013", contract "12345" becomes "123452013" and term "3" becomes "32013".
    l.define("NUMERO_CONTRATO", NumeroContratoAditivo(l.texto("CONTRATO"), ano))
        .define("NUMERO_TERMO", NumeroTermoAditivo(l.texto("TERMO"), ano));
}

QString NumeroContratoAditivo(const QString& CONTRATO, const QString& ano)
{
    return CONTRATO + ano;
}

QString NumeroTermoAditivo(const QString& TERMO, const QString& ano)
{
    return TERMO + ano;
}
