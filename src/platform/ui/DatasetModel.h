#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/ConsultaSql.h"

#include <QAbstractTableModel>

/// Modelo de tabela do Qt sobre um Dataset (só leitura): uma coluna por campo visível, datas
/// "dd/mm/aaaa" e valores decimais no formato brasileiro.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);
    /// Sobre uma consulta, que pode estar fechada.
    explicit DatasetModel(db::ConsultaSql& consulta, QObject* parent = nullptr);

    /// Relê a estrutura e as linhas do dataset (depois de abrir, ordenar ou alterar).
    void recarrega();
    Dataset& dataset() const { return m_dataset; }
    /// Falso só para uma consulta fechada.
    bool aberto() const { return !m_consulta || m_consulta->ativo(); }
    /// Campo do dataset mostrado na coluna.
    int campoDaColuna(int coluna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Dataset& m_dataset;
    const db::ConsultaSql* m_consulta = nullptr;
    std::vector<int> m_colunas;
};
