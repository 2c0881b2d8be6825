/*
 * Joins query pieces and builds entity-filtered commands, keeping each bound value in the same
 * position as its "?" in the text.
 */
#include "sagres_export/TextoSql.h"

#include <algorithm>
#include <iterator>

namespace {

QString texto(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

ConsultaSql operator+(ConsultaSql a, const ConsultaSql& b)
{
    a.sql += b.sql;
    a.valores.insert(a.valores.end(), b.valores.begin(), b.valores.end());
    return a;
}

ConsultaSql ComandoEntidade::consulta(const EntidadeExportada& entidade, std::vector<Valor> valores) const
{
    ConsultaSql c{texto(antes), std::move(valores)};
    if (entidade) {
        // Counts the "?" in `antes` to know where the entity value belongs; min keeps the index
        // inside `valores` when fewer values were passed.
        const auto antesDaCondicao =
            std::min(static_cast<std::size_t>(std::count(antes.begin(), antes.end(), '?')), c.valores.size());
        c.sql += QStringLiteral(" AND ") + texto(apelido) + u'.' + texto(coluna) + QStringLiteral(" = ?");
        c.valores.emplace_back(*entidade);
        // Moves the entity value from the end to that index. Example: two "?" in `antes` and
        // values {a, b, c} give {a, b, e, c}.
        std::rotate(c.valores.begin() + static_cast<std::ptrdiff_t>(antesDaCondicao), c.valores.end() - 1,
                    c.valores.end());
    }
    c.sql += texto(depois);
    return c;
}
