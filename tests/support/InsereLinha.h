#pragma once

#include "platform/base/Valor.h"
#include "platform/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <cstring>
#include <vector>

/// Uma coluna de uma linha inserida pelos testes e o seu valor (ligado a um "?", nunca no texto do comando;
/// um texto vai para colunas de data e número como a base o converte: '05.03.2013', '-150.00').
struct ColunaValor
{
    const char* coluna;
    Valor valor;
};
using Colunas = std::vector<ColunaValor>;

/// INSERT INTO `tabela` das colunas de `padroes` trocadas e completadas pelas de `colunas`.
inline void InsereLinha(db::Conexao& conexao, const char* tabela, const Colunas& colunas,
                        const Colunas& padroes = {})
{
    Colunas linha = padroes;
    for (const ColunaValor& c : colunas) {
        bool trocou = false;
        for (ColunaValor& p : linha) {
            if (std::strcmp(p.coluna, c.coluna) == 0) {
                p.valor = c.valor;
                trocou = true;
            }
        }
        if (!trocou)
            linha.push_back(c);
    }
    QStringList nomes, marcas;
    std::vector<Valor> valores;
    for (const ColunaValor& c : linha) {
        nomes << QString::fromLatin1(c.coluna);
        marcas << QStringLiteral("?");
        valores.push_back(c.valor);
    }
    conexao.executa(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabela) + QStringLiteral(" (") +
                        nomes.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marcas.join(QStringLiteral(", ")) + u')',
                    valores);
}
