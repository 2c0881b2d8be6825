#include "sagres_export/arquivos/Fornecedores.h"

#include "sagres_export/LeiautesArquivos39a46.h"
#include "sagres_export/RegrasArquivos39a46.h"
#include "sagres_export/SqlArquivos39a46.h"

Fornecedores::Fornecedores()
    : GeradorArquivo({.arquivo = "Fornecedores.txt",
                      .titulo = u"44. FORNECEDORES",
                      .seq = kSeqAchadoFornecedor,
                      .tipo = u"FORNECEDORES",
                      .leiaute = leiaute39a46::kFornecedores})
{}

// "Não Exportar Fornecedor": o arquivo fica vazio, sem consulta e sem achados.
bool Fornecedores::pula(const ContextoExecucao& c) const
{
    return c.entrada().chFORNECEDOR;
}

ConsultaSql Fornecedores::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return {sql39a46::kFornecedoresEmpenhos.monta(c.entidade(u"D")) +
                sql39a46::kFornecedoresParticipantes.monta(c.entidade(u"P")),
            {c.fim(), c.inicio(), c.fim()}};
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
