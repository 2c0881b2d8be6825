/*
 * Builds file 1, a single record with the PPA and LDO laws and their approval dates. The
 * unfiltered query yields one row per new PPA law, each carrying the latest LDO, and only the
 * first row is used. Missing dates or law numbers, and numbers that aren't 32-bit integers, are
 * reported as findings, but the record is still written. If no row is read, `conclui` reports that
 * the budget data is missing.
 */
#include "sagres_export/arquivos/Orcamento.h"

#include "sagres_export/FuncoesTce.h"

#include <algorithm>
#include <limits>

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),          sagres::ABruto("ANO", 4),    sagres::D("DTVIGENCIA_PPA"),
    sagres::ABruto("LEI", 8), sagres::D("DTVIGENCIA_LDO"), sagres::ABruto("LEI_LDO", 8),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 48);

// A LDO vem em subconsultas de uma linha: havendo mais de uma LDO nova, vale a de aprovação mais
// recente (sem data por último, depois pelo número da lei).
const QString kSql = QStringLiteral(
    "SELECT P.LEI, P.DTAPROV AS DTVIGENCIA_PPA, "
    "(SELECT FIRST 1 L.LEI FROM PPA_CADASTRO L WHERE L.TIPO_LANC = 'NV' AND L.MODULO = 'LDO' "
    "ORDER BY L.DTAPROV DESC NULLS LAST, L.LEI) AS LEI_LDO, "
    "(SELECT FIRST 1 L.DTAPROV FROM PPA_CADASTRO L WHERE L.TIPO_LANC = 'NV' AND L.MODULO = 'LDO' "
    "ORDER BY L.DTAPROV DESC NULLS LAST, L.LEI) AS DTVIGENCIA_LDO "
    "FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' AND P.MODULO = 'PPA'");

const QString kSolucaoPpa = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DO PPA, LEI DO PPA");
const QString kSolucaoLdo = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO");
const QString kLeiPpaInvalida = QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO");
const QString kLeiLdoInvalida = QStringLiteral("NUMERO DA LEI LDO INVALIDO");

} // namespace

Orcamento::Orcamento()
    : GeradorArquivo({.arquivo = "Orcamento.txt",
                      .titulo = u"1. ORCAMENTO",
                      .seq = 1,
                      .tipo = u"PPA/LDO",
                      .leiaute = kLeiaute})
{}

// For example, lei "0012" with ano "2013": all characters are digits, 12 fits in qint32, the
// leading zeros are stripped to give "12", and the field becomes 00122013. "12A" fails
// `soAlgarismos`, and "3000000000" fails `cabe`; both are marked not integer but still formatted
// from their digits.
Orcamento::CampoLei Orcamento::campoLei(const QString& lei, const QString& ano)
{
    const bool soAlgarismos =
        std::all_of(lei.begin(), lei.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Stays true for an empty number, since `all_of` over no characters is true. As a result, ""
    // comes back as integer with the number "0".
    bool cabe = true;
    if (soAlgarismos && !lei.isEmpty()) {
        bool ok = false;
        const qulonglong valor = lei.toULongLong(&ok);
        cabe = ok && valor <= static_cast<qulonglong>(std::numeric_limits<qint32>::max());
    }
    // O número escrito de volta em decimal: os algarismos sem os zeros à esquerda.
    QString numero = SoNumeros(lei);
    while (numero.startsWith(u'0'))
        numero.remove(0, 1);
    // Catches input with no digits, or only zeros, so the field never starts from an empty number.
    if (numero.isEmpty())
        numero = QStringLiteral("0");
    return {FormataCodigo(numero, 4) + ano, soAlgarismos && cabe};
}

// The whole file is skipped when the input's chINICIAL flag is set.
bool Orcamento::pula(const ContextoExecucao& contexto) const
{
    return contexto.entrada().chINICIAL;
}

ConsultaSql Orcamento::consulta(QuadroGerador&)
{
    // No parameters: the query reads every PPA_CADASTRO row, with no entity or month filter.
    return {kSql, {}};
}

void Orcamento::linha(LinhaGerador& l)
{
    l.ultima(); // só a primeira linha conta
    const QString lei = l.texto("LEI");
    const QString leiLdo = l.texto("LEI_LDO");
    if (!DataValida(l.campo("DTVIGENCIA_PPA").data()))
        l.achado(QString(), QStringLiteral("DATA DA APROVAÇÃO DO PPA INVALIDA"), kSolucaoPpa);
    if (!DataValida(l.campo("DTVIGENCIA_LDO").data()))
        l.achado(QString(), QStringLiteral("DATA DA APROVAÇÃO DA LDO INVALIDA"), kSolucaoLdo);
    if (lei.isEmpty())
        l.achado(QString(), kLeiPpaInvalida, kSolucaoPpa);
    if (leiLdo.isEmpty())
        l.achado(QString(), kLeiLdoInvalida, kSolucaoLdo);

    // Both laws take the export year, not the year of their own approval.
    const QString& ano = l.contexto().ano();
    const CampoLei campoPpa = campoLei(lei, ano);
    const CampoLei campoLdo = campoLei(leiLdo, ano);
    // An empty number was already reported above. Because `campoLei` returns integer for "", it is
    // not reported a second time here.
    if (!campoPpa.inteiro)
        l.achado(QString(), kLeiPpaInvalida, kSolucaoPpa);
    if (!campoLdo.inteiro)
        l.achado(QString(), kLeiLdoInvalida, kSolucaoLdo);
    l.define("ANO", ano).define("LEI", campoPpa.campo).define("LEI_LDO", campoLdo.campo);
}

// Runs after all rows, so an empty result set yields a single finding for the whole file.
void Orcamento::conclui(QuadroGerador& q)
{
    if (q.linhasLidas() == 0)
        q.achado(QString(), QStringLiteral("DADOS DO ORÇAMENTO NÃO LOCALIADOS"),
                 QStringLiteral("INFORME NO MODULO PPA/LDO MENUS LEI DO PPA, LEI DA LDO"));
}
