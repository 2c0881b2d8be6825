#include "sagres_export/arquivos/CadastroContas.h"

#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),         sagres::N("CONTA", 12), sagres::ABruto("SITUACAO", 1), sagres::N("BANCO", 3),
    sagres::N("AGENCIA", 6), sagres::A("RECUR", 60), sagres::Z("BALCO_TCE", 25),    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 119);

// DESCON.BALCO (a conta do razão) vem para a isenção da verificação do banco.
const QString kSql = QStringLiteral(
    "SELECT   DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR,   DESCON.BALCO_TCE, DESCON.EMPRESA, "
    "DESCON.CONTAC, DESCON.CLASSPI, DESCON.DATA_ENCERRA, DESCON.BALCO FROM DESCON ");
const QString kFiltroJaneiro = QStringLiteral(" WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' ");
const QString kFiltroMes =
    QStringLiteral(" WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' AND (DESCON.DT_INSERIR >= ? "
                   "AND DESCON.DT_INSERIR<= ?)");

// A condição de entidade sobre DESCON, depois da cláusula de data.
constexpr ComandoEntidade kEntidade{{}, "DESCON"};

// A conta do razão que começa por 3111 dispensa o número do banco.
const QString kIsentaBanco = QStringLiteral("3111");

} // namespace

CadastroContas::CadastroContas()
    : GeradorArquivo({.arquivo = "CadastroContas.txt",
                      .titulo = u"7. CADASTRO DE CONTA BANCÁRIA",
                      .seq = 7,
                      .tipo = u"CADASTRO DE CONTA BANCARIA",
                      .leiaute = kLeiaute})
{}

QString CadastroContas::situacao(const QDate& primeiroDiaMes, const QDate& encerramento)
{
    // Sem encerramento vale o dia zero do calendário, anterior a qualquer mês.
    return !encerramento.isValid() || primeiroDiaMes >= encerramento ? QStringLiteral("1")
                                                                     : QStringLiteral("0");
}

ConsultaSql CadastroContas::consulta(QuadroGerador& q)
{
    const ConsultaSql data = q.contexto().clausulaData(kFiltroJaneiro, kFiltroMes);
    return ConsultaSql{kSql + data.sql, data.valores} + kEntidade.consulta(q.contexto().entidade());
}

void CadastroContas::linha(LinhaGerador& l)
{
    const QString conta = l.texto("CONTA");
    const QString banco = SoNumeros(l.texto("BANCO"));
    auto achado = [&](const QString& erro) {
        l.achado(conta, erro, QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO"));
    };
    // Algarismos que valem zero: todos "0".
    if (!banco.isEmpty() && banco.count(u'0') == banco.size() && !l.texto("BALCO").startsWith(kIsentaBanco))
        achado(QStringLiteral("NUMERO DO BANCO INVALIDO"));
    if (conta.size() < 5)
        achado(QStringLiteral("CÓDIGO DA CONTA INVALIDO"));
    if (l.texto("AGENCIA").isEmpty())
        achado(QStringLiteral("NUMERO DA AGENCIA INVALIDO"));
    if (l.texto("RECUR").size() < 5) // vazio ou curto
        achado(QStringLiteral("TITULO DA CONTA INVALIDO"));

    l.define("SITUACAO", situacao(l.contexto().inicio(), l.campo("DATA_ENCERRA").data()));
}
