#pragma once

#include "platform/base/Decimal.h"

#include <QDate>
#include <QString>

/// Os valores de um decreto que os textos do ato usam: calculados no cabeçalho de cada decreto.
struct ValoresDecreto
{
    bool EhDecreto = true; // TABEMPRESA.TIPO "1" da entidade do cadastro: decreto; senão portaria
    QString NumDec;        // número do decreto, como texto
    QDate DTLAN;           // data do decreto
    QString lei;           // lei que autoriza o crédito
    Decimal TotalCredito;  // soma dos lançamentos positivos do decreto
    QString especie;       // " suplementar ", " especial " ou " extraordinário "
    QString cidade;        // CADCLI.CID
    QString prefeito;      // CADCLI.PREN
    QString cargo;         // CADCLI.PRE
};

/// Os textos impressos de um decreto, compostos dos seus valores.
struct TextosDecreto
{
    QString PPLABELDECRETO; // "DECRETO Nº 5 , DE 05 DE MARÇO DE 2013 - LEI N.1362"
    QString ppMemo1;        // ementa
    QString ppMemo2;        // preâmbulo
    QString ppMemo3;        // artigo 1º com o valor
    QString ppMemo4;        // artigo 2º
    QString ppMemo5;        // artigo 3º
    QString ppdata;         // cidade e data por extenso
    QString pppref;
    QString ppcargo;

    static TextosDecreto compoe(const ValoresDecreto& valores);

    /// "05 DE MARÇO DE 2013" (cabeçalho) e "05 de março de 2013" (local e data).
    static QString dataMaiuscula(const QDate& data);
    static QString dataExtenso(const QDate& data);
};
