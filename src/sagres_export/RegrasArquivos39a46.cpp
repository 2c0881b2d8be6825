/*
 * Turns single stored fields into the texts written to export files 39 to 46: the licitação origin
 * flag, numbers, modality, object type, contract and term numbers, and supplier checks, person
 * type and document. The functions share no state and need no call order.
 */
#include "sagres_export/RegrasArquivos39a46.h"

#include "sagres_export/FuncoesTce.h"

bool LicitacoesDoCadastro(const QString& LICITACAO)
{
    return LICITACAO.trimmed() == u"1";
}

QString NumeroLicitacaoCadastro(const QString& NUMERO)
{
    return SoNumeros(NUMERO);
}

QString ModalidadeLicitacaoCadastro(const QString& MODALIDADE)
{
    return MODALIDADE.left(2);
}

QString TipoObjetoLicitacao(const QString& LICIT)
{
    return LICIT.contains(u"Obra") ? QStringLiteral("0") : QStringLiteral("1");
}

QString NumeroContrato(const QString& CODIGO, const QString& ano)
{
    // Only the first four characters of CODIGO are formatted, so a fifth character is dropped
    // before the year is appended.
    return FormataCodigo(CODIGO.left(4), 5) + ano;
}

QString NumeroContratoAditivo(const QString& CONTRATO, const QString& ano)
{
    return CONTRATO + ano;
}

QString NumeroTermoAditivo(const QString& TERMO, const QString& ano)
{
    return TERMO + ano;
}

QString ErroFornecedor(const QString& INSMF, const QString& NOME)
{
    // The checks run in this order, so a document with no digits reports the document error even
    // when NOME is also empty. A 13-character document with a name passes the first two checks and
    // fails the length check.
    if (SoNumeros(INSMF).isEmpty())
        return kErroDocumentoFornecedor;
    if (NOME.isEmpty())
        return kErroNomeFornecedor;
    if (INSMF.size() < 14)
        return kErroDocumentoFornecedor;
    return {};
}

QString TipoPessoaFornecedor(const QString& INSMF)
{
    // The stored length, punctuation included, decides the type, so an unformatted 11-digit value
    // or an empty one gives "4".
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
    return LimpaTexto(INSMF).isEmpty() ? CODIF : INSMF;
}

bool AgrupamentoFolhaNoMes(int mes)
{
    return mes == 1;
}
