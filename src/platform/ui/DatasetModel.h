#pragma once

#include "dataset/Dataset.h"

#include <QAbstractTableModel>

/// Modelo de tabela do Qt sobre um Dataset (só leitura): uma coluna por campo visível, datas
/// "dd/mm/aaaa" e valores decimais no formato brasileiro.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);

    /// Relê a estrutura e as linhas do dataset (depois de abrir, ordenar ou alterar).
    void recarrega();
    /// Campo do dataset mostrado na coluna.
    int campoDaColuna(int coluna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Dataset& m_dataset;
    std::vector<int> m_colunas;
};
