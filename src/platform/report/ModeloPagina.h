#pragma once

#include "platform/report/Estilo.h"

#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <optional>
#include <vector>

namespace relatorio {

/// Item posicionado numa página: o nome do item da definição, o retângulo em milímetros a partir do
/// canto superior esquerdo do papel e, nos textos, as linhas finais (uma por alturaLinha, do topo).
struct ItemPagina
{
    enum class Tipo { Texto, Linha, Faixa };

    Tipo tipo = Tipo::Texto;
    QString nome;
    QRectF ret;
    QStringList linhas;
    double alturaLinha = 0;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    EstiloLinha estilo = EstiloLinha::Solida;
    double espessura = 0.2;
    std::optional<Cor> fundo;

    QString texto() const { return linhas.join(u'\n'); }
};

/// Uma página montada, na ordem de pintura dos itens.
struct Pagina
{
    std::vector<ItemPagina> itens;

    /// Primeiro item com o nome, ou nulo.
    const ItemPagina* item(const QString& nome) const;
    /// Todos os itens com o nome, de cima para baixo na ordem em que foram montados.
    std::vector<const ItemPagina*> todos(const QString& nome) const;
};

/// Documento montado: o que a pré-visualização, a impressora e o PDF pintam.
struct Documento
{
    QString titulo;       // nome do relatório: título das exportações e do nome de arquivo proposto
    QSizeF tamanhoPagina; // milímetros, na orientação do relatório
    bool paisagem = false;
    std::vector<Pagina> paginas;
};

} // namespace relatorio
