#pragma once

#include "core/BaseDados.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

/// Como a instalação do teste é montada.
struct OpcoesInstalacao
{
    bool demonstracao = true; ///< base do município de demonstração; falso: a base modelo (só estrutura)
    bool tabelasTce = false;  ///< as tabelas do tribunal de exemplo na pasta de tabelas auxiliares
};

/// Teste com uma instalação (base de demonstração ou modelo, com ou sem as tabelas do tribunal) e o
/// módulo de dados criado nela; o módulo e o exercício da exportação somem ao fim do teste.
class TesteComModuloDados : public ::testing::Test
{
protected:
    explicit TesteComModuloDados(OpcoesInstalacao opcoes = {}) : m_opcoes(opcoes) {}

    void SetUp() override
    {
        amb.instalaCompleto(m_opcoes.demonstracao);
        if (m_opcoes.tabelasTce)
            amb.copiaTabelasTce();
        Tdm::cria();
    }

    void TearDown() override
    {
        delete dm;
        dm = nullptr;
        ExercicioSAGRES.clear();
    }

    AmbienteTeste amb;

private:
    OpcoesInstalacao m_opcoes;
};
