/*
 * Writes ElencoContaContabil.txt, file 6, with one record per CONPLA_TCE account in BALCO order,
 * then a fixed CAIXA SAGRES record. pula skips the whole file unless chElenco is set or Dotacao
 * left a date clause. The query takes no parameters. linha fills the year, the title, FUNCAO
 * without line breaks and the accounting type from BALCO.
 */
#include "sagres_export/arquivos/ElencoContaContabil.h"

#include "core/AuxiliaresModulo.h"
#include "sagres_export/FuncoesTce.h"

namespace {

// FUNCAO chega sem quebras de linha; o campo A a limpa e corta.
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::Z("BALCO", 25),
    sagres::ABruto("TITCO", 80),
    sagres::ABruto("BALCO", 9),
    sagres::A("FUNCAO", 120),
    sagres::ABruto("NATUREZA", 1),
    sagres::A("FUNCAO", 200),
    sagres::ABruto("ESCRITURACAO", 1),
    sagres::ABruto("SISTEMA", 1),
    sagres::ABruto("TIPO_CONTABIL", 1),
    sagres::zeros(),
};
// BALCO and FUNCAO each appear twice at different widths, so one value from the row fills two
// fields.
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 454);

// A conta fixa do fim do arquivo, no mesmo leiaute, com os textos como estão.
constexpr CampoSagres kCaixaSagres[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::fixo("1111199000000000000000000"),
    sagres::ABruto("TITULO", 80),
    sagres::fixo("111110100"),
    sagres::ABruto("FUNCAO", 120),
    sagres::fixo("0"),
    sagres::ABruto("FUNCAO", 200),
    sagres::fixo("S"),
    sagres::fixo("3"),
    sagres::fixo("1"),
    sagres::zeros(),
};
// The fixed record goes into the same file, so its total width must equal that of the account
// records.
static_assert(sagres::valido(kCaixaSagres) && sagres::largura(kCaixaSagres) == sagres::largura(kLeiaute));

// NATUREZA maps D to 0, C to 1 and anything else to 2. A null FUNCAO becomes 'SEM FUNCAO
// DEFINIDA', and others are cut to 200 characters. SISTEMA gives O 1, C 4 and P with F 2; any
// other case, such as P without F, gives 3. ORDER BY 1 sorts by BALCO.
const QString kSql = QStringLiteral(
    "SELECT BALCO, TITCO, "
    "CASE D_C WHEN 'D' THEN '0' WHEN 'C' THEN '1' ELSE '2' END AS NATUREZA, "
    "ESCRITURACAO, TIPO, "
    "COALESCE(CAST(SUBSTRING(FUNCAO FROM 1 FOR 200) AS VARCHAR(200)), 'SEM FUNCAO DEFINIDA') AS FUNCAO, "
    "CASE WHEN GRUPO = 'O' THEN '1' WHEN GRUPO = 'C' THEN '4' "
    "WHEN GRUPO = 'P' AND IDENTIFICADOR_SUP_FINAN = 'F' THEN '2' ELSE '3' END AS SISTEMA "
    "FROM CONPLA_TCE ORDER BY 1");

} // namespace

ElencoContaContabil::ElencoContaContabil()
    : GeradorArquivo({.arquivo = "ElencoContaContabil.txt",
                      .titulo = u"6. ELENCO CONTA CONTABIL",
                      .leiaute = kLeiaute,
                      .aguarde = true})
{}

QString ElencoContaContabil::campoTitulo(const QString& titco)
{
    const QString limpo = LimpaTexto(titco);
    // The uncleaned title is returned when the cleaned one is longer. For example, a cleaned title
    // "CAIXA" has exactly 5 characters and becomes "CAIXA ------".
    return limpo.size() > 5 ? titco : limpo + QStringLiteral(" ------");
}

bool ElencoContaContabil::pula(const ContextoExecucao& contexto) const
{
    // The file is skipped only when both conditions hold. With chElenco set it is always
    // generated; otherwise it depends on Dotacao having stored a non-blank clause in this
    // passagem.
    return !contexto.entrada().chElenco && contexto.passagem().clausulaDataDotacao.trimmed().isEmpty();
}

ConsultaSql ElencoContaContabil::consulta(QuadroGerador&)
{
    return {kSql, {}};
}

void ElencoContaContabil::linha(LinhaGerador& l)
{
    l.define("ANO", l.contexto().ano())
        .define("TITCO", campoTitulo(l.texto("TITCO")))
        .define("FUNCAO", RemoveQuebraLinha(l.texto("FUNCAO")))
        .define("TIPO_CONTABIL", TipoContabil(l.texto("BALCO")));
}

void ElencoContaContabil::conclui(QuadroGerador& q)
{
    // With no account read, no CAIXA SAGRES record is added either.
    if (q.linhasLidas() == 0)
        return;
    // Only ANO, TITULO and FUNCAO are filled; the rest of kCaixaSagres is fixed text. FUNCAO fills
    // both its 120- and 200-wide fields.
    RegistroSagres caixa(kCaixaSagres);
    caixa.define("ANO", q.contexto().ano())
        .define("TITULO", QStringLiteral("CAIXA SAGRES"))
        .define("FUNCAO", QStringLiteral("REGISTRA O SOMATORIO DE NUMERARIOS EM ESPECIE E OUTROS VALORES EM "
                                         "TESOURARIA - SAGRES"));
    q.escreve(caixa);
}
