/*
 * Extends DatasetModel for the mapping grids: column names passed in are stored upper-cased and
 * matched without regard to case when header titles are drawn, cell and selection colour rules
 * from the logic are converted from CorRgb to QColor, and every accepted edit is reported later
 * through campoDigitado.
 */
#include "mapping/ui/ModeloMapeamento.h"

#include <QFont>

// Calls add to the sets and never remove, so repeated calls accumulate columns; a column passed
// once with centrados and again without it stays centred.
void ModeloMapeamento::defineTitulosDestacados(const QStringList& campos, bool centrados)
{
    for (const QString& c : campos) {
        m_destacados.insert(c.toUpper());
        if (centrados)
            m_centrados.insert(c.toUpper());
    }
}

// Adapts CorRgb callbacks to the model's QColor rules; an empty optional from celula lets the
// model fall back to its own background.
void ModeloMapeamento::defineCores(std::function<std::optional<CorRgb>(int, const QString&)> celula,
                                   std::function<CorRgb(int, const QString&)> selecao)
{
    defineRegraCor([celula](int linha, const QString& campo) -> std::optional<QColor> {
        if (const auto c = celula(linha, campo))
            return cor(*c);
        return std::nullopt;
    });
    defineRegraCorSelecao([selecao](int linha, const QString& campo) -> std::optional<QColor> {
        return cor(selecao(linha, campo));
    });
}

QVariant ModeloMapeamento::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && m_destacados.contains(nomeDaColuna(section).toUpper())) {
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            f.setUnderline(true);
            return f;
        }
        // Centring is only checked inside the highlighted branch, so a column only centres when it
        // is also highlighted.
        if (role == Qt::TextAlignmentRole && m_centrados.contains(nomeDaColuna(section).toUpper()))
            return int(Qt::AlignCenter);
    }
    return DatasetModel::headerData(section, orientation, role);
}

// Nothing is emitted when the base model refuses the value.
bool ModeloMapeamento::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!DatasetModel::setData(index, value, role))
        return false;
    // The field name is captured by value because the index may no longer be valid when the queued
    // call runs.
    const QString campo = nomeDaColuna(index.column());
    // Queued so listeners run on a later event-loop turn, once the delegate has finished
    // committing; with `this` as context the call is dropped if the model is destroyed first.
    QMetaObject::invokeMethod(this, [this, campo] { emit campoDigitado(campo); }, Qt::QueuedConnection);
    return true;
}
