#pragma once

#include "platform/dataset/Dataset.h"

#include <QString>

/// A pesquisa do seletor de listas do tribunal (`TFLista`): lê a lista de novo a cada pesquisa (gravando
/// a lista padrão quando falta) e guarda em `cdsDados` as linhas que passam pelo filtro.
class PesquisaLista
{
public:
    PesquisaLista();

    /// CODIGO e DESCRICAO das linhas mostradas, no primeiro registro.
    Dataset& cdsDados() { return m_dados; }

    /// `lista` é o LISTA do seletor. Com `codigo` preenchido ficam as linhas cujo CODIGO começa pelo texto
    /// (como digitado); senão, com `descricao` preenchida, as que têm o texto na DESCRICAO sem distinção
    /// de caixa; o texto digitado vale literalmente.
    void pesquisa(const QString& lista, const QString& codigo, const QString& descricao);

private:
    Dataset m_dados;
};
