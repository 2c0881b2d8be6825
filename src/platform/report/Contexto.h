#pragma once

#include "platform/base/Decimal.h"
#include "platform/base/Valor.h"

#include <QString>

class Dataset;

namespace relatorio {

class DadosRelatorio;

/// O que um texto calculado enxerga quando a sua faixa é impressa: a linha atual dos dados, as somas
/// e, no cabeçalho e no rodapé da página, o número da página.
class Contexto
{
public:
    Contexto() = default;
    Contexto(const DadosRelatorio* dados, int linha, int pagina = 0)
        : m_dados(dados), m_linha(linha), m_pagina(pagina)
    {
    }

    /// Valor do campo na linha atual; nulo quando não há linha. Campo inexistente lança ErroDataset.
    const Valor& campo(const QString& nome) const;
    QString texto(const QString& nome) const { return campo(nome).texto(); }
    /// Linha atual (de 0), ou -1 sem dados.
    int linha() const { return m_linha; }
    const Dataset* dados() const;
    /// Página em que a faixa sai (cabeçalho e rodapé da página); 0 nas demais faixas.
    int pagina() const { return m_pagina; }

    /// Soma do campo desde o início do grupo do nível (-1: do relatório) até a linha atual, ou até o
    /// fim do grupo quando `antecipada` (total calculado adiante, para um cabeçalho).
    Decimal soma(const QString& campo, int nivel, bool antecipada = false) const;

private:
    const DadosRelatorio* m_dados = nullptr;
    int m_linha = -1;
    int m_pagina = 0;
};

} // namespace relatorio
