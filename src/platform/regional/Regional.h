#pragma once

#include "base/Decimal.h"

#include <QDate>
#include <QString>

/// Formatos regionais brasileiros, fixos no código (nunca os da máquina).
namespace regional {

inline constexpr char16_t kSeparadorDecimal = u',';
inline constexpr char16_t kSeparadorMilhar = u'.';

/// "dd/mm/aaaa"; data inválida dá texto vazio.
QString formataData(const QDate& data);
/// Lê "dd/mm/aaaa"; texto que não é data dá QDate inválida.
QDate leData(const QString& texto);
/// Nome do mês (1 a 12) em português, com inicial maiúscula ("Março").
QString nomeMes(int mes);

/// Valor com `casas` decimais, vírgula decimal e, quando pedido, ponto de milhar; metade para longe do zero.
QString formataValor(const Decimal& valor, int casas, bool comMilhar = true);

/// Ponto fixo com `casas` decimais, vírgula decimal, sem milhar: a expansão decimal do valor com
/// 18 algarismos significativos é arredondada, metade para longe do zero; mais de 18 algarismos
/// inteiros dão notação científica.
QString pontoFixo(double valor, int casas);

} // namespace regional
