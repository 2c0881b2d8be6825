#include "platform/ui/DatasetModel.h"

#include "platform/regional/Regional.h"

DatasetModel::DatasetModel(Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), m_dataset(dataset)
{
    recarrega();
}

DatasetModel::DatasetModel(db::ConsultaSql& consulta, QObject* parent)
    : DatasetModel(static_cast<Dataset&>(consulta), parent)
{
    m_consulta = &consulta;
}

void DatasetModel::recarrega()
{
    beginResetModel();
    m_colunas.clear();
    const auto& campos = m_dataset.campos();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (campos[i].visivel)
            m_colunas.push_back(static_cast<int>(i));
    }
    endResetModel();
}

int DatasetModel::campoDaColuna(int coluna) const
{
    return coluna >= 0 && coluna < static_cast<int>(m_colunas.size()) ? m_colunas[static_cast<std::size_t>(coluna)]
                                                                       : -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_dataset.quantidade();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    const int campo = campoDaColuna(index.column());
    if (!index.isValid() || campo < 0 || index.row() >= m_dataset.quantidade())
        return {};
    const Campo& c = m_dataset.campos()[static_cast<std::size_t>(campo)];
    if (role == Qt::TextAlignmentRole) {
        const bool numero = c.tipo == TipoCampo::Inteiro || c.tipo == TipoCampo::Decimal || c.tipo == TipoCampo::Real;
        return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const Valor& v = m_dataset.valor(index.row(), campo);
    if (v.nulo())
        return QString();
    switch (c.tipo) {
    case TipoCampo::Decimal:
        return regional::formataValor(v.decimal(), c.escala);
    case TipoCampo::Data:
        return regional::formataData(v.data());
    default:
        return v.texto();
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const int campo = campoDaColuna(section);
    if (campo < 0)
        return {};
    const Campo& c = m_dataset.campos()[static_cast<std::size_t>(campo)];
    return c.rotulo.isEmpty() ? c.nome : c.rotulo;
}
