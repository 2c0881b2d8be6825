#pragma once

#include "platform/base/Decimal.h"
#include "platform/dataset/Dataset.h"

#include <QStringList>

#include <map>
#include <vector>

namespace relatorio {

/// As linhas de um relatório com os seus grupos (por vizinhança, na ordem das linhas) e as somas.
class DadosRelatorio
{
public:
    /// Grupos do mais externo ao mais interno; um campo inexistente lança ErroDataset.
    DadosRelatorio(const Dataset& dados, const QStringList& camposGrupo);

    const Dataset& dados() const { return m_dados; }
    int quantidade() const { return m_dados.quantidade(); }

    /// Primeira linha do grupo do nível que contém a linha; -1 dá o relatório todo.
    int inicioGrupo(int nivel, int linha) const;
    /// Linha seguinte à última do grupo do nível que contém a linha.
    int fimGrupo(int nivel, int linha) const;

    /// Soma do campo da linha `ini` até antes de `fim` (nulo vale zero).
    Decimal soma(const QString& campo, int ini, int fim) const;

private:
    const Dataset& m_dados;
    std::vector<std::vector<int>> m_inicio; // por nível, por linha
    std::vector<std::vector<int>> m_fim;
    mutable std::map<int, std::vector<Decimal>> m_acumulados; // por coluna: soma das linhas anteriores
};

} // namespace relatorio
