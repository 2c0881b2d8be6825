#pragma once

#include "platform/report/ModeloPagina.h"

#include <vector>

namespace relatorio {

/// Uma linha de um texto da página, onde foi impressa (milímetros, a partir do canto do papel).
struct TrechoImpresso
{
    QString texto;
    QRectF ret; // a largura do item e a altura de uma linha
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

/// Os trechos que saem na mesma altura da página, da esquerda para a direita.
struct LinhaImpressa
{
    double topo = 0;
    std::vector<TrechoImpresso> trechos;
};

/// As linhas impressas de uma página, de cima para baixo: cada linha de texto de cada item (linhas em
/// branco não contam) entra na linha impressa cuja primeira linha de texto ela alcança até a metade.
std::vector<LinhaImpressa> linhasImpressas(const Pagina& pagina);

} // namespace relatorio
