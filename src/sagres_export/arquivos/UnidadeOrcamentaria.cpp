#include "sagres_export/arquivos/UnidadeOrcamentaria.h"

#include "core/BaseDados.h"
#include "sagres_export/DefineFiltraData.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

const QString kFiltroMes =
    QStringLiteral(" WHERE (TABUNIDADE.DT_INSERIR >= ? AND TABUNIDADE.DT_INSERIR<= ?)");

const QString kSql = QStringLiteral("SELECT DISTINCT TABUNIDADE.CODAUDESP AS UNIDADE, TABUNIDADE.NOME, "
                                    "SUBSTRING(TABUNIDADE.CODTCE FROM 1 FOR 1) AS TIPO "
                                    "FROM TABUNIDADE INNER JOIN DESORC ON DESORC.CODLO = TABUNIDADE.CODLO ");

// A chave do achado de unidade sem nome vem da primeira unidade com o código.
const QString kSqlUnidade = QStringLiteral("SELECT PODER, CODLO FROM TABUNIDADE WHERE CODAUDESP = ?");

constexpr CampoSagres kRegistro[] = {
    sagres::zeros(),      sagres::N("UNIDADE", 5),  sagres::A("NOME", 50),     sagres::A("SECRETARIO", 60),
    sagres::N("CPF", 11), sagres::ABruto("ATO", 1), sagres::ABruto("TIPO", 1), sagres::zeros(),
};
static_assert(sagres::valido(kRegistro) && sagres::largura(kRegistro) == 140);

const QString kTipo = QStringLiteral("UNIDADE ORCAMENTARIA");

} // namespace

UnidadeOrcamentaria::UnidadeOrcamentaria()
    : GeradorArquivo(QStringLiteral("UnidadeOrcamentaria.txt"), QStringLiteral("2. UNIDADE ORCAMENTARIA"))
{}

void UnidadeOrcamentaria::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    DefineFiltraData(exp, QString(), kFiltroMes);
    Dataset linhas = q.consulta(kSql + exp.FILTRA_DATA, exp.FILTRA_DATA_parametros);
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        const Valor& unidade = linhas.campo(QStringLiteral("UNIDADE"));
        if (unidade.texto().isEmpty()) {
            q.erro(2, kTipo, QString(), QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO"),
                   QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA"));
        } else if (linhas.texto(QStringLiteral("NOME")).isEmpty()) {
            const Dataset cadastro = exp.dm().Conexao.consulta(kSqlUnidade, {unidade});
            const QString codlo = cadastro.texto(QStringLiteral("CODLO"));
            const QString id = u'(' + cadastro.texto(QStringLiteral("PODER")) + QStringLiteral(") (") +
                               codlo.mid(1, 2) + QStringLiteral(") (") + codlo.mid(3, 2) + u')';
            q.erro(2, kTipo, id, QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"),
                   QStringLiteral(
                       "INFORME OU CADASTRE-A NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA"));
        }
        if (linhas.texto(QStringLiteral("TIPO")).isEmpty())
            q.erro(
                2, kTipo, QString(),
                QStringLiteral("TIPO DA NATUREZA JURÍDICA DA UNIDADE ORCAMENTARIA INVALIDO"),
                QStringLiteral("INFORME NESSE MÓDULO, NO MENU RELACIONAMENTO DAS TABELAS, RELACIONAMENTO DAS "
                               "UNIDADES ORÇAMENTÁRIAS"));

        RegistroSagres r(kRegistro);
        r.defineDaLinha(linhas);
        r.define("SECRETARIO", exp.entrada.nome)
            .define("CPF", exp.entrada.cpf)
            .define("ATO", exp.entrada.ato.left(1));
        q.escreve(r);
        q.avanca();
    }
}
