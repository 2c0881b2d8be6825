/*
 * Sets the reference date `DT_INSERIR` of an action, budget unit or program to the first day of a
 * chosen "MM.AAAA" month. `dados` picks one fixed set of SQL and message texts per `Quadro`, and
 * `executa`, `mensagem` and `consulta` all read from it. `executa` checks the month and the code,
 * then searches for the code, turns the month into a date and updates. The static helpers build
 * the twelve month texts from the fiscal year and parse them back into dates.
 */
#include "mapping/AcertoReferencia.h"

#include "core/BaseDados.h"
#include "platform/db/ErroBanco.h"

#include <QRegularExpression>

#include <exception>

namespace {

// Holds everything that differs between the three frames: the lookup, the update, the two
// frame-specific messages and the code search.
struct DadosQuadro
{
    QString procura;
    QString atualiza;
    QString semCodigo;
    QString naoEncontrado;
    AcertoReferencia::Consulta consulta;
};

// O código digitado e a data vão sempre como parâmetros; o texto vai num parâmetro largo, para que um
// código mais comprido que a coluna só não seja achado. As colunas dos comandos base são qualificadas:
// na consulta de unidades, CODLO existe nas duas tabelas da junção.
const DadosQuadro& dados(AcertoReferencia::Quadro quadro)
{
    // The function-local statics are built on the first call and shared by every later call.
    static const DadosQuadro kAcao{
        QStringLiteral("SELECT * FROM TABPROJATIV WHERE PROJATIV = CAST(? AS VARCHAR(255))"),
        QStringLiteral("UPDATE TABPROJATIV SET DT_INSERIR = ? WHERE PROJATIV = CAST(? AS VARCHAR(255))"),
        QStringLiteral("Digite uma Ação Antes de Executar ..."),
        QStringLiteral("Ação Não Encontrada, Verifique a Existencia dessa Conta"),
        {QStringLiteral("SELECT DISTINCT A.PROJATIV, A.NOME, A.DT_INSERIR FROM TABPROJATIV A"),
         QStringLiteral(" where UPPER(A.PROJATIV) LIKE CAST(? AS VARCHAR(255))"), QStringLiteral("PROJATIV")}};
    static const DadosQuadro kUnidade{
        QStringLiteral("SELECT * FROM TABUNIDADE WHERE CODLO = CAST(? AS VARCHAR(255))"),
        QStringLiteral("UPDATE TABUNIDADE SET DT_INSERIR = ? WHERE CODLO = CAST(? AS VARCHAR(255))"),
        QStringLiteral("Digite uma Unidade Antes de Executar ..."),
        QStringLiteral("Unidade Não Encontrada, Verifique a Existencia dessa Conta"),
        {QStringLiteral("SELECT DISTINCT A.CODLO, A.NOME, A.DT_INSERIR FROM TABUNIDADE A "
                        "LEFT JOIN DESORC B ON B.CODLO = A.CODLO"),
         QStringLiteral(" where UPPER(A.CODLO) LIKE CAST(? AS VARCHAR(255))"), QStringLiteral("CODLO")}};
    static const DadosQuadro kPrograma{
        QStringLiteral("SELECT A.PROGRAMA, A.NOME FROM TABPROGRAMA A WHERE A.PROGRAMA = CAST(? AS VARCHAR(255))"),
        QStringLiteral("UPDATE TABPROGRAMA SET DT_INSERIR = ? WHERE PROGRAMA = CAST(? AS VARCHAR(255))"),
        QStringLiteral("Digite um Programa Antes de Executar ..."),
        QStringLiteral("Programa Não Encontrada, Verifique a Existencia dessa Conta"),
        {QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS, A.DT_INSERIR FROM TABPROGRAMA A "
                        "LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA"),
         QStringLiteral(" where UPPER(A.PROGRAMA) LIKE CAST(? AS VARCHAR(255))"), QStringLiteral("PROGRAMA")}};
    // `Programa` breaks out to the final return, so any value not matched above also gets the
    // program texts.
    switch (quadro) {
    case AcertoReferencia::Quadro::Acao:
        return kAcao;
    case AcertoReferencia::Quadro::Unidade:
        return kUnidade;
    case AcertoReferencia::Quadro::Programa:
        break;
    }
    return kPrograma;
}

} // namespace

AcertoReferencia::Resultado AcertoReferencia::executa(const Pedido& pedido)
{
    // The month is checked before the code, so a request with both empty reports `SemReferencia`.
    if (pedido.referencia.isEmpty())
        return Resultado::SemReferencia;
    if (pedido.codigo.isEmpty())
        return Resultado::SemCodigo;
    // Nenhum código das três tabelas passa de oito caracteres.
    if (pedido.codigo.size() > kTamanhoTexto)
        return Resultado::NaoEncontrado;
    // Input is checked before the data lookup, so an empty or too-long code never reaches the
    // database.
    const DadosQuadro& d = dados(pedido.quadro);
    try {
        // An unknown code is reported as `NaoEncontrado` even when the month text is invalid,
        // because the date is parsed only after the search succeeds.
        if (m_conexao.consulta(d.procura, {pedido.codigo}).vazio())
            return Resultado::NaoEncontrado;
        // Um texto que não nomeia um mês é recusado como o banco recusaria a data.
        const std::optional<QDate> dia = primeiroDia(pedido.referencia);
        if (!dia)
            return Resultado::Erro;
        // The date comes first and the code second, matching the two placeholders of the UPDATE.
        m_conexao.executa(d.atualiza, {*dia, pedido.codigo});
        return Resultado::Efetuado;
    } catch (const std::exception&) {
        return Resultado::Erro;
    }
}

QString AcertoReferencia::anoFiscal(Tdm& modulo)
{
    // The cursor is closed and reopened so `MEXER` is read fresh. It is closed again afterwards so
    // it is left as it was found.
    modulo.qrCliente.fecha();
    modulo.qrCliente.abre();
    const QString ano = modulo.qrCliente.texto(QStringLiteral("MEXER"));
    modulo.qrCliente.fecha();
    return ano;
}

QStringList AcertoReferencia::referencias(const QString& ano)
{
    QStringList r;
    // For example, ano "2024" gives "01.2024", "02.2024" … "12.2024".
    for (int mes = 1; mes <= 12; ++mes)
        r << QStringLiteral("%1.").arg(mes, 2, 10, QChar(u'0')) + ano;
    return r;
}

std::optional<QDate> AcertoReferencia::primeiroDia(const QString& referencia)
{
    // Allows surrounding spaces, a month of one or two digits and a year of exactly four digits.
    // "3.2024" and " 03.2024 " both match, but "03/2024" does not.
    static const QRegularExpression kMes(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = kMes.match(referencia);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate dia(m.captured(2).toInt(), m.captured(1).toInt(), 1);
    // A month outside 1–12, such as "13.2024" or "00.2024", gives an invalid QDate and is
    // rejected. A year of "0000" is also rejected.
    if (!dia.isValid() || dia.year() < 1)
        return std::nullopt;
    return dia;
}

QString AcertoReferencia::mensagem(Quadro quadro, Resultado resultado)
{
    // Only `SemCodigo` and `NaoEncontrado` use frame-specific texts; the other results share the
    // `msgacerto` texts.
    switch (resultado) {
    case Resultado::SemReferencia:
        return msgacerto::kSemReferencia;
    case Resultado::SemCodigo:
        return dados(quadro).semCodigo;
    case Resultado::Efetuado:
        return msgacerto::kEfetuado;
    case Resultado::NaoEncontrado:
        return dados(quadro).naoEncontrado;
    case Resultado::Erro:
        break;
    }
    return msgacerto::kErro;
}

AcertoReferencia::Consulta AcertoReferencia::consulta(Quadro quadro)
{
    return dados(quadro).consulta;
}
