#pragma once

#include "platform/base/Decimal.h"

#include <QDate>
#include <QString>

// Auxiliares de formatação dos campos dos arquivos do SAGRES: funções de texto sem estado, que não
// lançam erros próprios. Os comprimentos contam caracteres do QString.

/// Os n primeiros caracteres de s, completados com brancos à direita até n.
QString CompletaEspacos(int n, const QString& s);
/// Os n primeiros caracteres de s, completados com "0" à direita até n.
QString CompletaZerosDireita(int n, const QString& s);
/// s precedido de "0" até n caracteres; um s mais longo volta inteiro.
QString ZerosEsquerda(const QString& s, int n);
/// Forma de código: sem pontos, limpo (LimpaTexto), sem brancos e com zeros à esquerda até n; nunca corta.
QString FormataCodigo(const QString& s, int n);
/// Aspas, apóstrofos, barras e CR viram brancos, hífens somem, sem acentos, a-z em maiúsculas, aparado.
QString LimpaTexto(const QString& s);
/// As letras acentuadas da tabela do leiaute trocadas pelas letras sem acento.
QString RemoveAcentos(const QString& s);
/// Só os algarismos 0 a 9 (ASCII) de s, na ordem.
QString SoNumeros(const QString& s);
/// s sem CR e sem LF.
QString RemoveQuebraLinha(const QString& s);
/// A data como "ddmmaaaa"; a data vazia (nulo da base) dá "30121899", o dia zero do calendário.
QString DataDDMMAAAA(const QDate& d);
/// Falso para a data vazia e para o dia zero (30/12/1899); verdadeiro para datas dos anos 1 a 9999.
bool DataValida(const QDate& d);
/// O número de empenho na forma que o tribunal espera para o tipo ("D", "M" ou outro).
QString FORMATA_NEMPG(const QString& NEMPG, const QString& Tipo);
/// Número de decreto ou de lei no arquivo: FormataCodigo(numero, 4) seguido do exercício da exportação
/// (o decreto 12 de 2013 dá "00122013"); o campo A(8) corta o que passar de 8 caracteres.
QString NumeroComExercicio(const QString& numero, const QString& ano);
/// Tipo de movimento da receita e da despesa do mês (arquivos 21 a 23): "1" para valor maior que zero,
/// "2" para zero ou negativo.
QString TipoMovimento(const Decimal& valor);
