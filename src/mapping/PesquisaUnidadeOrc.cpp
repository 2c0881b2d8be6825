/*
 * Builds and opens the query listing a fiscal year's budget units. comando inserts one search
 * condition into each of the three UNION selects of kSqlUnidades. It also fills the positional
 * parameters in the order the placeholders appear in the text. carrega reads the year through
 * AcertoReferencia::anoFiscal, then closes the given query, sets the command and parameters, and
 * reopens it.
 */
#include "mapping/PesquisaUnidadeOrc.h"

#include "core/BaseDados.h"
#include "core/Funcoes.h"
#include "mapping/AcertoReferencia.h"

#include <QDate>
#include <QStringList>

namespace {

// "%1" recebe a condição da pesquisa (vazia ou iniciada por " AND "); a tabela de unidades é sempre
// "T", também nas seleções em que ela vem pelo CODLO_ANT do empenho.
const QString kSqlUnidades = QStringLiteral(
    "SELECT T.PODER, T.CODLO, T.NOME FROM TABUNIDADE T "
    "INNER JOIN DESDIS D ON D.CODLO = T.CODLO "
    "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
    "WHERE D.EXTRA = 'N' AND T.CODLO IS NOT NULL AND T.CODLO <> ''%1 "
    "UNION "
    "SELECT CAST(SUBSTRING(P.CODLO_ANT FROM 1 FOR 2) AS VARCHAR(2)), P.CODLO_ANT, T.NOME FROM DESPES P "
    "INNER JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT "
    "LEFT JOIN DESDIS D ON D.FICHA = P.FICHA "
    "LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
    "WHERE P.CODLO_ANT IS NOT NULL AND P.CODLO_ANT <> ''%1 "
    "UNION "
    "SELECT CAST(SUBSTRING(P.CODLO_ANT FROM 1 FOR 2) AS VARCHAR(2)), P.CODLO_ANT, T.NOME "
    "FROM CALCULA_APAGAR(?) A "
    "INNER JOIN DESDIS D ON D.FICHA = A.FICHA "
    "INNER JOIN DESPES P ON P.PKEMP = A.PKEMP "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT "
    "LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
    "WHERE D.BALCO LIKE '3211%' AND A.VADEM > 0 AND P.CODLO_ANT IS NOT NULL AND P.CODLO_ANT <> ''%1 "
    "ORDER BY 1");

// Compared as text, so the typed code must equal CODLO exactly after Apara.
const QString kCondicaoCodigo = QStringLiteral(" AND T.CODLO = CAST(? AS VARCHAR(255))");
// This has no leading AND: comando joins the parts with " AND " and prefixes the result with "
// AND", so each name condition is preceded by exactly one AND.
const QString kCondicaoNome = QStringLiteral(" (Upper(T.NOME) like CAST(? AS VARCHAR(255)))");

} // namespace

QString PesquisaUnidadeOrc::comando(Opcao opcao, const QString& texto, const QString& ano,
                                    std::vector<Valor>& parametros)
{
    parametros.clear();
    QString condicao;
    std::vector<Valor> daCondicao;
    // The trimmed text decides whether any condition exists and is the parameter for a code
    // search. The name patterns, however, are built from the untrimmed text.
    const QString aparado = Apara(texto);
    if (!aparado.isEmpty()) {
        if (opcao == Opcao::Codigo) {
            condicao = kCondicaoCodigo;
            daCondicao.emplace_back(aparado);
        } else {
            const QStringList padroes =
                PadroesFiltroLike(opcao == Opcao::Contem ? QStringLiteral(";") + texto : texto);
            QStringList partes;
            for (const QString& p : padroes) {
                partes << kCondicaoNome;
                daCondicao.emplace_back(p);
            }
            condicao = QStringLiteral(" AND") + partes.join(QStringLiteral(" AND "));
        }
    }
    bool ok = false;
    const int exercicio = ano.trimmed().toInt(&ok);
    // A year that parses, such as "2024", gives 1 January 2024 for CALCULA_APAGAR. A year that
    // does not parse gives a null QDate.
    const QDate inicio = ok ? QDate(exercicio, 1, 1) : QDate();
    // Seleções 1 e 2, a data do procedimento e a seleção 3.
    parametros.insert(parametros.end(), daCondicao.begin(), daCondicao.end());
    // The parameter order matches the placeholders in the text: the condition of select 1, then
    // select 2, then the date, then select 3. For example, two name patterns give 2 + 2 + 1 + 2 =
    // 7 parameters, and an empty text gives only the date.
    parametros.insert(parametros.end(), daCondicao.begin(), daCondicao.end());
    parametros.emplace_back(inicio);
    parametros.insert(parametros.end(), daCondicao.begin(), daCondicao.end());
    // QString::arg replaces every %1, so the same condition lands in all three selects.
    return kSqlUnidades.arg(condicao);
}

void PesquisaUnidadeOrc::carrega(Tdm& modulo, db::ConsultaSql& consulta, Opcao opcao, const QString& texto)
{
    const QString ano = AcertoReferencia::anoFiscal(modulo);
    std::vector<Valor> parametros;
    // The query is closed before its command and parameters are replaced, then opened with the new
    // ones.
    consulta.fecha();
    consulta.defineSql(comando(opcao, texto, ano, parametros));
    consulta.parametros() = parametros;
    consulta.abre();
}
