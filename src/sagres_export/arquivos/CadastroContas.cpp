#include "sagres_export/arquivos/CadastroContas.h"

#include "sagres_export/DefineFiltraData.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

const QString kFiltroJaneiro = QStringLiteral(" WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' ");
const QString kFiltroMes =
    QStringLiteral(" WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' AND (DESCON.DT_INSERIR >= ? "
                   "AND DESCON.DT_INSERIR<= ?)");

// DESCON.BALCO (a conta do razão) vem para a isenção da verificação do banco.
const QString kSql = QStringLiteral(
    "SELECT   DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR,   DESCON.BALCO_TCE, DESCON.EMPRESA, "
    "DESCON.CONTAC, DESCON.CLASSPI, DESCON.DATA_ENCERRA, DESCON.BALCO FROM DESCON ");

constexpr CampoSagres kRegistro[] = {
    sagres::zeros(),         sagres::N("CONTA", 12), sagres::ABruto("SITUACAO", 1), sagres::N("BANCO", 3),
    sagres::N("AGENCIA", 6), sagres::A("RECUR", 60), sagres::Z("BALCO_TCE", 25),    sagres::zeros(),
};
static_assert(sagres::valido(kRegistro) && sagres::largura(kRegistro) == 119);

// A conta do razão que começa por 3111 dispensa o número do banco.
const QString kIsentaBanco = QStringLiteral("3111");

} // namespace

CadastroContas::CadastroContas()
    : GeradorArquivo(QStringLiteral("CadastroContas.txt"), QStringLiteral("7. CADASTRO DE CONTA BANCÁRIA"))
{}

QString CadastroContas::situacao(const QDate& primeiroDiaMes, const QDate& encerramento)
{
    // Sem encerramento vale o dia zero do calendário, anterior a qualquer mês.
    return !encerramento.isValid() || primeiroDiaMes >= encerramento ? QStringLiteral("1")
                                                                     : QStringLiteral("0");
}

void CadastroContas::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    exp.FILTRO_EMPRESA = exp.filtroEmpresa(QStringLiteral("DESCON.EMPRESA"));
    DefineFiltraData(exp, kFiltroJaneiro, kFiltroMes);
    Dataset linhas = q.consulta(kSql + exp.FILTRA_DATA + exp.FILTRO_EMPRESA, exp.FILTRA_DATA_parametros);
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        const QString conta = linhas.texto(QStringLiteral("CONTA"));
        const QString recur = linhas.texto(QStringLiteral("RECUR"));
        const QString banco = SoNumeros(linhas.texto(QStringLiteral("BANCO")));
        auto erro = [&](const QString& texto) {
            q.erro(7, QStringLiteral("CADASTRO DE CONTA BANCARIA"), conta, texto,
                   QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO"));
        };
        // Algarismos que valem zero: todos "0".
        if (!banco.isEmpty() && banco.count(u'0') == banco.size() &&
            !linhas.texto(QStringLiteral("BALCO")).startsWith(kIsentaBanco))
            erro(QStringLiteral("NUMERO DO BANCO INVALIDO"));
        if (conta.size() < 5)
            erro(QStringLiteral("CÓDIGO DA CONTA INVALIDO"));
        if (linhas.texto(QStringLiteral("AGENCIA")).isEmpty())
            erro(QStringLiteral("NUMERO DA AGENCIA INVALIDO"));
        if (recur.size() < 5) // vazio ou curto
            erro(QStringLiteral("TITULO DA CONTA INVALIDO"));

        RegistroSagres r(kRegistro);
        r.defineDaLinha(linhas);
        r.define("SITUACAO",
                 situacao(exp.periodo.inicio, linhas.campo(QStringLiteral("DATA_ENCERRA")).data()));
        q.escreve(r);
        q.avanca();
    }
}
