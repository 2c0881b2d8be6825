#pragma once

#include "platform/db/ConsultaSql.h"

/// As quatro listas de um decreto, lidas de novo a cada decreto (também para os de número 0 ou
/// menor, que antes imprimiam as listas do decreto anterior).
class ListasDecreto
{
public:
    explicit ListasDecreto(db::Conexao& conexao);

    /// Fecha e abre de novo as quatro listas com o número do decreto.
    void Abrir(qint64 decreto);

    db::ConsultaSql cdsDesald;    // todas as linhas (junções internas), por NLANC
    db::ConsultaSql cdsPositivo2; // linhas positivas, com as descrições (junções à esquerda)
    db::ConsultaSql cdsNegativo2; // linhas negativas de IE 1 ou 3
    db::ConsultaSql cdsTot2;      // total por IE, menos o IE 1
};
