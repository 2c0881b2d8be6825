#pragma once

#include "platform/db/ConsultaSql.h"

#include <QString>

/// Opções de pesquisa do seletor de fornecedores.
enum class OpcaoPesquisaFornecedor
{
    Codigo,
    RazaoSocial,
    NomeFantasia
};

/// Pesquisa de fornecedores (`DESFOR`) do seletor `TFrmPesqFornecedor`: `CODIGO`, `NOME`, `DOCUMENTO`
/// e `CIDADE`, pelo nome. O texto digitado vale como escrito: aspas, "%" e "_" casam só consigo mesmos.
class PesquisaFornecedor
{
public:
    explicit PesquisaFornecedor(db::Conexao& conexao);

    db::ConsultaSql Query1;

    /// "&Pesquisar": com o texto aparado vazio, todos os fornecedores; senão o código igual ao texto
    /// ("&1- Código", sem filtro), ou o nome / nome fantasia que começa com (ou contém) o texto.
    void pesquisa(OpcaoPesquisaFornecedor opcao, bool contem, const QString& texto);
};
