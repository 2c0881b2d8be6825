#include "sagres_export/arquivos/Orcamento.h"

#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

#include <algorithm>
#include <limits>

namespace {

// A LDO vem em subconsultas de uma linha: havendo mais de uma LDO nova, vale a de aprovação mais
// recente (sem data por último, depois pelo número da lei).
const QString kSql = QStringLiteral(
    "SELECT P.LEI, P.DTAPROV AS DTVIGENCIA_PPA, "
    "(SELECT FIRST 1 L.LEI FROM PPA_CADASTRO L WHERE L.TIPO_LANC = 'NV' AND L.MODULO = 'LDO' "
    "ORDER BY L.DTAPROV DESC NULLS LAST, L.LEI) AS LEI_LDO, "
    "(SELECT FIRST 1 L.DTAPROV FROM PPA_CADASTRO L WHERE L.TIPO_LANC = 'NV' AND L.MODULO = 'LDO' "
    "ORDER BY L.DTAPROV DESC NULLS LAST, L.LEI) AS DTVIGENCIA_LDO "
    "FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' AND P.MODULO = 'PPA'");

constexpr CampoSagres kRegistro[] = {
    sagres::zeros(),          sagres::ABruto("ANO", 4),    sagres::D("DTVIGENCIA_PPA"),
    sagres::ABruto("LEI", 8), sagres::D("DTVIGENCIA_LDO"), sagres::ABruto("LEI_LDO", 8),
    sagres::zeros(),
};
static_assert(sagres::valido(kRegistro) && sagres::largura(kRegistro) == 48);

const QString kTipo = QStringLiteral("PPA/LDO");
const QString kSolucaoPpa = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DO PPA, LEI DO PPA");
const QString kSolucaoLdo = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO");
const QString kLeiPpaInvalida = QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO");
const QString kLeiLdoInvalida = QStringLiteral("NUMERO DA LEI LDO INVALIDO");

} // namespace

Orcamento::Orcamento() : GeradorArquivo(QStringLiteral("Orcamento.txt"), QStringLiteral("1. ORCAMENTO")) {}

Orcamento::CampoLei Orcamento::campoLei(const QString& lei, const QString& ano)
{
    const bool soAlgarismos =
        std::all_of(lei.begin(), lei.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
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
    if (numero.isEmpty())
        numero = QStringLiteral("0");
    return {CompletaEspacos(8, FormataCodigo(numero, 4) + ano), soAlgarismos && cabe};
}

bool Orcamento::pula(const ExportacaoSagres& exportacao) const
{
    return exportacao.entrada.chINICIAL;
}

void Orcamento::gera(QuadroGerador& q)
{
    Dataset linhas = q.consulta(kSql);
    if (linhas.vazio()) {
        q.erro(1, kTipo, QString(), QStringLiteral("DADOS DO ORÇAMENTO NÃO LOCALIADOS"),
               QStringLiteral("INFORME NO MODULO PPA/LDO MENUS LEI DO PPA, LEI DA LDO"));
        return;
    }

    // Só a primeira linha conta.
    linhas.primeiro();
    const QString lei = linhas.texto(QStringLiteral("LEI"));
    const QString leiLdo = linhas.texto(QStringLiteral("LEI_LDO"));
    if (!DataValida(linhas.campo(QStringLiteral("DTVIGENCIA_PPA")).data()))
        q.erro(1, kTipo, QString(), QStringLiteral("DATA DA APROVAÇÃO DO PPA INVALIDA"), kSolucaoPpa);
    if (!DataValida(linhas.campo(QStringLiteral("DTVIGENCIA_LDO")).data()))
        q.erro(1, kTipo, QString(), QStringLiteral("DATA DA APROVAÇÃO DA LDO INVALIDA"), kSolucaoLdo);
    if (lei.isEmpty())
        q.erro(1, kTipo, QString(), kLeiPpaInvalida, kSolucaoPpa);
    if (leiLdo.isEmpty())
        q.erro(1, kTipo, QString(), kLeiLdoInvalida, kSolucaoLdo);

    const QString& ano = q.exportacao().ano;
    const CampoLei campoPpa = campoLei(lei, ano);
    const CampoLei campoLdo = campoLei(leiLdo, ano);
    if (!campoPpa.inteiro)
        q.erro(1, kTipo, QString(), kLeiPpaInvalida, kSolucaoPpa);
    if (!campoLdo.inteiro)
        q.erro(1, kTipo, QString(), kLeiLdoInvalida, kSolucaoLdo);

    RegistroSagres r(kRegistro);
    r.defineDaLinha(linhas);
    r.define("ANO", ano).define("LEI", campoPpa.campo).define("LEI_LDO", campoLdo.campo);
    q.escreve(r);
    q.avanca();
}
