#include "mapping/PesquisaFornecedor.h"

#include "core/Funcoes.h"

namespace {

const QString kSqlTodos = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "ORDER BY NOME");
const QString kSqlCodigo = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "WHERE CAST(CODIF AS VARCHAR(20)) LIKE CAST(? AS VARCHAR(255)) ESCAPE '\\' ORDER BY NOME");
const QString kSqlNome = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "WHERE UPPER(NOME) LIKE CAST(? AS VARCHAR(255)) ESCAPE '\\' ORDER BY NOME");
const QString kSqlFantasia = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "WHERE UPPER(NOM_FANT) LIKE CAST(? AS VARCHAR(255)) ESCAPE '\\' ORDER BY NOME");
// Nenhum fornecedor: o texto pedido é maior do que qualquer nome ou código guardado.
const QString kSqlNenhum = QStringLiteral(
    "SELECT CODIF AS CODIGO, NOME AS NOME, DESFOR.INSMF AS DOCUMENTO, CEPCI AS CIDADE FROM DESFOR "
    "WHERE 1 = 0");
// Tamanho do parâmetro do LIKE: o padrão sem ser cortado (um texto maior do que a coluna não casa com
// nada, mas ligado à coluna dava erro de truncamento).
constexpr qsizetype kTamanhoPadrao = 255;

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
    } else {
        const bool codigo = opcao == OpcaoPesquisaFornecedor::Codigo;
        QString padrao = literal(codigo ? texto : MaiusculasAZ(texto));
        if (!codigo)
            padrao = (contem ? QStringLiteral("%") : QString()) + padrao + u'%';
        if (padrao.size() > kTamanhoPadrao) {
            // Mais de 126 caracteres a casar: nenhuma coluna pesquisada guarda tanto.
            Query1.defineSql(kSqlNenhum);
        } else {
            Query1.defineSql(codigo                                          ? kSqlCodigo
                             : opcao == OpcaoPesquisaFornecedor::RazaoSocial ? kSqlNome
                                                                             : kSqlFantasia);
            Query1.parametros() = {padrao};
        }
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
