#pragma once

#include "platform/base/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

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

/// Verdadeiro quando cada ponto do texto separa milhares: só antes da vírgula, entre grupos de três
/// algarismos contados da vírgula (ou do fim, sem vírgula), com um a três no primeiro grupo, que não
/// começa por zero ("1.500", "12.500.000,25"); texto sem ponto também.
bool pontosDeMilhar(const QString& texto);
/// Lê um valor digitado na forma brasileira: sinal na frente, pontos de milhar (pontosDeMilhar) e
/// vírgula decimal ("1.500,25", "1500", "1,5"). Vazio quando não é número ou tem ponto fora do milhar
/// ("12.5", "1500.25", "1.50").
std::optional<Decimal> leValor(const QString& texto);

/// Ponto fixo com `casas` decimais, vírgula decimal, sem milhar: a expansão decimal do valor com
/// 18 algarismos significativos é arredondada, metade para longe do zero; mais de 18 algarismos
/// inteiros dão notação científica.
QString pontoFixo(double valor, int casas);

/// Valor numa máscara numérica ("#,0.00;-#,0.00", "0000", "###,###,##0.00"): '0' é algarismo
/// obrigatório, '#' opcional, ',' pede o ponto de milhar, '.' marca a vírgula decimal; até três seções
/// (positivo;negativo;zero), a negativa sem sinal automático; texto entre aspas e outros caracteres
/// fora dos algarismos saem como estão. Arredonda metade para longe do zero.
QString formataMascara(const Decimal& valor, const QString& mascara);

/// Data numa máscara ("dd/mm/yyyy"): d, dd, m, mm, mmm, mmmm (nome do mês), yy, yyyy; texto entre
/// aspas e os demais caracteres saem como estão. Data inválida dá texto vazio.
QString formataDataMascara(const QDate& data, const QString& mascara);

} // namespace regional
