/*
 * Field rules for the restos, retention, bank reconciliation and works files, each computed only
 * from its arguments.
 */
#include "sagres_export/RegrasArquivos26a38.h"

#include "sagres_export/FuncoesTce.h"

QString AnoRestos(const QDate& data)
{
    // Takes the last four characters of the ddmmaaaa text, so 05/03/2013 gives "2013".
    return DataDDMMAAAA(data).right(4);
}

QString HistoricoCancelamentoRestos(const QString& PRODU)
{
    if (PRODU.isEmpty())
        return QStringLiteral("NAO INFORMADO");
    return LimpaTexto(RemoveQuebraLinha(PRODU)).left(120);
}

QString LiquidadoRestos(const QDate& DTLIQ)
{
    return DataValida(DTLIQ) ? QStringLiteral("S") : QStringLiteral("N");
}

QString TipoRetencao(const QString& CODRE)
{
    const QString inicio = CODRE.left(7);
    // Whole seven-character prefixes are compared, so a shorter "1113.0" gives "5".
    if (inicio == u"1113.05")
        return QStringLiteral("1");
    if (inicio == u"1112.04")
        return QStringLiteral("2");
    if (inicio == u"1210.29")
        return QStringLiteral("4");
    return QStringLiteral("5");
}

Decimal ValorConciliacao(const QString& GRUPO, const std::optional<Decimal>& SALDO,
                         const std::optional<Decimal>& VALOR)
{
    // A blank or non-numeric GRUPO gives 0 from toInt, so VALOR is used.
    const std::optional<Decimal>& v = GRUPO.trimmed().toInt() == 1 ? SALDO : VALOR;
    return v.value_or(Decimal(0, 2));
}

bool ConciliacaoComValor(const Decimal& valor)
{
    // Rounding first keeps out 0.004, which would be written as zeros.
    return !valor.arredondado(2).zero();
}

QString ChaveObra(const QString& NUMERO, const QString& ANO)
{
    return (FormataCodigo(NUMERO, 4) + FormataCodigo(ANO, 4)).left(8);
}
