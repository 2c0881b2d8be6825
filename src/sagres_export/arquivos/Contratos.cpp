/*
 * Builds Contratos.txt from the contracts whose signing date falls between the run's first and
 * last day. consulta resets the licitação numbering and returns that period query. linha then
 * fills each row's contract number, licitação number and modality code from the row's own fields.
 */
#include "sagres_export/arquivos/Contratos.h"

#include "sagres_export/FuncoesTce.h"

Contratos::Contratos()
    : GeradorArquivo({.arquivo = "Contratos.txt", .titulo = u"42. CONTRATOS", .leiaute = leiaute::kContratos})
{}

ConsultaSql Contratos::consulta(QuadroGerador& q)
{
    // Starting each run with a fresh NumeroLicitacao keeps numbering state from an earlier run out
    // of this one.
    m_licitacao = NumeroLicitacao();
    return {sql::kContratos.texto(), {q.contexto().inicio(), q.contexto().fim()}};
}

// O contrato sem licitação fica com 000000000 e a modalidade 09.
void Contratos::linha(LinhaGerador& l)
{
    l.define("NUMERO_CONTRATO", NumeroContrato(l.texto("CODIGO"), l.contexto().ano()))
        .define("NUMERO_LICITACAO", m_licitacao.numero(l.texto("NUMLIC")))
        .define("MODALIDADE_LICITACAO", CodigoModalidadeLicitacao(l.texto("LICIT")));
}

QString NumeroContrato(const QString& CODIGO, const QString& ano)
{
    // Only four characters of CODIGO are kept, so a longer code is cut before padding. With a
    // four-character year, the result fills the nine positions of NUMERO_CONTRATO.
    return FormataCodigo(CODIGO.left(4), 5) + ano;
}
