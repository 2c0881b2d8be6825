/*
 * Loads the linkage codes into the caller's dataset and copies each row into an ItemVinculo with
 * the tree's texts, keeping the query order.
 */
#include "core/PesquisaVinculo.h"

namespace pesquisavinculo {

namespace {

// The INNER JOIN drops codes without a matching group. kSqlTodos uses a LEFT JOIN and keeps them.
const QString kSqlComFicha = QStringLiteral(
    "SELECT V.*, G.VINGRUPONOME FROM VINCODIGO V "
    "INNER JOIN VINGRUPO G ON G.VINGRUPO = V.VINGRUPO "
    "WHERE EXISTS (SELECT 1 FROM RECDIS R WHERE R.VINGRUPO = V.VINGRUPO AND R.VINCODIGO = V.VINCODIGO) "
    "OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.VINGRUPO = V.VINGRUPO AND D.VINCODIGO = V.VINCODIGO) "
    "OR EXISTS (SELECT 1 FROM DESCON C WHERE C.VINGRUPO = V.VINGRUPO AND C.VINCODIGO = V.VINCODIGO) "
    "ORDER BY V.VINGRUPO, V.VINCODIGO");
const QString kSqlTodos = QStringLiteral("SELECT V.*, G.VINGRUPONOME FROM VINCODIGO V "
                                         "LEFT JOIN VINGRUPO G ON G.VINGRUPO = V.VINGRUPO "
                                         "ORDER BY V.VINGRUPO, V.VINCODIGO");

} // namespace

std::vector<ItemVinculo> abre(db::ConsultaSql& cdsLocVinculo, bool soComFicha)
{
    cdsLocVinculo.defineSql(soComFicha ? kSqlComFicha : kSqlTodos);
    cdsLocVinculo.abre();
    std::vector<ItemVinculo> itens;
    for (cdsLocVinculo.primeiro(); !cdsLocVinculo.fim(); cdsLocVinculo.proximo()) {
        ItemVinculo item;
        item.grupo = cdsLocVinculo.texto(QStringLiteral("VINGRUPO"));
        item.vinculo = cdsLocVinculo.texto(QStringLiteral("VINCODIGO"));
        // Example: group "001" named "Geral" and code "100" named "Saúde" give "001   Geral" and
        // "001 100   Saúde".
        item.textoGrupo = item.grupo + QStringLiteral("   ") + cdsLocVinculo.texto(QStringLiteral("VINGRUPONOME"));
        item.texto = item.grupo + u' ' + item.vinculo + QStringLiteral("   ") +
                     cdsLocVinculo.texto(QStringLiteral("VINCODIGONOME"));
        itens.push_back(std::move(item));
    }
    return itens;
}

} // namespace pesquisavinculo
