#include "mapping/PesquisaFornecedor.h"

#include "core/Funcoes.h"

namespace {

const QString kSqlTodos = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "ORDER BY NOME");
const QString kSqlCodigo = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "WHERE CAST(CODIF AS VARCHAR(20)) LIKE ? ESCAPE '\\' ORDER BY NOME");
const QString kSqlNome = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "WHERE UPPER(NOME) LIKE ? ESCAPE '\\' ORDER BY NOME");
const QString kSqlFantasia = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "WHERE UPPER(NOM_FANT) LIKE ? ESCAPE '\\' ORDER BY NOME");

// O texto do usuário entra no padrão do LIKE como literal.
QString literal(const QString& texto)
{
    QString r;
    for (const QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r;
}

} // namespace

PesquisaFornecedor::PesquisaFornecedor(db::Conexao& conexao) : Query1(conexao) {}

void PesquisaFornecedor::pesquisa(OpcaoPesquisaFornecedor opcao, bool contem, const QString& texto)
{
    Query1.fecha();
    Query1.parametros().clear();
    if (texto.trimmed().isEmpty()) {
        Query1.defineSql(kSqlTodos);
    } else if (opcao == OpcaoPesquisaFornecedor::Codigo) {
        Query1.defineSql(kSqlCodigo);
        Query1.parametros() = {literal(texto)};
    } else {
        Query1.defineSql(opcao == OpcaoPesquisaFornecedor::RazaoSocial ? kSqlNome : kSqlFantasia);
        const QString prefixo = contem ? QStringLiteral("%") : QString();
        Query1.parametros() = {prefixo + literal(MaiusculasAZ(texto)) + u'%'};
    }
    Query1.abre();
    const struct
    {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {
        {"CODIGO", "Código"}, {"NOME", "Razão Social"}, {"DOCUMENTO", "CPF/CNPJ"}, {"CIDADE", "Cidade"}};
    for (const auto& r : rotulos)
        Query1.definicao(QString::fromLatin1(r.campo)).rotulo = QString::fromUtf8(r.rotulo);
}
