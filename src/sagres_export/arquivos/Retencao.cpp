#include "sagres_export/arquivos/Retencao.h"

#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

constexpr CampoSagres kRetencao[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("NEMPG", 7),
    sagres::N("NUMSUB", 7),
    sagres::V("VAREC"),
    sagres::ABruto("TIPO_RETENCAO", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kRetencao) && sagres::largura(kRetencao) == 52);

// D é a ficha de receita em que a retenção foi arrecadada.
const QString kSqlInicio =
    QStringLiteral("SELECT T.CODAUDESP AS UNIDADE, B.NEMPG, A.NUMSUB, A.VAREC, D.CODRE "
                   "FROM RECEIT A "
                   "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                   "INNER JOIN DESFOR E ON E.CODIF = B.CODIF "
                   "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                   "INNER JOIN RECDIS D ON D.FICHA = A.FICHA "
                   "LEFT JOIN TABUNIDADE T ON T.CODLO = C.CODLO "
                   "WHERE A.DTLAN BETWEEN ? AND ?");
const QString kSqlFim = QStringLiteral(" AND C.EXTRA = 'N'");

QString tipoRetencao(const QString& CODRE)
{
    const QString inicio = CODRE.left(7);
    if (inicio == u"1113.05")
        return QStringLiteral("1");
    if (inicio == u"1112.04")
        return QStringLiteral("2");
    if (inicio == u"1210.29")
        return QStringLiteral("4");
    return QStringLiteral("5");
}

} // namespace

Retencao::Retencao() : GeradorArquivo(QStringLiteral("Retencao.txt"), QStringLiteral("20. RETENCAO ")) {}

void Retencao::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    if (!exp.entrada.chConsolidado)
        exp.FILTRO_EMPRESA = exp.filtroEmpresa(QStringLiteral("C.EMPRESA"));
    Dataset linhas =
        q.consulta(kSqlInicio + exp.FILTRO_EMPRESA + kSqlFim, {exp.periodo.inicio, exp.periodo.fim});
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        const QString NUMSUB = linhas.texto(QStringLiteral("NUMSUB"));
        RegistroSagres r(kRetencao);
        r.defineDaLinha(linhas)
            .define("ANO", exp.ano)
            .define("NEMPG", FORMATA_NEMPG(linhas.texto(QStringLiteral("NEMPG")), exp.nomes.TipoNEMPG))
            .define("NUMSUB", NUMSUB.isEmpty() ? QStringLiteral("1") : NUMSUB)
            .define("TIPO_RETENCAO", tipoRetencao(linhas.texto(QStringLiteral("CODRE"))));
        q.escreve(r);
        q.avanca();
    }
}
