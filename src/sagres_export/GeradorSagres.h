#pragma once

#include <QString>

class ContextoExecucao;

/// Um lugar da lista de geradores da exportação: escreve um arquivo do mês (um deles, três).
class GeradorSagres
{
public:
    virtual ~GeradorSagres() = default;
    /// Roda o gerador dentro da execução.
    virtual void executa(ContextoExecucao& contexto) = 0;
    /// Nome do primeiro arquivo (para a lista de status e os testes).
    virtual QString arquivo() const = 0;
};
