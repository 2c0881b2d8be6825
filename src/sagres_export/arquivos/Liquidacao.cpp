/*
 * Generates file 17, liquidations, one row per invoice. The query sums positive VADEM per unit,
 * commitment, sub-commitment, date and invoice, then appends the entity condition that file 16
 * stored in the run. Each row keeps the invoice number, series and date only when the number has a
 * non-zero digit. A finding is raised when an invoice lacks a series, and personnel expenses are
 * flagged from CATEC.
 */
#include "sagres_export/arquivos/Liquidacao.h"

#include "core/Funcoes.h"
#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("NEMPG", 7),
    sagres::N("NUMSUB", 7),
    sagres::D("DATAE"),
    sagres::ABruto("NOTA_FISCAL", 15),
    sagres::ABruto("SERIE_NOTA", 12),
    sagres::ABruto("DATA_NOTA", 8),
    sagres::V("VADEM"),
    sagres::N("PESSOAL", 10),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 104);

// Uma linha por nota fiscal da liquidação; a condição de entidade é a do arquivo 16 (B = DESDIS).
const QString kSql = QStringLiteral(
    "SELECT DISTINCT T.CODAUDESP AS UNIDADE, P.NEMPG, P.FICHA, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, N.DTLAN, "
    "P.CATEC, SUM(A.VADEM) AS VADEM "
    "FROM VIEWLIQ A "
    "INNER JOIN DESPES P ON P.PKEMP = A.PKEMP "
    "INNER JOIN DESDIS B ON B.FICHA = P.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = P.CODIF "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO "
    "LEFT JOIN NOTA N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB "
    "WHERE A.DATAE BETWEEN ? AND ? AND (B.EXTRA = 'N') AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL) "
    "AND (A.VADEM > 0)");
// The empty head adds only the entity condition and a GROUP BY that lists every non-aggregated
// column of kSql.
constexpr ComandoEntidade kEntidadeEGrupos{
    {}, "B", " GROUP BY T.CODAUDESP, P.NEMPG, P.FICHA, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, N.DTLAN, P.CATEC"};

// Prefixes compared with the first nine characters of CATEC.
const QString kCategoriasPessoal[] = {
    QStringLiteral("3.1.90.01"), QStringLiteral("3.1.90.03"), QStringLiteral("3.1.90.04"),
    QStringLiteral("3.1.90.05"), QStringLiteral("3.1.90.08"), QStringLiteral("3.1.90.09"),
    QStringLiteral("3.1.90.11"), QStringLiteral("3.1.90.16"), QStringLiteral("3.1.90.91"),
    QStringLiteral("3.1.90.92"), QStringLiteral("3.1.95.92"),
};

QString indicadorPessoal(const QString& CATEC)
{
    const QString inicio = CATEC.left(9);
    bool pessoal = CATEC.mid(4, 2) == u"91";
    for (const QString& c : kCategoriasPessoal)
        pessoal = pessoal || inicio == c;
    return pessoal ? QStringLiteral("1") : QStringLiteral("0");
}

// Os algarismos da nota são conferidos como texto: nenhum, ou só zeros, é nota não informada (um
// número de nota de qualquer tamanho não encerra a exportação).
bool notaInformada(const QString& algarismos)
{
    // Empty gives 0 < 0, false; "000" gives 3 < 3, false; "0012" gives 2 < 4, true.
    return algarismos.count(u'0') < algarismos.size();
}

} // namespace

Liquidacao::Liquidacao()
    : GeradorArquivo({.arquivo = "Liquidacao.txt",
                      .titulo = u"17. LIQUIDACAO ",
                      .seq = 16,
                      .tipo = u"LIQUIDACAO",
                      .leiaute = kLeiaute})
{}

ConsultaSql Liquidacao::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // Bound in BETWEEN order: first day, then last day.
    return ConsultaSql{kSql, {c.inicio(), c.fim()}} + kEntidadeEGrupos.consulta(c.passagem().entidadeEstorno);
}

void Liquidacao::linha(LinhaGerador& l)
{
    const QString NEMPG = l.texto("NEMPG");
    const QString algarismos = SoNumeros(l.texto("NOTA"));
    QString nota, serie, data;
    // When not informed, nota, serie and data stay empty, so the series check below cannot fire.
    if (notaInformada(algarismos)) {
        nota = FormataCodigo(algarismos, 15);
        serie = l.texto("SERIE");
        data = DataDDMMAAAA(l.campo("DTLAN").data());
    }
    // The finding is keyed by NEMPG and names the commitment and FICHA; the row is still written.
    if (!EmBranco(nota) && EmBranco(serie))
        l.achado(NEMPG,
                 QStringLiteral("INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [") + NEMPG + u'/' +
                     l.texto("FICHA") + QStringLiteral("] "),
                 QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 2-LIQUIDAÇÃO"));

    // ANO is the export year from the context, not the liquidation's.
    l.define("ANO", l.contexto().ano())
        .define("NEMPG", l.contexto().nempg(NEMPG))
        .define("NOTA_FISCAL", nota)
        .define("SERIE_NOTA", serie)
        .define("DATA_NOTA", data)
        .define("PESSOAL", indicadorPessoal(l.texto("CATEC")));
}
