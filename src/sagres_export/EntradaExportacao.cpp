/*
 * Loads the window's remembered inputs from the client record and TCEPBPARAM.INI, validates a
 * typed entity code and looks it up in TABEMPRESA. ProcuraEntidade and EntidadeDaExportacao both
 * go through CodigoEntidade, so the code only reaches a query as a bound integer.
 */
#include "sagres_export/EntradaExportacao.h"

#include "core/BaseDados.h"
#include "core/Caminhos.h"

namespace {

const QString kSqlEntidade =
    QStringLiteral("select empresa, nome, codaudesp from TABEMPRESA where empresa = ?");

} // namespace

QString EntradaExportacao::carregaLembrada(Tdm& modulo)
{
    modulo.qrCliente.abre();
    ExercicioSAGRES = modulo.qrCliente.texto(QStringLiteral("MEXER"));
    ano = ExercicioSAGRES;
    nome = modulo.qrCliente.texto(QStringLiteral("SECN"));
    modulo.qrCliente.fecha();

    const ArquivoIni ini = TcepbParam();
    const QString secao = QStringLiteral("PCEPB");
    const QString lembrado = ini.le(secao, QStringLiteral("NOME"));
    // An empty remembered NOME keeps the name read from SECN.
    if (!lembrado.isEmpty())
        nome = lembrado;
    cpf = ini.le(secao, QStringLiteral("CPF"));
    ato = ini.le(secao, QStringLiteral("TIPO"));
    caminho = ini.le(secao, QStringLiteral("CAMINHO"));
    unidade = ini.le(secao, QStringLiteral("UNIDADE"));
    return ExercicioSAGRES;
}

std::optional<int> CodigoEntidade(const QString& texto)
{
    const QString t = texto.trimmed();
    // At most nine digits keeps toInt within int range: "999999999" fits, while ten digits could
    // overflow.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (const QChar c : t) {
        // Rejects signs and inner spaces: " 12 " gives 12, but "-5" and "1 2" give nothing.
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return t.toInt();
}

std::optional<EntidadeContabil> ProcuraEntidade(db::Conexao& conexao, const QString& codigo)
{
    const std::optional<int> numero = CodigoEntidade(codigo);
    if (!numero)
        return std::nullopt;
    const Dataset linha = conexao.consulta(kSqlEntidade, {*numero});
    // An unregistered code gives nothing, the same as a non-numeric one.
    if (linha.vazio())
        return std::nullopt;
    return EntidadeContabil{static_cast<int>(linha.campo(QStringLiteral("EMPRESA")).inteiro()),
                            linha.texto(QStringLiteral("NOME")), linha.texto(QStringLiteral("CODAUDESP"))};
}
