#include "sagres_export/arquivos/Acao.h"

#include "sagres_export/DefineFiltraData.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

const QString kFiltroMes =
    QStringLiteral(" WHERE (TABPROJATIV.DT_INSERIR >= ? AND TABPROJATIV.DT_INSERIR<= ?)");

const QString kSql = QStringLiteral(
    "SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME, "
    " CASE  WHEN TABPROJATIV.TIPO = '1' THEN '1'  WHEN TABPROJATIV.TIPO = '2' THEN '2'  ELSE '0' END AS TIPO "
    " FROM TABPROJATIV  INNER JOIN DESORC ON DESORC.PROJATIV = TABPROJATIV.PROJATIV ");

constexpr CampoSagres kRegistro[] = {
    sagres::zeros(),           sagres::N("PROJATIV", 4), sagres::A("NOME", 70),
    sagres::ABruto("TIPO", 1), sagres::zeros(),
};
static_assert(sagres::valido(kRegistro) && sagres::largura(kRegistro) == 87);

} // namespace

Acao::Acao() : GeradorArquivo(QStringLiteral("Acao.txt"), QStringLiteral("4. AÇÃO")) {}

void Acao::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    DefineFiltraData(exp, QString(), kFiltroMes);
    Dataset linhas = q.consulta(kSql + exp.FILTRA_DATA, exp.FILTRA_DATA_parametros);
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        if (linhas.texto(QStringLiteral("NOME")).isEmpty())
            q.erro(4, QStringLiteral("ACAO"), linhas.texto(QStringLiteral("PROJATIV")),
                   QStringLiteral("DENOMINACAO DA ACAO INVALIDA"),
                   QStringLiteral(
                       "INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE"));

        RegistroSagres r(kRegistro);
        r.defineDaLinha(linhas);
        q.escreve(r);
        q.avanca();
    }
}
