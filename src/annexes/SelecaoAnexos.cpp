/*
 * Keeps the exercise, month, period and entity chosen for the annexes and turns the window's input
 * into dates. defineMes derives the period from the month and the exercise year. verifica parses
 * the two period fields with leDataPeriodo and either keeps them as an explicit period or falls
 * back to the chosen month, recomputing its dates.
 */
#include "annexes/SelecaoAnexos.h"

#include "core/AuxiliaresModulo.h"

SelecaoAnexos::SelecaoAnexos(QString exercicio) : m_exercicio(std::move(exercicio)) {}

const QStringList& SelecaoAnexos::itensMes()
{
    static const QStringList itens{
        QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
        QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
        QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
        QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
    return itens;
}

void SelecaoAnexos::defineMes(int mes)
{
    // An out-of-range month resets m_mes to 0 and leaves the previous dates as they were.
    m_mes = mes >= 1 && mes <= 12 ? mes : 0;
    if (m_mes == 0)
        return;
    const int ano = m_exercicio.toInt();
    // Janeiro começa no dia 2, como o sistema sempre fez (o dia 1 fica com a abertura do exercício).
    m_dtIni = QDate(ano, m_mes, m_mes == 1 ? 2 : 1);
    m_dtFim = QDate(ano, m_mes, Retorna_ultimo_dia_mes(static_cast<quint16>(m_mes), static_cast<quint16>(ano)));
}

QString SelecaoAnexos::textoMes() const
{
    // m_mes only holds 0 to 12 because defineMes clamps it, and 0 is handled first, so the index
    // stays within the 12 items.
    return m_mes == 0 ? QString() : itensMes().at(m_mes - 1);
}

void SelecaoAnexos::definePeriodo(const QDate& inicio, const QDate& fim)
{
    m_dtIni = inicio;
    m_dtFim = fim;
}

void SelecaoAnexos::defineEntidade(int codigo, const QString& texto)
{
    m_codigoEntidade = codigo;
    m_textoEntidade = texto;
}

QString SelecaoAnexos::CodEmp() const
{
    // Padded to at least two digits: 5 gives "05" and 123 stays "123".
    return QStringLiteral("%1").arg(m_codigoEntidade, 2, 10, QLatin1Char('0'));
}

QString SelecaoAnexos::nomeEntidade() const
{
    const qsizetype separador = m_textoEntidade.indexOf(QStringLiteral(" - "));
    // Example: in "03 - PREFEITURA" the separator is at 2, so the text is read from index 4 and
    // trimmed to "PREFEITURA"; with no separator, the first four characters are skipped.
    const qsizetype inicio = separador < 0 ? 4 : separador + 2;
    return m_textoEntidade.mid(inicio, 50).trimmed().toUpper();
}

bool SelecaoAnexos::leDataPeriodo(const QString& texto, QDate& data)
{
    data = QDate();
    QString algarismos;
    // Every non-digit is ignored, so a masked dd/mm/aaaa field and its eight bare digits read the
    // same, and a mask with only separators counts as empty.
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            algarismos += c;
    if (algarismos.isEmpty())
        return true;
    if (algarismos.size() != 8)
        return false;
    // The digits are read as ddmmyyyy; QDate rejects impossible combinations such as day 31 in a
    // 30-day month.
    data = QDate(algarismos.mid(4, 4).toInt(), algarismos.mid(2, 2).toInt(), algarismos.left(2).toInt());
    return data.isValid();
}

SelecaoAnexos::Verificacao SelecaoAnexos::verifica(const QString& textoInicio, const QString& textoFim)
{
    QDate inicio, fim;
    if (!leDataPeriodo(textoInicio, inicio))
        return {Resultado::DataInvalida, anexos::kMsgDataInicialInvalida, false, false};
    // focaDataFim marks the end date field, not the start, as the one to correct.
    if (!leDataPeriodo(textoFim, fim))
        return {Resultado::DataInvalida, anexos::kMsgDataFinalInvalida, false, true};
    // Only two complete dates make a period; one filled and one empty field falls through to the
    // month.
    if (inicio.isValid() && fim.isValid()) {
        definePeriodo(inicio, fim);
        return {Resultado::Periodo, {}};
    }
    // With neither dates nor a month nothing can print, and focaMes asks the window to focus the
    // month combo.
    if (m_mes == 0)
        return {Resultado::SemEscolha, anexos::kMsgEscolhaMes, true};
    // As datas vêm sempre do mês: um período apagado não volta a ser impresso.
    defineMes(m_mes);
    return {Resultado::Mes, {}};
}
