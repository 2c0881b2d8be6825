#pragma once

#include "mapping/RelacionamentoTabelas.h"
#include "platform/ui/DatasetModel.h"

#include <QSet>

/// Modelo das grades das janelas de mapeamento: títulos em negrito sublinhado (e centrados) nas colunas
/// pedidas, cores de célula vindas da lógica e o aviso, depois que o editor fechou, de qual campo foi
/// digitado.
class ModeloMapeamento : public DatasetModel
{
    Q_OBJECT
public:
    using DatasetModel::DatasetModel;

    void defineTitulosDestacados(const QStringList& campos, bool centrados = false);
    /// Fundo próprio de célula e cor de seleção pela lógica (sem cor: a alternada e a padrão).
    void defineCores(std::function<std::optional<CorRgb>(int, const QString&)> celula,
                     std::function<CorRgb(int, const QString&)> selecao);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static QColor cor(const CorRgb& c) { return QColor(c.r, c.g, c.b); }

signals:
    /// Um valor digitado foi gravado no registro (chega depois que o editor fechou).
    void campoDigitado(const QString& campo);

private:
    QSet<QString> m_destacados;
    QSet<QString> m_centrados;
};
