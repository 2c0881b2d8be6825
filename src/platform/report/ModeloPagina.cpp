#include "platform/report/ModeloPagina.h"

namespace relatorio {

const ItemPagina* Pagina::item(const QString& nome) const
{
    for (const ItemPagina& i : itens) {
        if (i.nome == nome)
            return &i;
    }
    return nullptr;
}

std::vector<const ItemPagina*> Pagina::todos(const QString& nome) const
{
    std::vector<const ItemPagina*> saida;
    for (const ItemPagina& i : itens) {
        if (i.nome == nome)
            saida.push_back(&i);
    }
    return saida;
}

} // namespace relatorio
