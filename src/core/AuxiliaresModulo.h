#pragma once

#include "platform/base/Decimal.h"

#include <QString>

// Os auxiliares públicos do módulo de dados, sem estado: quem só precisa deles não depende do módulo nem
// das suas conexões. Os nomes Tdm:: documentados encaminham para cá.

/// O tipo contábil do tribunal pelo início da conta ("1" caixa e bancos ... "7" as demais).
QString TipoContabil(const QString& campo);
/// Linhas do arquivo; lança std::runtime_error quando ele não abre.
int QuantasLin(const QString& nomeDoArquivo);
/// NUMERO com "1" à esquerda até TAMANHO caracteres; mais longo volta como está.
QString STRUM(const QString& NUMERO, int TAMANHO);
/// A versão do executável, em quatro partes.
QString GetBuildInfo();
/// O último dia do mês wmes do ano wano; 0 para um mês que não existe.
quint16 Retorna_ultimo_dia_mes(quint16 wmes, quint16 wano);
/// O valor arredondado a `decimal` casas pelo texto de Arredonda2.
double Arredonda(double valor, int decimal);
/// Texto de ponto fixo com `decimal` casas e a vírgula, meio para longe do zero pela expansão decimal de
/// 18 algarismos significativos.
QString Arredonda2(double valor, int decimal);
/// O mesmo para um valor exato da base (NUMERIC), sem passar por double.
QString Arredonda2(const Decimal& valor, int decimal);
