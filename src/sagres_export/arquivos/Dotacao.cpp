#include "sagres_export/arquivos/Dotacao.h"

#include "sagres_export/DefineFiltraData.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

const QString kFiltroJaneiro = QStringLiteral(" WHERE  D.EXTRA = 'N' ");
const QString kFiltroMes =
    QStringLiteral(" WHERE (D.DT_INSERIR >= ? AND D.DT_INSERIR<= ?) AND D.EXTRA = 'N' ");

const QString kSql = QStringLiteral(
    "SELECT T.CODAUDESP AS UNIDADE, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, "
    "       D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, "
    "       SUM(COALESCE(D.DOTAC,0)) AS DOTAC FROM DESDIS D  LEFT JOIN TABUNIDADE T ON T.CODLO = D.CODLO ");
const QString kSqlGrupos =
    QStringLiteral(" GROUP BY        T.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, "
                   "       D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO");

constexpr CampoSagres kRegistro[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("FUNCAO", 2),
    sagres::N("SUBFUNCAO", 3),
    sagres::N("PROGRAMA", 4),
    sagres::N("PROJATIV", 4),
    sagres::zeros(),
    sagres::ABruto("CATEGORIA", 1),
    sagres::ABruto("GRUPO", 1),
    sagres::N("MODALIDADE", 2),
    sagres::N("ELEMENTO", 2),
    sagres::V("DOTAC"),
    sagres::zeros(),
};
static_assert(sagres::valido(kRegistro) && sagres::largura(kRegistro) == 62);

} // namespace

Dotacao::Dotacao() : GeradorArquivo(QStringLiteral("Dotacao.txt"), QStringLiteral("5. DOTAÇÃO")) {}

void Dotacao::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    DefineFiltraData(exp, kFiltroJaneiro, kFiltroMes);
    Dataset linhas = q.consulta(kSql + exp.FILTRA_DATA + kSqlGrupos, exp.FILTRA_DATA_parametros);
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        RegistroSagres r(kRegistro);
        r.defineDaLinha(linhas);
        r.define("ANO", exp.ano);
        q.escreve(r);
        q.avanca();
    }
}
