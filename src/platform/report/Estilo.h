#pragma once

#include <QString>
#include <QtGlobal>

/// Relatórios em faixas: definição, montagem em páginas e modelo de página (medidas em milímetros).
namespace relatorio {

/// Fonte de um texto; as famílias são as Liberation (métricas iguais às do Windows).
struct Fonte
{
    QString familia = QStringLiteral("Liberation Sans");
    double pontos = 10;
    bool negrito = false;
    bool italico = false;

    friend bool operator==(const Fonte&, const Fonte&) = default;
};

enum class Alinhamento { Esquerda, Centro, Direita };

enum class EstiloLinha { Solida, Pontilhada };

/// Cor 0xRRGGBB.
using Cor = quint32;

inline constexpr double kMmPorPonto = 25.4 / 72.0;

} // namespace relatorio
