#include "sagres_export/arquivos/Estorno.h"

#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

constexpr CampoSagres kEstorno[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("NUMEST", 7),
    sagres::N("NEMPG", 7),
    sagres::D("DATAE"),
    sagres::V("VADEM"),
    sagres::ABruto("HISTORICO", 120),
    sagres::ABruto("LIQUIDADO", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kEstorno) && sagres::largura(kEstorno) == 180);

// NUMEST: o número do empenho anulado, que vai como está (sem FORMATA_NEMPG).
const QString kSqlInicio = QStringLiteral(
    "SELECT T.CODAUDESP AS UNIDADE, (SELECT D.NEMPG FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS NUMEST, "
    "A.NEMPG, A.DATAE, A.VADEM, A.PRODU, A.DTLIQ "
    "FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO "
    "WHERE A.VADEM < 0 AND B.EXTRA = 'N'");
const QString kSqlFim = QStringLiteral(" AND A.DATAE BETWEEN ? AND ?");

} // namespace

Estorno::Estorno() : GeradorArquivo(QStringLiteral("Estorno.txt"), QStringLiteral("16. ESTORNO ")) {}

void Estorno::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    if (!exp.entrada.chConsolidado)
        exp.FILTRO_EMPRESA = exp.filtroEmpresa(QStringLiteral("B.EMPRESA"));
    Dataset linhas =
        q.consulta(kSqlInicio + exp.FILTRO_EMPRESA + kSqlFim, {exp.periodo.inicio, exp.periodo.fim});
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        const QString PRODU = linhas.texto(QStringLiteral("PRODU"));
        RegistroSagres r(kEstorno);
        r.defineDaLinha(linhas)
            .define("ANO", exp.ano)
            .define("NEMPG", FORMATA_NEMPG(linhas.texto(QStringLiteral("NEMPG")), exp.nomes.TipoNEMPG))
            .define("HISTORICO", PRODU.isEmpty() ? QStringLiteral("NAO INFORMADO")
                                                 : LimpaTexto(RemoveQuebraLinha(PRODU)).left(120))
            .define("LIQUIDADO", DataValida(linhas.campo(QStringLiteral("DTLIQ")).data())
                                     ? QStringLiteral("S")
                                     : QStringLiteral("N"));
        q.escreve(r);
        q.avanca();
    }
}
