/*
 * Generates file 44, suppliers. Unless the run asks not to export them, it chains the
 * commitment-creditor query and the bidding-participant query, each with the run's entity
 * condition. Each row is validated: at most one finding is recorded, keyed by CODIF, and the
 * document and person type are filled. The free functions hold the validation and formatting rules
 * that linha applies.
 */
#include "sagres_export/arquivos/Fornecedores.h"

#include "sagres_export/FuncoesTce.h"

Fornecedores::Fornecedores()
    : GeradorArquivo({.arquivo = "Fornecedores.txt",
                      .titulo = u"44. FORNECEDORES",
                      .seq = kSeqAchadoFornecedor,
                      .tipo = u"FORNECEDORES",
                      .leiaute = leiaute::kFornecedores})
{}

// "Não Exportar Fornecedor": o arquivo fica vazio, sem consulta e sem achados.
bool Fornecedores::pula(const ContextoExecucao& c) const
{
    return c.entrada().chFORNECEDOR;
}

ConsultaSql Fornecedores::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The first part ends in UNION, so it must come first; it binds only the last day, the second
    // binds first and last.
    return sql::kFornecedoresEmpenhos.consulta(c.entidade(), {c.fim()}) +
           sql::kFornecedoresParticipantes.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void Fornecedores::linha(LinhaGerador& l)
{
    const QString INSMF = l.texto("INSMF");
    const QString CODIF = l.texto("CODIF");
    // Só a primeira verificação que falha; o registro é escrito de qualquer modo.
    const QString erro = ErroFornecedor(INSMF, l.texto("NOME"));
    if (!erro.isEmpty())
        l.achado(CODIF, erro, kSolucaoFornecedor);
    l.define("DOCUMENTO", DocumentoFornecedor(INSMF, CODIF))
        .define("TIPO_PESSOA", TipoPessoaFornecedor(INSMF));
}

QString ErroFornecedor(const QString& INSMF, const QString& NOME)
{
    // A document with no digits fails before the name check, so an empty document with an empty
    // name reports the document.
    if (SoNumeros(INSMF).isEmpty())
        return kErroDocumentoFornecedor;
    if (NOME.isEmpty())
        return kErroNomeFornecedor;
    // Length counts the stored text with punctuation, so an unpunctuated 11-digit CPF fails here.
    if (INSMF.size() < 14)
        return kErroDocumentoFornecedor;
    return {};
}

QString TipoPessoaFornecedor(const QString& INSMF)
{
    // Any other length, e.g. 11 unpunctuated digits, gives "4".
    switch (INSMF.size()) {
    case 14:
        return QStringLiteral("1");
    case 18:
        return QStringLiteral("2");
    default:
        return QStringLiteral("4");
    }
}

QString DocumentoFornecedor(const QString& INSMF, const QString& CODIF)
{
    // A blank document falls back to the creditor code, so the N(14) field is never just the blank
    // INSMF.
    return LimpaTexto(INSMF).isEmpty() ? CODIF : INSMF;
}
