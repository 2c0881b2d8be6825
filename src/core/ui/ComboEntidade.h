#pragma once

#include <QComboBox>

#include <optional>

/// Combo de escolha da entidade contábil: "00 - CONSOLIDADO" e uma linha por entidade do módulo de
/// dados (código com dois dígitos, " - ", nome). Cada item guarda o código da sua entidade, de modo que
/// uma entidade de código 100 ou mais filtra por ela mesma e não pelos dois primeiros caracteres.
class ComboEntidade : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboEntidade(QWidget* parent = nullptr);

    /// Reabre `dm->CdsEntidade`, refaz os itens na ordem do código e seleciona o primeiro.
    void preenche();
    /// Código da entidade escolhida: 0 para o consolidado; vazio sem escolha.
    std::optional<int> entidade() const;
};

namespace msgentidade {
inline const QString kConsolidado = QStringLiteral("00 - CONSOLIDADO");
} // namespace msgentidade
