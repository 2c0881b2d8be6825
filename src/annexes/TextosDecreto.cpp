/*
 * Builds the printed texts of a budget-credit decree from its values. compoe joins fixed
 * Portuguese phrases with the values and picks decree or ordinance wording from EhDecreto. The two
 * date helpers give the capitalised header date and the lower-case place-and-date line. Paragraph
 * breaks inside the texts are carriage returns.
 */
#include "annexes/TextosDecreto.h"

#include "core/Funcoes.h"
#include "platform/regional/Regional.h"

namespace {
// Line break used inside the memo texts; two in a row leave a blank line between paragraphs.
const QString kCr = QStringLiteral("\r");
} // namespace

TextosDecreto TextosDecreto::compoe(const ValoresDecreto& v)
{
    TextosDecreto t;
    // The whole label goes through MaiusculasAZ, so the number, date and law all read in capitals;
    // the " , DE " spacing is kept literally.
    t.PPLABELDECRETO = MaiusculasAZ(
        (v.EhDecreto ? QStringLiteral("DECRETO Nº ") : QStringLiteral("PORTARIA Nº ")) + v.NumDec +
        QStringLiteral(" , DE ") + dataMaiuscula(v.DTLAN) + QStringLiteral(" - LEI N.") + v.lei);
    t.ppMemo1 = QStringLiteral("Abre no orçamento vigente crédito adicional") + v.especie +
                QStringLiteral("e da outras providências") + kCr + kCr;
    t.ppMemo2 = QStringLiteral("O(A) PREFEITO(A) MUNICIPAL DE ") + v.cidade +
                QStringLiteral(", no uso de suas atribuições legais.") + kCr + kCr +
                (v.EhDecreto ? QStringLiteral(" DECRETA:") : QStringLiteral(" resolve:")) + kCr;
    // TotalCredito is formatted with thousands separators and two decimals, then padded on the
    // left to 17 characters so the amount keeps a fixed width after "R$".
    t.ppMemo3 =
        QStringLiteral("Artigo 1o.- Fica aberto no orçamento vigente, um crédito adicional") + v.especie +
        QStringLiteral("na importância de ") + QStringLiteral("R$") +
        EspacosEsquerda(regional::formataMascara(v.TotalCredito, QStringLiteral("###,###,##0.00")), 17) +
        QStringLiteral(" distribuídos as seguintes dotações:") + kCr + kCr;
    t.ppMemo4 = QStringLiteral("Artigo 2o.- O crédito aberto na forma do artigo anterior será coberto com "
                               "recursos provenientes de: ");
    t.ppMemo5 = QStringLiteral("Artigo 3o.- Est") +
                (v.EhDecreto ? QStringLiteral("e decreto") : QStringLiteral("a portaria")) +
                QStringLiteral(" entra em vigor na data de sua publicação.") + kCr + kCr;
    t.ppdata = v.cidade + QStringLiteral(", ") + dataExtenso(v.DTLAN);
    t.pppref = v.prefeito;
    t.ppcargo = v.cargo;
    return t;
}

QString TextosDecreto::dataMaiuscula(const QDate& data)
{
    // The day is padded to two digits and the year to four: 5 March 2013 gives "05 DE MARÇO DE
    // 2013".
    QString texto = MaiusculasAZ(QStringLiteral("%1 DE %2 DE %3")
                                     .arg(data.day(), 2, 10, QLatin1Char('0'))
                                     .arg(regional::nomeMes(data.month()).toLower())
                                     .arg(data.year(), 4, 10, QLatin1Char('0')));
    // Any ç left by MaiusculasAZ is raised by hand; only the first one found is changed.
    const qsizetype c = texto.indexOf(u'ç');
    if (c >= 0)
        texto[c] = u'Ç';
    return texto;
}

QString TextosDecreto::dataExtenso(const QDate& data)
{
    return QStringLiteral("%1 de %2 de %3")
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(regional::nomeMes(data.month()).toLower())
        .arg(data.year(), 4, 10, QLatin1Char('0'));
}
